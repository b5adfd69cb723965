/*
 * Turns the text of a pipe catalogue into checked rows, refusing the whole catalogue at the first
 * fault. ReadCatalogue loads the bytes and hands them to ParseCatalogue, which settles the header
 * first, because the resulting list of column specs tells ReadRow where a value goes and what
 * range it must keep. A parsed row is then compared with the rows already accepted, and is stored
 * only if it fits beside them. The single CsvLines object runs through the whole parse, so its
 * line counter supplies the position given in messages.
 */
#include "exchange/catalogue.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "exchange/csv.h"
#include "exchange/files.h"
#include "exchange/texts.h"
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

// Pairs a header name with the range its values must keep. mayBeEmpty lets a row leave the value
// out, in which case the row's field keeps its default of 0.
struct ColumnSpec {
    Column column;
    const char* header;
    ExchangeTextId name; // in messages
    double low, high;    // both taken
    bool mayBeEmpty;
};

constexpr double kCostHigh = 1000000; // rupees and yen per metre fit

// Takes the range from the study's own cell limits, so that a change there carries over to the
// catalogue. Cost is written out in kSpecs instead, because its upper bound is kCostHigh and not
// the cell's.
constexpr ColumnSpec Spec(Column column, const char* header, ExchangeTextId name, Cell cell,
                          bool mayBeEmpty = false) {
    return {column,    header, name, limits::RangeOf(cell).low, limits::RangeOf(cell).high,
            mayBeEmpty};
}

// The entries must stay in the order of Column, because ReadHeader uses a column's enum value as
// an index here when it names a missing one. The table lives as long as the program, so the
// pointers FindSpec gives out stay valid.
constexpr std::array<ColumnSpec, 8> kSpecs = {{
    Spec(Column::Diameter, "diameter_mm", IDX_COLUMN_DIAMETER, Cell::Diameter),
    {Column::Cost, "cost_eur_per_m", IDX_COLUMN_COST, limits::RangeOf(Cell::Cost).low, kCostHigh,
     false},
    Spec(Column::MinVelocity, "min_velocity_m_s", IDX_COLUMN_MIN_VELOCITY, Cell::Velocity),
    Spec(Column::MaxVelocity, "max_velocity_m_s", IDX_COLUMN_MAX_VELOCITY, Cell::Velocity),
    Spec(Column::Roughness, "roughness_mm", IDX_COLUMN_ROUGHNESS, Cell::Roughness),
    Spec(Column::HazenWilliamsC, "hazen_williams_c", IDX_COLUMN_HW_C, Cell::HazenWilliamsC),
    Spec(Column::Nominal, "nominal_mm", IDX_COLUMN_NOMINAL, Cell::Diameter, true),
    Spec(Column::Rating, "pressure_rating_m", IDX_COLUMN_RATING, Cell::Rating, true),
}};

// The match is exact, capitals included: "Diameter_mm" finds nothing and gives null, which
// ReadHeader reports as an unknown column.
const ColumnSpec* FindSpec(const std::string& header) {
    for (const ColumnSpec& s : kSpecs)
        if (header == s.header)
            return &s;
    return nullptr;
}

// Roughness and C share the field wall. That works because ReadHeader refuses a file with both
// columns, and Catalogue::law tells later readers which of the two the number is.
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
    // Both wall columns end in the same field, so a second one would overwrite the first.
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
        error = lines.Fault(SayFormat(IDX_CATALOGUE_EMPTY, kCatalogueHeader));
        return false;
    }
    // Returns false so that a check can set the error and leave in one statement.
    auto fail = [&](const std::string& message) {
        error = lines.Fault(message);
        return false;
    };
    std::map<Column, int> seen;
    for (const std::string& name : names) {
        const ColumnSpec* spec = FindSpec(name);
        if (!spec)
            return fail(SayFormat(IDX_UNKNOWN_COLUMN, name.c_str(), kCatalogueHeader));
        // The count before the increment is tested: 0 the first time a column appears, 1 when it
        // comes again.
        if (seen[spec->column]++)
            return fail(SayFormat(IDX_COLUMN_TWICE, spec->header));
        columns.push_back(spec);
    }
    // These four are needed under either friction law, whatever the order in the file.
    for (Column c : {Column::Diameter, Column::Cost, Column::MinVelocity, Column::MaxVelocity})
        if (!seen.count(c))
            return fail(SayFormat(IDX_COLUMN_MISSING, kSpecs[static_cast<size_t>(c)].header));
    // Each count is 0 or 1, so equal counts mean that neither column is there (0 and 0) or both
    // are (1 and 1). Exactly one must be present, since it also decides the law below.
    if (seen.count(Column::Roughness) == seen.count(Column::HazenWilliamsC))
        return fail(Say(IDX_LAW_COLUMN_NEEDED));
    // Unequal counts mean one of the pair without the other. A nominal size and its rating
    // describe a pressure class only together.
    if (seen.count(Column::Nominal) != seen.count(Column::Rating))
        return fail(Say(IDX_CLASS_COLUMNS_TOGETHER));
    catalogue.law = seen.count(Column::HazenWilliamsC) ? sizing::FrictionLaw::HazenWilliams
                                                       : sizing::FrictionLaw::Colebrook;
    catalogue.classes = seen.count(Column::Nominal) != 0;
    return true;
}

