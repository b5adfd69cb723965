/*
 * Carries pressure classes between records in metres and the class grid's text cells in
 * millimetres, and checks the records against the diameter table. Writing and reading both go
 * through a small view of the support library's buffer, which is shared: filling it replaces
 * whatever the grid held before. The checks work on the records alone and never touch that buffer.
 * They run in stages, each relying on the earlier ones having found nothing, so a caller sees the
 * errors of one stage at a time.
 */
#include "study/class_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "study/strings.h"
#include "support/limits.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx {

namespace {

// The order is that of the library's cell widths and of the value lists below; kClassColumns is
// the count and must stay last.
enum ClassColumn { kNominal, kRating, kDiameter, kCost, kClassColumns };

constexpr double kMillimetres = 1000; // per metre
// Sizes pass through millimetre text and a division by 1000, so equal sizes may differ in their
// last bits. This tolerance is 0.0001 mm.
constexpr double kSameSize = 1e-7;    // m: a size's text read again

// The class table's geometry, from the support library.
struct ClassTable {
    char* data = InqDataClasses(nullptr);
    const int32_t* widths = InqBytesClasses();
    int rows = InqMaxRowsClasses();

    int RowBytes() const {
        int bytes = 0;
        for (int c = 0; c < kClassColumns; ++c)
            bytes += widths[c];
        return bytes;
    }
    // Cells lie side by side without separators. If the widths were 6, 5, 6 and 8, a row would
    // take 25 bytes and row 2, column 1 would start at 2 * 25 + 6 = 56.
    char* Cell(int row, int column) const {
        char* cell = data + static_cast<ptrdiff_t>(row) * RowBytes();
        for (int c = 0; c < column; ++c)
            cell += widths[c];
        return cell;
    }
    // Text that fills its cell has no terminating zero, and the next cell follows at once; strnlen
    // stops at the width.
    std::string Text(int row, int column) const {
        const char* cell = Cell(row, column);
        return std::string(cell, strnlen(cell, static_cast<size_t>(widths[column])));
    }
};

std::string ErrorLine(ErrorCode code, auto... values) {
    return FormatC(ErrorText(code), values...);
}

} // namespace

void PutClassTable(const std::vector<tagClass>& classes) {
    const ClassTable table;
    // The reset comes first because only the characters of each number are copied below, with no
    // terminator or padding. Without it, the tail of a longer old number would remain.
    ResetBufferClasses();
    for (size_t r = 0; r < classes.size() && r < static_cast<size_t>(table.rows); ++r) {
        const tagClass& c = classes[r];
        const double values[kClassColumns] = {c.nominal * kMillimetres, c.rating,
                                              c.diameter * kMillimetres, c.cost};
        for (int column = 0; column < kClassColumns; ++column) {
            // The copy is capped at the cell's width, so text can never run into the neighbouring
            // cell.
            const std::string text = NumberWithin(values[column], table.widths[column]);
            std::memcpy(table.Cell(static_cast<int>(r), column), text.data(),
                        std::min(text.size(), static_cast<size_t>(table.widths[column])));
        }
    }
}

std::vector<tagClass> ReadClassTable() {
    const ClassTable table;
    std::vector<tagClass> classes;
    for (int r = 0; r < table.rows; ++r) {
        double values[kClassColumns] = {};
        bool filled = false;
        for (int column = 0; column < kClassColumns; ++column) {
            const std::string text = table.Text(r, column);
            // The text decides, not the number: a row holding just "0" still counts as a class and
            // goes on to the checks.
            filled = filled || !text.empty();
            values[column] = std::fabs(StrtodC(text.c_str(), nullptr));
        }
        if (filled)
            classes.push_back({values[kNominal] / kMillimetres, values[kRating],
                               values[kDiameter] / kMillimetres, values[kCost]});
    }
    return classes;
}

// Matches the class's nominal size, not its inner diameter, with the size's diameter.
bool IsClassOf(const tagClass& c, const tagDiam& size) {
    return std::fabs(c.nominal - size.diameter) < kSameSize;
}

