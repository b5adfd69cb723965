#include "exchange/catalogue.h"

#include <cmath>

#include "exchange/csv.h"
#include "exchange/files.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

struct Column {
    const char* name;
    double low, high; // inclusive
};

constexpr std::array<Column, 5> kColumns = {{{"the diameter (mm)", 50, 5000},
                                             {"the cost per metre", 1, 10000},
                                             {"the minimum velocity (m/s)", 0, 1000},
                                             {"the maximum velocity (m/s)", 0, 1000},
                                             {"the roughness (mm)", 0, 10}}};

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
            if (row[c] < kColumns[c].low || row[c] > kColumns[c].high)
                return fail(FormatC("%s %g is outside %g to %g", kColumns[c].name, row[c],
                                    kColumns[c].low, kColumns[c].high));
        }
        if (row[3] <= row[2])
            return fail("the maximum velocity must be above the minimum velocity");
        for (size_t k = 0; k < rows.size(); ++k) {
            if (std::fabs(rows[k][0] - row[0]) < 5)
                return fail(FormatC("the diameter %g mm is less than 5 mm from the diameter of "
                                    "row %zu",
                                    row[0], k + 1));
            if (std::fabs(rows[k][1] - row[1]) < 0.02)
                return fail(FormatC("the cost %g is less than 0.02 from the cost of row %zu",
                                    row[1], k + 1));
        }
        rows.push_back(row);
        if (rows.size() > 20)
            return fail("a study's catalogue holds at most 20 diameters");
    }
    if (rows.empty()) {
        error = name + ": no diameters after the header";
        return false;
    }
    return true;
}

} // namespace qx::exchange
