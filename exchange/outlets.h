// The outlets of an imported network against its design: the junctions that draw water and
// whose grade line falls short of their minimum pressure level. An import makes them design
// constraints (ConstrainedJunctions::Outlets), so that a design serves them all; one that
// does not (the file's own constraint flags said otherwise) is no design of that network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "study/names.h"

namespace qx {
class CQxDoc;
}

namespace qx::exchange {

struct ShortOutlet {
    int32_t node = 0;
    double head = 0;        // the grade line's level, m
    double minPressure = 0; // the minimum pressure level, m
};

// The junctions that drew water as imported (doc's names) that doc's current design leaves
// short of their minimum pressure level by more than the intermediate-node check allows, by
// number.
std::vector<ShortOutlet> ShortOutlets(const CQxDoc& doc);

// What is wrong, in lines of UTF-8 text (the first says how many, one line per junction with
// its own ID from names).
std::string ShortOutletsText(const std::vector<ShortOutlet>& shortOutlets, const StudyNames& names);

} // namespace qx::exchange
