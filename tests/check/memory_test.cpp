// The commercial-diameter check when memory runs out while a candidate is appended. The
// failure is made by this binary's own operator new, used by the whole process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/check/check_fixture.h"

namespace {

// Fail the next allocation of failSize bytes.
size_t g_failSize = 0;

} // namespace

void* operator new(size_t size) {
    if (g_failSize != 0 && size == g_failSize) {
        g_failSize = 0;
        throw std::bad_alloc();
    }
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

namespace qx::test {

using MemoryTest = CheckDocTest;

TEST_F(MemoryTest, NoRoomForACandidateFailsTheCheckWith502) {
    doc.m_diameters = {{0.1, 20, 0.0, 1.5, 0.0001}};
    SetPipes({{1, 2, 100, 0.005}});
    // The first candidate is the first allocation of a candidate record's size.
    g_failSize = sizeof(tagDiaCFloss);
    EXPECT_EQ(doc.CheckCommercialDiameters(), 0);
    g_failSize = 0;
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2019), T(2022)}));
    EXPECT_EQ(errors.lines, std::vector<std::string>{"502: " + T(2022)});
    EXPECT_TRUE(doc.m_candidates.empty());
    EXPECT_TRUE(doc.m_candidateStart.empty());
}

} // namespace qx::test
