// The generated studies the benchmarks share.
#pragma once

namespace qx {
class CQxDoc;
}

namespace qx::bench {

// A generated study of that size and flow mode, loaded and checked; made once per size.
qx::CQxDoc& Study(int pipes, bool probabilistic, bool hard = false);

// A large hard tree made through the engine's model; made once per size.
qx::CQxDoc& LargeTree(int pipes);

} // namespace qx::bench
