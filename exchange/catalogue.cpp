#include "exchange/catalogue.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "exchange/csv.h"
#include "exchange/files.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

using limits::Cell;

// The columns a catalogue may have, each with its range.
enum class Column {
    Diameter,
    Cost,
    MinVelocity,
    MaxVelocity,
    Roughness,
    HazenWilliamsC,
    Nominal,
    Rating
};

struct ColumnSpec {
    Column column;
    const char* header;
    const char* name; // in messages
    double low, high; // both taken
    bool mayBeEmpty;
};

constexpr double kCostHigh = 1000000; // rupees and yen per metre fit

constexpr ColumnSpec Spec(Column column, const char* header, const char* name, Cell cell,
                          bool mayBeEmpty = false) {
    return {column,    header, name, limits::RangeOf(cell).low, limits::RangeOf(cell).high,
            mayBeEmpty};
}

constexpr std::array<ColumnSpec, 8> kSpecs = {{
    Spec(Column::Diameter, "diameter_mm", "the diameter (mm)", Cell::Diameter),
    {Column::Cost, "cost_eur_per_m", "the cost per metre", limits::RangeOf(Cell::Cost).low,
     kCostHigh, false},
    Spec(Column::MinVelocity, "min_velocity_m_s", "the minimum velocity (m/s)", Cell::Velocity),
    Spec(Column::MaxVelocity, "max_velocity_m_s", "the maximum velocity (m/s)", Cell::Velocity),
    Spec(Column::Roughness, "roughness_mm", "the roughness (mm)", Cell::Roughness),
    Spec(Column::HazenWilliamsC, "hazen_williams_c", "Hazen-Williams' C", Cell::HazenWilliamsC),
    Spec(Column::Nominal, "nominal_mm", "the nominal size (mm)", Cell::Diameter, true),
    Spec(Column::Rating, "pressure_rating_m", "the pressure rating (m)", Cell::Rating, true),
}};

const ColumnSpec* FindSpec(const std::string& header) {
    for (const ColumnSpec& s : kSpecs)
        if (header == s.header)
            return &s;
    return nullptr;
}

double& Field(CatalogueRow& row, Column column) {
    switch (column) {
    case Column::Diameter:
        return row.diameter;
    case Column::Cost:
        return row.cost;
    case Column::MinVelocity:
        return row.minVelocity;
    case Column::MaxVelocity:
        return row.maxVelocity;
    case Column::Roughness:
    case Column::HazenWilliamsC:
        return row.wall;
    case Column::Nominal:
        return row.nominal;
    case Column::Rating:
        break;
    }
    return row.rating;
}

// The header's columns in file order; false with the reason.
bool ReadHeader(CsvLines& lines, std::vector<const ColumnSpec*>& columns, Catalogue& catalogue,
                std::string& error) {
    std::vector<std::string> names;
    if (!lines.Next(names)) {
        error = lines.Fault(std::string("empty; the first line must name the columns, as ") +
                            kCatalogueHeader);
        return false;
    }
    auto fail = [&](const std::string& message) {
        error = lines.Fault(message);
        return false;
    };
    std::map<Column, int> seen;
    for (const std::string& name : names) {
        const ColumnSpec* spec = FindSpec(name);
        if (!spec)
            return fail(FormatC("unknown column \"%s\"; the columns are %s, optionally "
                                "hazen_williams_c in place of roughness_mm, nominal_mm and "
                                "pressure_rating_m",
                                name.c_str(), kCatalogueHeader));
        if (seen[spec->column]++)
            return fail(FormatC("the column %s is named twice", spec->header));
        columns.push_back(spec);
    }
    for (Column c : {Column::Diameter, Column::Cost, Column::MinVelocity, Column::MaxVelocity})
        if (!seen.count(c))
            return fail(FormatC("the column %s is missing", kSpecs[static_cast<size_t>(c)].header));
    if (seen.count(Column::Roughness) == seen.count(Column::HazenWilliamsC))
        return fail("one of the columns roughness_mm (Colebrook) and hazen_williams_c "
                    "(Hazen-Williams) is needed");
    if (seen.count(Column::Nominal) != seen.count(Column::Rating))
        return fail("the columns nominal_mm and pressure_rating_m come together");
    catalogue.law = seen.count(Column::HazenWilliamsC) ? sizing::FrictionLaw::HazenWilliams
                                                       : sizing::FrictionLaw::Colebrook;
    catalogue.classes = seen.count(Column::Nominal) != 0;
    return true;
}

