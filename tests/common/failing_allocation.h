// Allocation failure on demand, for the tests of what code does when memory runs out. This
// header replaces operator new for the whole process: include it in one source file of a
// test binary of its own.
#pragma once

#include <cstdlib>
#include <new>

namespace qx::test {

inline long g_failCountdown = 0;
inline size_t g_failSize = 0;

// Fails the nth allocation from now (1: the next), counting only allocations of size bytes
// when size is not 0. FailAllocation(0) disarms.
inline void FailAllocation(long nth, size_t size = 0) {
    g_failSize = size;
    g_failCountdown = nth;
}

} // namespace qx::test

void* operator new(size_t size) {
    using qx::test::g_failCountdown, qx::test::g_failSize;
    if (g_failCountdown > 0 && (g_failSize == 0 || size == g_failSize) && --g_failCountdown == 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
