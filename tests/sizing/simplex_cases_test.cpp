// The sizing set-up and the tree Simplex on networks small enough to work out by hand.
#include <gtest/gtest.h>

#include "engine/sizing/subtree_costs.h"
#include "study/qxdoc.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {
namespace {

// The catalogue of the one-pipe example: list order is descending cost.
const std::vector<std::pair<double, double>> kThree = {{45, 0.001}, {30, 0.004}, {19, 0.01}};

TEST(SizingSimplex, OnePipeSplitsIntoTwoDiameters) {
    TestStudy s;
    ASSERT_TRUE(InstallNetwork(s.doc, {{1, 2, 100, kThree}}, {{2, 10}}));
    ASSERT_TRUE(Solve(s.doc, 10.55)); // 0.55 m available at the end
    EXPECT_NEAR(s.doc.m_dCost, 2725, 1e-9);
    EXPECT_EQ(s.doc.m_nPairs, 1);
    EXPECT_EQ(s.doc.m_basis[0], 1); // the pipe row holds the smaller unit loss of the two
    EXPECT_NEAR(s.doc.m_basicValues[0], 75, 1e-9);
    EXPECT_EQ(s.doc.m_basis[1], 2);
    EXPECT_NEAR(s.doc.m_basicValues[1], 25, 1e-9);
    EXPECT_NEAR(LengthOf(s.doc, 0), 0, 0);
}

// A dead-end branch without demand at the far end of a split pipe: its last pipe carries no
// flow (every candidate loses nothing), the one above it the 1e-9 m3/s of the series
// correction (losses of some 1e-14 m per metre). Whatever the stub's diameters, they lose no
// head worth having, so the least cost builds them with their cheapest candidates, and the
// composed start is a vertex on which the Simplex finds nothing to do: the split pipe is
// paired with the stub's end, which binds.
TEST(SizingSimplex, DeadEndWithoutFlowIsBuiltCheapestFromTheComposedStart) {
    TestStudy s;
    const std::vector<std::pair<double, double>> trickle = {
        {20, 1.1e-14}, {15, 2.3e-14}, {10, 4.9e-14}};
    const std::vector<std::pair<double, double>> dry = {{20, 0}, {15, 0}, {10, 0}};
    for (const double level : {0.0, 200.0, 1234.5}) {
        SCOPED_TRACE(testing::Message() << "minimum pressure " << level);
        ASSERT_TRUE(InstallNetwork(s.doc,
                                   {{1, 2, 100, kThree}, {2, 3, 120, trickle}, {3, 4, 80, dry}},
                                   {{2, level}, {3, level}, {4, level}}));
        const double z = level + 0.55;
        ASSERT_TRUE(s.doc.ComputeAvailableHeads(z));
        ASSERT_EQ(sizing::ComposeOptimalBasis(s.doc, s.doc.Solver(), z), sizing::Composed::Done);
        // The stub's 120 m lose 120 * 4.9e-14 m, which the split pipe gives up at 11 Euro
        // per metre of (19, 0.01) turned into (30, 0.004), 0.006 m of head each.
        EXPECT_NEAR(s.doc.NetworkCost(), 2725 + 11 * (120 * 4.9e-14 / 0.006) + 1200 + 800, 1e-9);
        EXPECT_EQ(s.doc.m_nPairs, 1);
        EXPECT_EQ(s.doc.m_basis[1], 5); // the stub's cheapest candidates, whole
        EXPECT_EQ(s.doc.m_basis[2], 8);
        EXPECT_LE(s.doc.PriceCandidates(), 1e-8);
        EXPECT_EQ(s.doc.ReleaseBindingEnd(), 0);
    }
}

TEST(SizingSimplex, PlentyOfHeadBuildsEveryPipeWithItsCheapestCandidate) {
    TestStudy s;
    // A fork: 1-2, then 2-3 and 2-4.
    ASSERT_TRUE(InstallNetwork(s.doc,
                               {{1, 2, 200, kThree},
                                {2, 3, 150, {{40, 0.002}, {25, 0.006}}},
                                {4, 2, 80, {{50, 0.0005}, {33, 0.002}, {21, 0.007}, {12, 0.03}}}},
                               {{2, 5}, {3, 5}, {4, 5}}));
    ASSERT_TRUE(Solve(s.doc, 500));
    EXPECT_EQ(s.doc.m_nPairs, 0);
    EXPECT_DOUBLE_EQ(s.doc.m_dCost, 19 * 200 + 25 * 150 + 12 * 80);
    EXPECT_EQ(s.doc.m_basis[0], 2);
    EXPECT_EQ(s.doc.m_basis[1], 4);
    EXPECT_EQ(s.doc.m_basis[2], 8);
}

TEST(SizingSimplex, EveryPipeWithOneCandidateFindsNothingToEnter) {
    TestStudy s;
    ASSERT_TRUE(InstallNetwork(s.doc, {{1, 2, 100, {{45, 0.001}}}, {2, 3, 50, {{30, 0.004}}}},
                               {{2, 0}, {3, 0}}));
    ASSERT_TRUE(Solve(s.doc, s.doc.MinimumTankElevation()));
    EXPECT_EQ(s.doc.m_nPairs, 0);
    EXPECT_DOUBLE_EQ(s.doc.m_dCost, 45 * 100 + 30 * 50);
    // The most demanding end starts, and stays, with 0.1 m to spare.
    EXPECT_NEAR(s.doc.m_basicValues[2], 0.1, 1e-12);
}

TEST(SizingSimplex, EqualProfitsLetTheEarlierPipeEnter) {
    TestStudy s;
    ASSERT_TRUE(
        InstallNetwork(s.doc, {{1, 2, 100, kThree}, {1, 3, 100, kThree}}, {{2, 0}, {3, 0}}));
    ASSERT_TRUE(s.doc.ComputeAvailableHeads(100));
    ASSERT_TRUE(s.doc.PrepareSimplex());
    s.doc.m_nEnterPipe = -1;
    EXPECT_DOUBLE_EQ(s.doc.PriceCandidates(), 15);
    EXPECT_EQ(s.doc.m_nEnterPipe, 0);
    EXPECT_EQ(s.doc.m_nEnterVar, 1);
}

TEST(SizingSimplex, AbortDuringThePivotsEndsTheRun) {
    TestStudy s;
    ASSERT_TRUE(
        InstallNetwork(s.doc, {{1, 2, 100, kThree}, {2, 3, 100, kThree}}, {{2, 0}, {3, 0}}));
    RecordingRun run;
    s.doc.m_pProcessDlg = &run;
    ASSERT_TRUE(s.doc.ComputeAvailableHeads(100));
    ASSERT_TRUE(s.doc.PrepareSimplex());
    run.abortAfter = 3; // the outer loop's poll and two pivots, then abort
    run.polls = 0;
    EXPECT_EQ(s.doc.RunSimplex(), 0);
    s.doc.m_pProcessDlg = nullptr;
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines.back(), "Διακοπή υπολογισμού");
    EXPECT_EQ(run.polls, 4);
}