// One line's values; false with the reason.
bool ReadRow(const std::vector<std::string>& fields, const std::vector<const ColumnSpec*>& columns,
             CatalogueRow& row, std::string& message) {
    for (size_t c = 0; c < fields.size() && c < columns.size(); ++c) {
        const ColumnSpec& spec = *columns[c];
        double value = 0;
        if (fields[c].empty() && spec.mayBeEmpty)
            continue;
        if (!DecimalNumber(fields[c], value)) {
            message = FormatC("%s \"%s\" is not a number", spec.name, fields[c].c_str());
            return false;
        }
        const bool zeroIsNone = spec.column == Column::Rating;
        if ((zeroIsNone && value <= 0) || value < spec.low || value > spec.high) {
            message = zeroIsNone ? FormatC("%s %.10g is outside above 0 to %.10g", spec.name, value,
                                           spec.high)
                                 : FormatC("%s %.10g is outside %.10g to %.10g", spec.name, value,
                                           spec.low, spec.high);
            return false;
        }
        Field(row, spec.column) = value;
    }
    if (fields.size() != columns.size()) {
        message = FormatC("%zu values are needed", columns.size());
        return false;
    }
    if (row.maxVelocity <= row.minVelocity) {
        message = "the maximum velocity must be above the minimum velocity";
        return false;
    }
    return true;
}

// The size a row belongs to: its nominal size, else its own diameter.
double SizeOf(const CatalogueRow& row) {
    return row.nominal > 0 ? row.nominal : row.diameter;
}

// The new row against the rows before it; false with the reason.
bool FitsBeside(const std::vector<CatalogueRow>& rows, const CatalogueRow& row,
                std::string& message) {
    int classes = 1;
    for (size_t k = 0; k < rows.size(); ++k) {
        const CatalogueRow& other = rows[k];
        const bool sameSize = row.nominal > 0 && other.nominal == row.nominal;
        if (sameSize) {
            ++classes;
            if (other.rating == row.rating) {
                message = FormatC("row %zu sells the nominal size %g mm with the same rating",
                                  k + 1, row.nominal);
                return false;
            }
        } else if (std::fabs(SizeOf(other) - SizeOf(row)) < limits::kDiameterGap) {
            message = row.nominal > 0 || other.nominal > 0
                          ? FormatC("the nominal size %g mm is less than %g mm from the size of "
                                    "row %zu",
                                    SizeOf(row), limits::kDiameterGap, k + 1)
                          : FormatC("the diameter %g mm is less than %g mm from the diameter of "
                                    "row %zu",
                                    row.diameter, limits::kDiameterGap, k + 1);
            return false;
        }
        if (std::fabs(other.cost - row.cost) < limits::kCostGap) {
            message = FormatC("the cost %g is less than %g from the cost of row %zu", row.cost,
                              limits::kCostGap, k + 1);
            return false;
        }
    }
    if (classes > kCatalogueClasses) {
        message = FormatC("the nominal size %g mm has more than %d classes", row.nominal,
                          kCatalogueClasses);
        return false;
    }
    return true;
}

size_t SizeCount(const std::vector<CatalogueRow>& rows) {
    std::map<double, int> sizes;
    for (const CatalogueRow& r : rows)
        ++sizes[SizeOf(r)];
    return sizes.size();
}

} // namespace

bool ReadCatalogue(const std::string& path, Catalogue& catalogue, std::string& error) {
    catalogue = {};
    std::string bytes;
    return ReadWholeFile(path, bytes, error) && ParseCatalogue(bytes, path, catalogue, error);
}

bool ParseCatalogue(const std::string& bytes, const std::string& name, Catalogue& catalogue,
                    std::string& error) {
    catalogue = {};
    CsvLines lines(bytes, name);
    auto fail = [&](const std::string& message) {
        error = lines.Fault(message);
        catalogue.rows.clear();
        return false;
    };
    std::vector<const ColumnSpec*> columns;
    if (!ReadHeader(lines, columns, catalogue, error))
        return false;
    std::vector<std::string> fields;
    std::string message;
    while (lines.Next(fields)) {
        CatalogueRow row;
        if (!ReadRow(fields, columns, row, message) || !FitsBeside(catalogue.rows, row, message))
            return fail(message);
        catalogue.rows.push_back(row);
        if (SizeCount(catalogue.rows) > static_cast<size_t>(limits::kDiameters))
            return fail(FormatC("a catalogue holds at most %d %s", limits::kDiameters,
                                catalogue.classes ? "nominal sizes" : "diameters"));
    }
    if (catalogue.rows.empty()) {
        error = name + ": no diameters after the header";
        return false;
    }
    return true;
}

} // namespace qx::exchange
