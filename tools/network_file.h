// Large branched networks written as EPANET input files, with their catalogue as the CSV
// file the import and the design read: the trees of large_tree.h, past the 1500 rows of a
// study, for the tests and benchmarks of qxbatch design.
#pragma once

#include <string>

#include "tools/large_tree.h"

namespace qx::tools {

// The network: the tank as reservoir "1", every other node a junction named by its number
// with its demand (l/s) and, in the comment an export writes, its minimum pressure level and
// constraint flag; every pipe from its upstream node. The catalogue: the tree's twenty sizes.
// False when the tree cannot be made or a file cannot be written.
bool WriteLargeNetwork(const LargeTreeOptions& options, const std::string& inpPath,
                       const std::string& cataloguePath);

} // namespace qx::tools
