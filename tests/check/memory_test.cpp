// The commercial-diameter check when memory runs out while a candidate is appended.
#include <gtest/gtest.h>

#include "tests/check/check_fixture.h"
#include "tests/common/failing_allocation.h"

namespace qx::test {

using MemoryTest = CheckDocTest;

TEST_F(MemoryTest, NoRoomForACandidateFailsTheCheckWith502) {
    doc.m_diameters = {{0.1, 20, 0.0, 1.5, 0.0001}};
    SetPipes({{1, 2, 100, 0.005}});
    // The first candidate is the first allocation of a candidate record's size.
    FailAllocation(1, sizeof(tagDiaCFloss));
    EXPECT_EQ(doc.CheckCommercialDiameters(), 0);
    FailAllocation(0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2019), T(2022)}));
    EXPECT_EQ(errors.lines, std::vector<std::string>{"502: " + T(2022)});
    EXPECT_TRUE(doc.m_candidates.empty());
    EXPECT_TRUE(doc.m_candidateStart.empty());
}

} // namespace qx::test
