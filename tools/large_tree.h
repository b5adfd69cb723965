// Large hard networks made straight into the engine's model, past the 1500 rows and the node
// numbers that the study tables allow: the pipes, the nodes and the base tree in memory, then
// the check's own steps for the ends, path codes, candidates and sizing vectors.
#pragma once

#include <cstdint>

namespace qx {
class CQxDoc;
}

namespace qx::tools {

struct LargeTreeOptions {
    int pipes = 5000;
    uint32_t seed = 1;
    double constrained = 0.03; // share of the inner nodes whose pressure is a constraint
    // 0: long branches, mostly a continuation from one of the newest nodes. Else a main line
    // with laterals of a few pipes each, hung from its last quarter below this many pipes
    // from the tank: the ends' paths are about this long, however many pipes there are.
    int path = 0;
};

// Fills the document's model as a passed network check leaves it (design flows given, as in
// the probabilistic mode); false when a check step fails.
bool FillLargeTree(CQxDoc& doc, const LargeTreeOptions& options);

} // namespace qx::tools
