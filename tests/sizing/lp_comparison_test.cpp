// The tree Simplex against a general LP solver (CLP) on the same programme, on generated
// studies of 2 to 300 pipes in both flow modes, at the minimum tank elevation and above it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bench/lp_reference.h"
#include "engine/sizing/path_index.h"
#include "engine/sizing/subtree_costs.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {
namespace {

constexpr int kShards = 8;
constexpr int kStudiesPerShard = 26; // 208 studies in all

// Shard k, study i: sizes spread over 2 to 300 pipes, the flow mode alternating.
tools::StudyOptions Study(int shard, int i) {
    const int n = shard * kStudiesPerShard + i;
    tools::StudyOptions options;
    options.pipes = 2 + (n * 89) % 299;
    options.probabilistic = n % 2 == 1;
    options.seed = static_cast<uint32_t>(1000 + n);
    return options;
}

// What the basis says of each pipe: its candidates' lengths add up to the pipe's length, at
// most two of them are used, and no length is negative.
void ExpectPipesBuiltWhole(const CQxDoc& doc) {
    for (size_t l = 0; l < doc.m_tubes.size(); ++l) {
        double total = 0;
        int used = 0;
        for (int32_t v = doc.m_candidateStart[l]; v < doc.m_candidateStart[l + 1]; ++v) {
            const double length = LengthOf(doc, v);
            EXPECT_GE(length, -1e-9) << "pipe " << l + 1;
            total += length;
            used += length != 0;
        }
        EXPECT_LE(used, 2) << "pipe " << l + 1;
        EXPECT_NEAR(total, doc.m_tubes[l].length, 1e-9 * doc.m_tubes[l].length) << "pipe " << l + 1;
    }
    // A split pipe's own row holds the candidate with the smaller unit loss of its two.
    const size_t pipes = doc.m_tubes.size();
    for (int k = 0; k < doc.m_nPairs; ++k) {
        const size_t q = static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(k)]);
        const size_t r = pipes + static_cast<size_t>(doc.m_pairEnds[static_cast<size_t>(k)]);
        EXPECT_LE(doc.m_candidates[static_cast<size_t>(doc.m_basis[q])].unitLoss,
                  doc.m_candidates[static_cast<size_t>(doc.m_basis[r])].unitLoss);
    }
}

// The start composed from the subtree cost curves is an optimal basis of its own: it costs
// what CLP finds, every pipe is whole, and the Simplex finds nothing to enter or release.
void ExpectComposedOptimum(CQxDoc& doc, double z, double least) {
    ASSERT_TRUE(doc.ComputeAvailableHeads(z) && doc.PrepareSimplex());
    ASSERT_EQ(sizing::ComposeOptimalBasis(doc, doc.Solver(), z), sizing::Composed::Done);
    EXPECT_NEAR(doc.NetworkCost(), least, 1e-9 * least);
    ExpectPipesBuiltWhole(doc);
    EXPECT_LE(doc.PriceCandidates(), 1e-8);
    EXPECT_EQ(doc.ReleaseBindingEnd(), 0);
}

// At the lowest tank elevation and above it: the composed start is an optimum of its own,
// the Simplex's least cost is CLP's, every pipe is whole and every end is served.
void ExpectLeastCostAgainstClp(CQxDoc& doc, std::initializer_list<double> metres) {
    const bench::LpReference reference(doc);
    const double lowest = doc.MinimumTankElevation();
    for (const double above : metres) {
        const double z = lowest + above;
        SCOPED_TRACE(testing::Message() << "tank at " << z);
        const bench::LpSolution lp = reference.Solve(z);
        ASSERT_TRUE(lp.optimal);
        ExpectComposedOptimum(doc, z, lp.cost);
        ASSERT_TRUE(Solve(doc, z));
        EXPECT_NEAR(doc.m_dCost, lp.cost, 1e-9 * lp.cost);
        EXPECT_DOUBLE_EQ(doc.m_dCost, doc.NetworkCost());
        ExpectPipesBuiltWhole(doc);
        ASSERT_TRUE(doc.ComputeNodeHeads(z, -1, -1));
        for (int32_t end : doc.m_ends) {
            const tagNode& node = doc.m_nodes[end];
            EXPECT_GE(node.computedHead, node.minPressure - 1e-6) << "end " << end;
        }
    }
}

class SimplexAgainstClp : public ::testing::TestWithParam<int> {};

