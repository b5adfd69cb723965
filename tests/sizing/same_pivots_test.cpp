// The engine's solver takes exactly the pivots of the method written down literally, and the
// release of nested binding ends is what brings it to the least cost.
#include <gtest/gtest.h>

#include "bench/lp_reference.h"
#include "tests/sizing/literal_simplex.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {
namespace {

struct Snapshot {
    std::vector<int32_t> basis;
    std::vector<double> values;
    std::vector<int32_t> pairPipes, pairEnds;
    double cost;

    explicit Snapshot(const CQxDoc& doc)
        : basis(doc.m_basis), values(doc.m_basicValues),
          pairPipes(doc.m_pairPipes.begin(), doc.m_pairPipes.begin() + doc.m_nPairs),
          pairEnds(doc.m_pairEnds.begin(), doc.m_pairEnds.begin() + doc.m_nPairs),
          cost(doc.m_dCost) {}
    bool operator==(const Snapshot&) const = default;
};

// The literal method from the starting basis for z; its final state.
Snapshot Literal(CQxDoc& doc, double z, bool nestedRelease, int* releases = nullptr) {
    EXPECT_TRUE(doc.ComputeAvailableHeads(z));
    EXPECT_TRUE(doc.PrepareSimplex());
    literal::Solver solver{doc, nestedRelease};
    int pivots = 0, released = 0;
    solver.Run(pivots, released);
    if (releases)
        *releases = released;
    return Snapshot(doc);
}

class SamePivots : public ::testing::TestWithParam<int> {};

TEST_P(SamePivots, AsTheLiteralMethod) {
    for (int i = 0; i < 10; ++i) {
        const int n = GetParam() * 10 + i;
        tools::StudyOptions options;
        options.pipes = 2 + (n * 53) % 119;
        options.probabilistic = n % 2 == 0;
        options.seed = static_cast<uint32_t>(5000 + n);
        SCOPED_TRACE(testing::Message() << options.pipes << " pipes, seed " << options.seed
                                        << (options.probabilistic ? ", probabilistic" : ""));
        GeneratedStudy s(options);
        ASSERT_EQ(s.doc.m_bDataOK, 1);
        const double lowest = s.doc.MinimumTankElevation();
        for (const double z : {lowest, lowest + 3.0}) {
            const Snapshot literal = Literal(s.doc, z, true);
            ASSERT_TRUE(SolveFromStart(s.doc, z));
            EXPECT_TRUE(Snapshot(s.doc) == literal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SamePivots, ::testing::Range(0, 4));

// A study where the method, releasing only ends whose path holds no other pair's pipe,
// stops at a basis that costs more than the least; with the nested release it reaches it.
TEST(NestedRelease, ReachesTheLeastCostWhereTheTopLevelRuleStops) {
    tools::StudyOptions options;
    options.pipes = 42;
    options.seed = 5003;
    GeneratedStudy s(options);
    ASSERT_EQ(s.doc.m_bDataOK, 1);
    const double z = s.doc.MinimumTankElevation() + 3.0;
    const double least = bench::LpReference(s.doc).Solve(z).cost;
    int releases = -1;
    const Snapshot stated = Literal(s.doc, z, false, &releases);
    EXPECT_EQ(releases, 0);
    EXPECT_GT(stated.cost, least * (1 + 1e-4));
    ASSERT_TRUE(SolveFromStart(s.doc, z));
    EXPECT_NEAR(s.doc.m_dCost, least, 1e-9 * least);
}

} // namespace
} // namespace qx::test
