// Writing numbers into the study tables' fixed-width cells, as the grid leaves them.
#pragma once

#include <cstdint>
#include <string>

namespace qx::exchange {

// The shortest faithful C-locale text of value within width characters: as many significant
// digits (up to ten) as fit.
std::string CellText(double value, int width);

// Writes text into cell (row, column) of a table buffer: left-aligned, zero-filled,
// unterminated when full.
void SetCell(char* data, const int32_t* widths, int columns, int row, int column,
             const std::string& text);

} // namespace qx::exchange
