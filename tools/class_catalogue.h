// Catalogues in pressure classes for tests and benchmarks: each size of a catalogue sold in
// classes of rising ratings, the higher classes with thicker walls (a smaller bore) and
// dearer, as plastic pipes are sold (PN6, PN10, PN16 ...).
#pragma once

#include <string>
#include <vector>

#include "engine/sizing/design.h"
#include "study/records.h"

namespace qx {
class CQxDoc5;
}

namespace qx::tools {

// Each row of sizes becomes one row per rating (ascending, m of water): the nominal size is
// the row's diameter; class k has the bore diameter x (1 - 0.04 k), the cost x (1 + 0.3 k)
// (nudged so that no two costs of the catalogue lie within the least gap), the row's velocity
// limits and roughness. Rows sorted by diameter, as a study keeps its catalogue.
std::vector<tagDiam> PressureClasses(const std::vector<tagDiam>& sizes,
                                     const std::vector<double>& ratings);

// The ratings that spread the pipes of a checked study over three classes at tank elevation
// z: the static heads of its pipes at their first and second thirds, and above the highest
// by margin metres.
std::vector<double> ThreeClassRatings(const CQxDoc5& doc, double z, double margin);

// The catalogue as the CSV file the import and the design read, with the columns of the law
// and, when any row has one, the nominal size and the rating. False when it cannot be written.
bool WriteCatalogueCsv(const std::string& path, const std::vector<tagDiam>& rows,
                       sizing::FrictionLaw law);

} // namespace qx::tools
