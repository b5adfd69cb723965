// A network's own IDs beside the numbers of a text: with "Hydrant_A" for its first number,
// "Κόμβος 7 Υπολογισμένο 101.25" reads "Κόμβος 7 (Hydrant_A) Υπολογισμένο 101.25".
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace qx {

// The own ID of the number-th whole number of a text (from 0) whose value is value; empty
// for none.
using OwnIdOf = std::function<std::string(size_t number, long value)>;

// utf8 with " (ID)" after each whole number in it (a run of digits that is not part of a
// decimal number) that idOf gives an ID; an ID that is the number itself adds nothing.
std::string WithOwnIds(const std::string& utf8, const OwnIdOf& idOf);

} // namespace qx