TEST_P(SimplexAgainstClp, SameLeastCostAndEveryEndServed) {
    for (int i = 0; i < kStudiesPerShard; ++i) {
        const tools::StudyOptions options = Study(GetParam(), i);
        SCOPED_TRACE(testing::Message() << options.pipes << " pipes, seed " << options.seed
                                        << (options.probabilistic ? ", probabilistic" : ""));
        GeneratedStudy s(options);
        ASSERT_EQ(s.doc.m_bDataOK, 1);
        ExpectLeastCostAgainstClp(s.doc, {0.0, 1.5, 12.0});
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SimplexAgainstClp, ::testing::Range(0, kShards));

// Studies with ties, as real networks have them: dead-end branches without demand (pipes
// whose candidates all lose nothing, or next to nothing), no lower velocity limit (so those
// pipes keep every diameter), equal flows in series, and intermediate nodes ticked after a
// first sizing. Sizes 20 to 400 pipes, both flow modes, hard and easy catalogues.
constexpr int kTiedShards = 4;
constexpr int kTiedStudiesPerShard = 10;

tools::StudyOptions TiedStudy(int shard, int i) {
    const int n = shard * kTiedStudiesPerShard + i;
    tools::StudyOptions options;
    options.pipes = 20 + (n * 97) % 381;
    options.probabilistic = n % 2 == 1;
    options.hard = n % 3 != 0;
    options.seed = static_cast<uint32_t>(7000 + n);
    options.deadEnds = 2 + n % 20;
    options.ties = n % 5 != 4;
    options.tickShortNodes = n % 4 == 1;
    return options;
}

class TiedStudiesAgainstClp : public ::testing::TestWithParam<int> {};

TEST_P(TiedStudiesAgainstClp, ComposedStartIsOptimalAndEveryEndServed) {
    for (int i = 0; i < kTiedStudiesPerShard; ++i) {
        const tools::StudyOptions options = TiedStudy(GetParam(), i);
        SCOPED_TRACE(testing::Message()
                     << options.pipes << " pipes, seed " << options.seed
                     << (options.probabilistic ? ", probabilistic" : "")
                     << (options.hard ? ", hard" : "") << ", " << options.deadEnds << " dead ends"
                     << (options.ties ? ", ties" : "")
                     << (options.tickShortNodes ? ", ticked" : ""));
        GeneratedStudy s(options);
        ASSERT_EQ(s.doc.m_bDataOK, 1);
        ExpectLeastCostAgainstClp(s.doc, {0.0, 1.0, 7.0});
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, TiedStudiesAgainstClp, ::testing::Range(0, kTiedShards));

// Studies as large as the tables allow: 1500 pipes, every node row in use.
TEST(SimplexAgainstClpFullSize, SameLeastCostAndEveryEndServed) {
    for (const bool probabilistic : {false, true}) {
        tools::StudyOptions options;
        options.pipes = 1500;
        options.probabilistic = probabilistic;
        options.seed = probabilistic ? 31 : 30;
        SCOPED_TRACE(probabilistic ? "probabilistic" : "cumulative");
        GeneratedStudy s(options);
        ASSERT_EQ(s.doc.m_bDataOK, 1);
        ASSERT_EQ(s.doc.m_nodes.size(), 1500u);
        ExpectLeastCostAgainstClp(s.doc, {0.0, 4.0});
    }
}

// The tied studies of the benchmark, hard and of 1500 pipes: 40 dead-end branches without
// demand, no lower velocity limit, equal flows in series; then also ticked intermediate nodes.
TEST(TiedStudiesAgainstClpFullSize, ComposedStartIsOptimalAndEveryEndServed) {
    for (const bool ticked : {false, true})
        for (const bool probabilistic : {false, true}) {
            tools::StudyOptions options;
            options.pipes = 1500;
            options.probabilistic = probabilistic;
            options.hard = true;
            options.seed = 2024;
            options.deadEnds = 40;
            options.ties = true;
            options.tickShortNodes = ticked;
            SCOPED_TRACE(std::string(probabilistic ? "probabilistic" : "cumulative") +
                         (ticked ? ", ticked" : ""));
            GeneratedStudy s(options);
            ASSERT_EQ(s.doc.m_bDataOK, 1);
            ExpectLeastCostAgainstClp(s.doc, {0.0, 4.0});
        }
}

} // namespace
} // namespace qx::test