TEST(SizingSimplex, ProgressLinesOfARun) {
    // The step's line is taken by the running cost lines and then by its OK line, with the
    // final cost after it: no line ending " ..." stays behind, with pivots (the split pipe)
    // or without (plenty of head).
    struct Case {
        double elevation;
        const char* cost;
    };
    for (const Case& c : {Case{20, "Κόστος 1,900 Euro"}, Case{10.55, "Κόστος 2,724 Euro"}}) {
        TestStudy s;
        ASSERT_TRUE(InstallNetwork(s.doc, {{1, 2, 100, kThree}}, {{2, 10}}));
        RecordingRun run;
        s.doc.m_pProcessDlg = &run;
        ASSERT_TRUE(Solve(s.doc, c.elevation));
        s.doc.m_pProcessDlg = nullptr;
        EXPECT_EQ(run.lines, (std::vector<std::string>{
                                 "Υπολογισμός διαθεσίμων πιεζομετρικών φορτίων στα πέρατα OK",
                                 "Προετοιμασία μεθόδου Simplex OK",
                                 "Περιορισμός κόστους με την μέθοδο Simplex OK",
                                 c.cost,
                             }))
            << c.elevation;
    }
}

TEST(SizingSetUp, StartingBasisTakesTheLastOfEqualSmallestUnitLosses) {
    TestStudy s;
    ASSERT_TRUE(
        InstallNetwork(s.doc, {{1, 2, 100, {{45, 0.001}, {30, 0.001}, {19, 0.01}}}}, {{2, 0}}));
    ASSERT_TRUE(s.doc.ComputeAvailableHeads(20));
    ASSERT_TRUE(s.doc.PrepareSimplex());
    EXPECT_EQ(s.doc.m_basis[0], 1);
    EXPECT_EQ(s.doc.m_basis[1], 3); // the end's slack
    EXPECT_DOUBLE_EQ(s.doc.m_basicValues[0], 100);
    EXPECT_DOUBLE_EQ(s.doc.m_basicValues[1], 20 - 0.001 * 100);
    EXPECT_EQ(s.doc.m_nPairs, 0);
}

struct ElevationCase {
    const char* name;
    std::vector<HandPipe> pipes;
    std::vector<HandNode> nodes;
    double expected;
};

class MinimumElevation : public ::testing::TestWithParam<ElevationCase> {};

