// The generated studies the benchmarks share.
#pragma once

#include "tools/study_generator.h"

namespace qx {
class CQxDoc;
}

namespace qx::bench {

// The ties a generated study may hold, as real networks have them.
enum class Ties {
    None,
    // 40 dead-end branches without demand and no lower velocity limit: pipes whose
    // candidates all lose nothing (or next to nothing), and equal flows in series.
    DeadEnds,
    // The same, and the intermediate nodes that a first sizing leaves short ticked.
    DeadEndsTicked,
};

// The generator's options of a benchmark study (seed 2024).
qx::tools::StudyOptions StudyOptions(int pipes, bool probabilistic, bool hard, Ties ties);

// A generated study of that size and flow mode, loaded and checked; made once per kind.
qx::CQxDoc& Study(int pipes, bool probabilistic, bool hard = false, Ties ties = Ties::None);

// A large hard tree made through the engine's model; made once per size.
qx::CQxDoc& LargeTree(int pipes);

} // namespace qx::bench
