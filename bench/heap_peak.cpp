/*
 * Replaces the global new and delete operators so that the program's heap use through them can be
 * measured. Allocations and releases keep a running total in shared atomics, and a peak follows it
 * upwards; resetting before a measured step makes the later reading relative to that moment.
 */
#include "bench/heap_peak.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<size_t> inUse{0}, peak{0}, base{0};

void* Allocate(size_t size) {
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const size_t now =
        inUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once another thread has recorded a peak at
    // least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p) noexcept {
    if (!p)
        return;
    // The size must be read before the block is freed; it matches what Allocate added.
    inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

namespace qx::bench {

size_t HeapInUse() {
    return inUse.load(std::memory_order_relaxed);
}

void ResetHeapPeak() {
    base = inUse.load(std::memory_order_relaxed);
    peak = base.load();
}

// With 3 MiB in use at the reset, a rise to 8 and a fall to 4 give 5.
double HeapPeakMiB() {
    return static_cast<double>(peak.load() - base.load()) / (1024.0 * 1024.0);
}

} // namespace qx::bench