// One line's values; false with the reason.
bool ReadRow(const std::vector<std::string>& fields, const std::vector<const ColumnSpec*>& columns,
             CatalogueRow& row, std::string& message) {
    // Stops at the shorter of the two lists, so neither is read past its end. The count is
    // compared only after the loop, so a bad value is reported ahead of a wrong number of values.
    for (size_t c = 0; c < fields.size() && c < columns.size(); ++c) {
        const ColumnSpec& spec = *columns[c];
        double value = 0;
        // The field keeps the 0 of a fresh row, which means no nominal size or no rating. The
        // caller must therefore pass a new CatalogueRow for each line.
        if (fields[c].empty() && spec.mayBeEmpty)
            continue;
        if (!DecimalNumber(fields[c], value)) {
            message = SayFormat(IDX_COLUMN_NOT_NUMBER, Say(spec.name).c_str(), fields[c].c_str());
            return false;
        }
        // A stored rating of 0 means that the row bears any pressure, so a typed 0 is refused
        // rather than taken for that. Leaving the field empty is the way to say it.
        const bool zeroIsNone = spec.column == Column::Rating;
        if ((zeroIsNone && value <= 0) || value < spec.low || value > spec.high) {
            const std::string name = Say(spec.name);
            message = zeroIsNone ? SayFormat(IDX_ABOVE_ZERO_TO, name.c_str(), value, spec.high)
                                 : SayFormat(IDX_OUTSIDE, name.c_str(), value, spec.low, spec.high);
            return false;
        }
        Field(row, spec.column) = value;
    }
    if (fields.size() != columns.size()) {
        message = SayFormat(IDX_VALUES_NEEDED, columns.size());
        return false;
    }
    // Equal limits are refused too: 0.5 to 0.5 leaves no range of velocities.
    if (row.maxVelocity <= row.minVelocity) {
        message = Say(IDX_VELOCITIES);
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
    // Starts at 1 to count the new row itself.
    int classes = 1;
    for (size_t k = 0; k < rows.size(); ++k) {
        const CatalogueRow& other = rows[k];
        // Rows without a nominal size are never classes of one another, hence the test for above
        // 0; two zeros would otherwise match.
        const bool sameSize = row.nominal > 0 && other.nominal == row.nominal;
        if (sameSize) {
            ++classes;
            // An empty rating is stored as 0 and compared like the others, so one nominal size can
            // have at most one unrated row.
            if (other.rating == row.rating) {
                message = SayFormat(IDX_SAME_RATING, k + 1, row.nominal);
                return false;
            }
        } else if (std::fabs(SizeOf(other) - SizeOf(row)) < limits::kDiameterGap) {
            message =
                row.nominal > 0 || other.nominal > 0
                    ? SayFormat(IDX_SIZES_CLOSE, SizeOf(row), limits::kDiameterGap, k + 1)
                    : SayFormat(IDX_DIAMETERS_CLOSE, row.diameter, limits::kDiameterGap, k + 1);
            return false;
        }
        // Applies to classes of one size as well, so two ratings of the same pipe must still
        // differ in cost. A difference of exactly the gap passes.
        if (std::fabs(other.cost - row.cost) < limits::kCostGap) {
            message = SayFormat(IDX_COSTS_CLOSE, row.cost, limits::kCostGap, k + 1);
            return false;
        }
    }
    if (classes > kCatalogueClasses) {
        message = SayFormat(IDX_TOO_MANY_CLASSES, row.nominal, kCatalogueClasses);
        return false;
    }
    return true;
}

// Pressure classes count once: rows of nominal size 110, 110 and 160 give 2. Only the number of
// keys matters, not the tallies.
size_t SizeCount(const std::vector<CatalogueRow>& rows) {
    std::map<double, int> sizes;
    for (const CatalogueRow& r : rows)
        ++sizes[SizeOf(r)];
    return sizes.size();
}

} // namespace

// Clears the catalogue before reading, so a file that cannot be read leaves no rows of an earlier
// one. The path doubles as the name in messages.
bool ReadCatalogue(const std::string& path, Catalogue& catalogue, std::string& error) {
    catalogue = {};
    std::string bytes;
    return ReadWholeFile(path, bytes, error) && ParseCatalogue(bytes, path, catalogue, error);
}

bool ParseCatalogue(const std::string& bytes, const std::string& name, Catalogue& catalogue,
                    std::string& error) {
    catalogue = {};
    CsvLines lines(bytes, name);
    // Drops the rows accepted so far, so a refused file never leaves half a catalogue behind.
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
        // Declared inside the loop so that values left empty on this line do not inherit those of
        // the line before.
        CatalogueRow row;
        if (!ReadRow(fields, columns, row, message) || !FitsBeside(catalogue.rows, row, message))
            return fail(message);
        catalogue.rows.push_back(row);
        // Checked after the row is added, so the new row is counted; another class of a size
        // already present does not raise the number.
        if (SizeCount(catalogue.rows) > static_cast<size_t>(limits::kDiameters))
            return fail(
                SayFormat(IDX_TOO_MANY_SIZES, limits::kDiameters,
                          Say(catalogue.classes ? IDX_NOMINAL_SIZES : IDX_DIAMETERS).c_str()));
    }
    // Reached by a file with a valid header and no rows. The message names the file without a
    // line, since no single line is at fault.
    if (catalogue.rows.empty()) {
        error = SayFormat(IDX_NO_DIAMETERS, name.c_str());
        return false;
    }
    return true;
}

} // namespace qx::exchange
