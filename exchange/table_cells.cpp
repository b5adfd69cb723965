/*
 * Fits numbers into a limited width and places text in a buffer of rows made of fixed-width cells;
 * text longer than its cell is cut by SetCell.
 */
#include "exchange/table_cells.h"

#include <algorithm>
#include <cstring>

#include "text/c_locale.h"

namespace qx::exchange {

std::string CellText(double value, int width) {
    std::string text;
    // Drops one significant digit at a time until the text fits: 1234.5678 in 6 characters ends at
    // five digits as 1234.6. If even one digit is too long, that text is returned anyway: 1234 in
    // 3 characters gives 1e+03, so the result can exceed the width.
    for (int digits = 10; digits >= 1; --digits) {
        text = FormatC("%.*g", digits, value);
        if (static_cast<int>(text.size()) <= width)
            break;
    }
    return text;
}

void SetCell(char* data, const int32_t* widths, int columns, int row, int column,
             const std::string& text) {
    // Rows lie back to back with no padding. With widths 8, 8 and 6, a row takes 22 bytes and cell
    // (2, 1) begins at 2 * 22 + 8 = 52. Row and column are not checked here, so they must lie
    // within the table.
    int rowBytes = 0, offset = 0;
    for (int c = 0; c < columns; ++c) {
        if (c < column)
            offset += widths[c];
        rowBytes += widths[c];
    }
    char* cell = data + row * rowBytes + offset;
    const size_t width = static_cast<size_t>(widths[column]);
    // The whole cell is cleared first, so that a shorter text leaves no tail of the previous one.
    std::memset(cell, 0, width);
    std::memcpy(cell, text.data(), std::min(text.size(), width));
}

} // namespace qx::exchange
