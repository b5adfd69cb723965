// What a catalogue row sells, as every output names it: its size (the nominal size where the
// catalogue sells sizes in pressure classes, else the inner diameter) and its class (its
// rating as the trade writes it, "PN" and the allowable pressure in bar at 10 m of water
// each: 100 m is PN10). The texts are ASCII, so that the code-page report and the UTF-8
// drawings take them as they are.
#pragma once

#include <string>
#include <vector>

#include "study/records.h"

namespace qx {

// The size a row belongs to, m: its nominal size, else its own inner diameter.
inline double NominalSize(const tagDiam& d) {
    return d.nominal > 0 ? d.nominal : d.diameter;
}

// Whether the catalogue sells its sizes in classes: some row has a nominal size or a rating.
bool HasClasses(const std::vector<tagDiam>& catalogue);

// A length in metres as millimetres: whole where it is whole to 0.05 mm, else with one
// decimal ("110", "96.8").
std::string MillimetreText(double metres);

// The class of a row: "PN10" for a rating of 100 m, "PN12.5" for 125 m; empty for a row that
// bears any pressure.
std::string ClassText(const tagDiam& d);

// The size and the class: "110 PN10", or "110" for a row without a rating.
std::string SizeAndClassText(const tagDiam& d);

// The rows in the order an engineer reads a catalogue with classes: by size, then by rating
// (a row without one last), equal rows in their order; without classes, the catalogue's own
// order.
std::vector<size_t> RowsBySizeAndClass(const std::vector<tagDiam>& catalogue);

} // namespace qx
