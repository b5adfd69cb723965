// The ranking of a pipe's candidates, shared by the check and the choice of pressure classes.
#pragma once

#include <cstddef>
#include <vector>

#include "study/records.h"

namespace qx {

// Orders candidates [begin, end) by descending cost: a selection of the most expensive
// remaining candidate into each place in turn, among equal costs the one nearest the front.
void RankByCost(std::vector<tagDiaCFloss>& candidates, size_t begin, size_t end);

} // namespace qx
