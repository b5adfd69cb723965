#include "exchange/catalogue.h"

#include <cmath>
#include <sstream>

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

std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool ReadCatalogue(const std::string& path, std::vector<CatalogueRow>& rows, std::string& error) {
    rows.clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error))
        return false;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    std::istringstream lines(bytes);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& message) {
        error = FormatC("%s line %d: ", path.c_str(), number) + message;
        rows.clear();
        return false;
    };
    bool header = false;
    while (std::getline(lines, line)) {
        ++number;
        line = Trimmed(line);
        if (line.empty())
            continue;
        if (!header) {
            std::string compact;
            for (char c : line)
                if (c != ' ' && c != '\t')
                    compact += c;
            if (compact != kCatalogueHeader)
                return fail(std::string("the first line must be ") + kCatalogueHeader);
            header = true;
            continue;
        }
        CatalogueRow row{};
        std::istringstream fields(line);
        std::string field;
        size_t count = 0;
        while (std::getline(fields, field, ',')) {
            field = Trimmed(field);
            if (count == row.size())
                return fail("more than five values");
            char* end = nullptr;
            const double value = StrtodC(field.c_str(), &end);
            if (field.empty() || *end != '\0' || !std::isfinite(value))
                return fail(
                    FormatC("%s \"%s\" is not a number", kColumns[count].name, field.c_str()));
            if (value < kColumns[count].low || value > kColumns[count].high)
                return fail(FormatC("%s %g is outside %g to %g", kColumns[count].name, value,
                                    kColumns[count].low, kColumns[count].high));
            row[count++] = value;
        }
        if (count != row.size())
            return fail("five values are needed");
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
    if (!header) {
        error = path + ": empty; the first line must be " + kCatalogueHeader;
        return false;
    }
    if (rows.empty()) {
        error = path + ": no diameters after the header";
        return false;
    }
    return true;
}

} // namespace qx::exchange