std::vector<ClassError> CheckClasses(const std::vector<tagClass>& classes,
                                     const std::vector<tagDiam>& table) {
    using limits::Cell;
    std::vector<ClassError> errors;
    const auto report = [&errors](ErrorCode code, std::string text) {
        errors.push_back({code, std::move(text)});
    };
    // Messages count classes and table rows from 1, by position in their vectors.
    const auto number = [](size_t i) { return static_cast<int>(i) + 1; };

    for (size_t i = 0; i < classes.size(); ++i) {
        const tagClass& c = classes[i];
        // Lengths are turned back into millimetres for the range test and the message: a bore of
        // 0.1 m is tested as 100. The nominal size has no range here; the next stage requires it
        // to match a table row.
        const struct {
            ErrorCode code;
            Cell cell;
            double value;
        } cells[] = {{ERR_CLASS_BORE, Cell::Diameter, c.diameter * kMillimetres},
                     {ERR_CLASS_RATING, Cell::Rating, c.rating},
                     {ERR_CLASS_COST, Cell::Cost, c.cost}};
        for (const auto& cell : cells) {
            const limits::CellRange& range = limits::RangeOf(cell.cell);
            if (!range.Holds(cell.value))
                report(cell.code,
                       ErrorLine(cell.code, number(i), cell.value, range.low, range.high));
        }
    }
    if (!errors.empty())
        return errors;

    for (size_t i = 0; i < classes.size(); ++i)
        if (std::none_of(table.begin(), table.end(),
                         [&](const tagDiam& size) { return IsClassOf(classes[i], size); }))
            report(ERR_CLASS_NO_SIZE,
                   ErrorLine(ERR_CLASS_NO_SIZE, number(i), classes[i].nominal * kMillimetres));
    if (!errors.empty())
        return errors;

    for (const tagDiam& size : table) {
        const auto count = std::count_if(classes.begin(), classes.end(),
                                         [&](const tagClass& c) { return IsClassOf(c, size); });
        // Exactly the permitted number of classes passes.
        if (count > limits::kClassesPerSize)
            report(ERR_CLASS_COUNT, ErrorLine(ERR_CLASS_COUNT, size.diameter * kMillimetres,
                                              limits::kClassesPerSize));
    }
    if (!errors.empty())
        return errors;

    // Starting k after j visits each pair once, so a clash is reported once, with the lower number
    // first. Ratings are compared exactly, sizes within the tolerance.
    for (size_t j = 0; j < classes.size(); ++j)
        for (size_t k = j + 1; k < classes.size(); ++k) {
            const tagClass &a = classes[j], &b = classes[k];
            if (a.rating == b.rating && std::fabs(a.nominal - b.nominal) < kSameSize)
                report(ERR_CLASS_RATINGS, ErrorLine(ERR_CLASS_RATINGS, number(j), number(k),
                                                    a.nominal * kMillimetres));
        }
    if (!errors.empty())
        return errors;

    for (size_t j = 0; j < classes.size(); ++j) {
        // Costs are compared across all classes, whatever their size. A difference of exactly
        // kCostGap passes.
        for (size_t k = j + 1; k < classes.size(); ++k)
            if (std::fabs(classes[j].cost - classes[k].cost) < limits::kCostGap)
                report(ERR_CLASS_COSTS,
                       ErrorLine(ERR_CLASS_COSTS, number(j), number(k), limits::kCostGap));
        for (size_t r = 0; r < table.size(); ++r) {
            // A size that has classes is left out, so its own cost in the diameter table cannot
            // clash with any class.
            const bool soldInClasses =
                std::any_of(classes.begin(), classes.end(),
                            [&](const tagClass& c) { return IsClassOf(c, table[r]); });
            if (!soldInClasses && std::fabs(classes[j].cost - table[r].cost) < limits::kCostGap)
                report(ERR_CLASS_SIZE_COST,
                       ErrorLine(ERR_CLASS_SIZE_COST, number(j), limits::kCostGap, number(r)));
        }
    }
    return errors;
}

} // namespace qx