TEST_P(MinimumElevation, IsTheHighestNeedOfAnEndPlusOneDecimetre) {
    TestStudy s;
    ASSERT_TRUE(InstallNetwork(s.doc, GetParam().pipes, GetParam().nodes));
    EXPECT_NEAR(s.doc.MinimumTankElevation(), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumElevation,
    ::testing::Values(
        // One pipe: the smallest unit loss wherever it stands in the list.
        ElevationCase{"OnePipe",
                      {{1, 2, 100, {{30, 0.004}, {45, 0.001}, {19, 0.01}}}},
                      {{2, 12}},
                      12 + 0.1 + 0.1},
        // Minimum pressures below zero and small losses: never below 0.1.
        ElevationCase{
            "BelowZero", {{1, 2, 100, kThree}, {2, 3, 10, kThree}}, {{2, -50}, {3, -20}}, 0.1},
        // Two ends: the one that needs more decides; a pipe counts only on its own paths.
        ElevationCase{"Fork",
                      {{1, 2, 100, kThree}, {2, 3, 200, kThree}, {2, 4, 50, {{10, 0.02}}}},
                      {{2, 0}, {3, 30}, {4, 30.5}},
                      30.5 + 0.1 + 1.0 + 0.1},
        ElevationCase{"ConstrainedMiddleNode",
                      {{1, 2, 100, kThree}, {2, 3, 100, kThree}},
                      {{2, 40, 0, 1}, {3, 0}},
                      40 + 0.1 + 0.1}),
    [](const auto& info) { return info.param.name; });

struct CorrectionCase {
    const char* name;
    double length, pipeRow, endRow, minLength;
    double pipeRowAfter, endRowAfter;
};

class LengthCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(LengthCorrection, MergesASegmentShorterThanTheMinimum) {
    const CorrectionCase& c = GetParam();
    TestStudy s;
    ASSERT_TRUE(InstallNetwork(s.doc, {{1, 2, c.length, kThree}}, {{2, 0}}));
    s.doc.m_dMinPipeLength = c.minLength;
    // The tank just high enough for the pipe split between the second (pipe row) and the
    // third (end row) candidates in the lengths asked for.
    ASSERT_TRUE(Solve(s.doc, 0.004 * c.pipeRow + 0.01 * c.endRow));
    ASSERT_EQ(s.doc.m_nPairs, 1);
    ASSERT_EQ(s.doc.m_basis, (std::vector<int32_t>{1, 2}));
    EXPECT_NEAR(s.doc.m_basicValues[0], c.pipeRow, 1e-9);
    EXPECT_NEAR(s.doc.m_basicValues[1], c.endRow, 1e-9);
    RecordingRun run;
    s.doc.m_pProcessDlg = &run;
    ASSERT_EQ(s.doc.CorrectPipeLengths(), 1);
    s.doc.m_pProcessDlg = nullptr;
    EXPECT_NEAR(s.doc.m_basicValues[0], c.pipeRowAfter, 1e-9);
    EXPECT_NEAR(s.doc.m_basicValues[1], c.endRowAfter, 1e-9);
    EXPECT_NEAR(s.doc.m_dCost, 30 * c.pipeRowAfter + 19 * c.endRowAfter, 1e-9);
    EXPECT_EQ(s.doc.m_basis, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(run.lines, std::vector<std::string>{"Διόρθωση μηκών σωλήνων OK"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthCorrection,
    ::testing::Values(CorrectionCase{"ShortEndSegment", 100, 98.5, 1.5, 2, 100, 0},
                      CorrectionCase{"ShortPipeSegment", 100, 1.5, 98.5, 2, 0, 100},
                      CorrectionCase{"PipeNotLongerThanMinimum", 1.5, 1, 0.5, 2, 1, 0.5},
                      CorrectionCase{"BothLongEnough", 100, 60, 40, 2, 60, 40}),
    [](const auto& info) { return info.param.name; });

TEST(SizingSetUp, DefaultElevationIsTheFirstCheapestPresentWorthPoint) {
    TestStudy s;
    ASSERT_TRUE(InstallNetwork(s.doc, {{1, 2, 100, kThree}}, {{2, 12}}));
    s.doc.m_characteristic = {{100, 1, 900}, {105, 1, 850}, {110, 1, 850}, {115, 1, 870}};
    s.doc.m_bEconomic = 1;
    EXPECT_EQ(s.doc.DefaultTankElevation(), 105);
    s.doc.m_bEconomic = 0;
    EXPECT_NEAR(s.doc.DefaultTankElevation(), 12.2, 1e-12);
    s.doc.m_bEconomic = 1;
    s.doc.m_characteristic.clear();
    EXPECT_NEAR(s.doc.DefaultTankElevation(), 12.2, 1e-12);
}

} // namespace
} // namespace qx::test
