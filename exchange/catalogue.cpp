#include "exchange/catalogue.h"

#include <cmath>

#include "exchange/csv.h"
#include "exchange/files.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

using limits::Cell;

// The columns with the ranges of the diameter table's cells.
struct Column {
    const char* name;
    Cell cell;
};

constexpr std::array<Column, 5> kColumns = {{{"the diameter (mm)", Cell::Diameter},
                                             {"the cost per metre", Cell::Cost},
                                             {"the minimum velocity (m/s)", Cell::Velocity},
                                             {"the maximum velocity (m/s)", Cell::Velocity},
                                             {"the roughness (mm)", Cell::Roughness}}};

} // namespace

bool ReadCatalogue(const std::string& path, std::vector<CatalogueRow>& rows, std::string& error) {
    rows.clear();
    std::string bytes;
    return ReadWholeFile(path, bytes, error) && ParseCatalogue(bytes, path, rows, error);
}

bool ParseCatalogue(const std::string& bytes, const std::string& name,
                    std::vector<CatalogueRow>& rows, std::string& error) {
    rows.clear();
    CsvLines lines(bytes, name);
    auto fail = [&](const std::string& message) {
        error = lines.Fault(message);
        rows.clear();
        return false;
    };
    if (!lines.Header(kCatalogueHeader, error))
        return false;
    std::vector<std::string> fields;
    while (lines.Next(fields)) {
        if (fields.size() > kColumns.size())
            return fail("more than five values");
        if (fields.size() < kColumns.size()) {
            // The values present must be numbers before their count is the fault.
            for (size_t c = 0; c < fields.size(); ++c) {
                double value = 0;
                if (!DecimalNumber(fields[c], value))
                    return fail(
                        FormatC("%s \"%s\" is not a number", kColumns[c].name, fields[c].c_str()));
            }
            return fail("five values are needed");
        }
        CatalogueRow row{};
        for (size_t c = 0; c < row.size(); ++c) {
            if (!DecimalNumber(fields[c], row[c]))
                return fail(
                    FormatC("%s \"%s\" is not a number", kColumns[c].name, fields[c].c_str()));
            const limits::CellRange& range = limits::RangeOf(kColumns[c].cell);
            if (!range.Holds(row[c]))
                return fail(FormatC("%s %g is outside %g to %g", kColumns[c].name, row[c],
                                    range.low, range.high));
        }
        if (row[3] <= row[2])
            return fail("the maximum velocity must be above the minimum velocity");
        for (size_t k = 0; k < rows.size(); ++k) {
            if (std::fabs(rows[k][0] - row[0]) < limits::kDiameterGap)
                return fail(FormatC("the diameter %g mm is less than %g mm from the diameter of "
                                    "row %zu",
                                    row[0], limits::kDiameterGap, k + 1));
            if (std::fabs(rows[k][1] - row[1]) < limits::kCostGap)
                return fail(FormatC("the cost %g is less than %g from the cost of row %zu", row[1],
                                    limits::kCostGap, k + 1));
        }
        rows.push_back(row);
        if (rows.size() > static_cast<size_t>(limits::kDiameters))
            return fail(
                FormatC("a study's catalogue holds at most %d diameters", limits::kDiameters));
    }
    if (rows.empty()) {
        error = name + ": no diameters after the header";
        return false;
    }
    return true;
}

} // namespace qx::exchange
