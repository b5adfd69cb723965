// The heap in use by the benchmark process, counted by our own operator new and delete: the
// peak of what a benchmark's timed runs add to what was in use when it started.
#pragma once

#include <cstddef>

namespace qx::bench {

// Bytes of the heap in use now.
size_t HeapInUse();

// Starts a measure: the peak from now on, over what is in use now.
void ResetHeapPeak();
// The peak reached since ResetHeapPeak, over what was in use then, in MiB.
double HeapPeakMiB();

} // namespace qx::bench
