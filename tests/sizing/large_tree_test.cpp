// Trees past the study tables, made straight into the model, sized by the engine and by the
// general LP solver CLP on the same programme.
#include <gtest/gtest.h>

#include "bench/lp_reference.h"
#include "tests/sizing/sizing_fixture.h"
#include "tools/large_tree.h"

namespace qx::test {
namespace {

class LargeTree : public ::testing::TestWithParam<int> {};

TEST_P(LargeTree, SameLeastCostAsClpAndEveryEndServed) {
    CQxDoc doc;
    tools::LargeTreeOptions options;
    options.pipes = GetParam();
    options.seed = 11;
    ASSERT_TRUE(tools::FillLargeTree(doc, options));
    const bench::LpReference reference(doc);
    const double lowest = doc.MinimumTankElevation();
    for (const double z : {lowest, lowest + 5.0}) {
        SCOPED_TRACE(testing::Message() << "tank at " << z);
        ASSERT_TRUE(Solve(doc, z));
        const bench::LpSolution lp = reference.Solve(z);
        ASSERT_TRUE(lp.optimal);
        EXPECT_NEAR(doc.m_dCost, lp.cost, 1e-9 * lp.cost);
        ASSERT_TRUE(doc.ComputeNodeHeads(z, -1, -1));
        for (int32_t end : doc.m_ends) {
            const tagNode& node = doc.m_nodes[end];
            EXPECT_GE(node.computedHead, node.minPressure - 1e-6) << "end " << end;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pipes, LargeTree, ::testing::Values(5000));

} // namespace
} // namespace qx::test
