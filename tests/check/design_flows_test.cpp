// Design flows from the node demands, and the series correction.
#include <gtest/gtest.h>

#include "tests/check/check_fixture.h"

namespace qx::test {
namespace {

using DesignFlowsTest = CheckDocTest;

// Returns the flows by value in table order, so a copy taken before CorrectFlows stays fixed while
// the document's pipes change.
std::vector<double> Flows(const CQxDoc& doc) {
    std::vector<double> flows;
    for (const tagTube& t : doc.m_tubes)
        flows.push_back(t.flow);
    return flows;
}

TEST_F(DesignFlowsTest, TwoPipesInSeries) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}});
    SetNode(2, 0.005);
    SetNode(3, 0.003);
    ASSERT_EQ(doc.ComputeDesignFlows(), 1);
    // The first pipe feeds both nodes, 0.005 + 0.003; the second feeds only node 3.
    EXPECT_DOUBLE_EQ(doc.m_tubes[0].flow, 0.008);
    EXPECT_DOUBLE_EQ(doc.m_tubes[1].flow, 0.003);
    // A finished run leaves one line: the final text has taken the place of the starting one,
    // which an aborted run still shows.
    EXPECT_EQ(run.lines, std::vector<std::string>{T(2026)});
}

TEST_F(DesignFlowsTest, APipeEnteredTowardsTheTankCarriesANegativeFlow) {
    SetPipes({{1, 2, 10, 0}, {3, 2, 10, 0}});
    SetNode(2, 0.005);
    SetNode(3, 0.003);
    ASSERT_EQ(doc.ComputeDesignFlows(), 1);
    EXPECT_DOUBLE_EQ(doc.m_tubes[0].flow, 0.008);
    // Water runs from node 2 to node 3, against the entered order 3-2, so the 0.003 comes out
    // negative.
    EXPECT_DOUBLE_EQ(doc.m_tubes[1].flow, -0.003);
}

TEST_F(DesignFlowsTest, ANodeWithoutARowHasNoDemand) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}});
    SetNode(2, 0.005);
    ASSERT_EQ(doc.ComputeDesignFlows(), 1);
    EXPECT_DOUBLE_EQ(doc.m_tubes[0].flow, 0.005);
    // No demand lies behind the second pipe, so its flow must be exactly zero, without a
    // tolerance.
    EXPECT_EQ(doc.m_tubes[1].flow, 0.0);
}

// Each pipe carries the demands of the nodes behind it (its subtree), signed by the
// direction it was entered in; the expected flows below are those sums by hand.
TEST_F(DesignFlowsTest, EveryPipeCarriesTheDemandsBehindIt) {
    //        1
    //      /   \         pipes (table order): 0: 2-1, 1: 2-3, 2: 4-2, 3: 4-5, 4: 1-6,
    //     2     6                             5: 7-6, 6: 6-8
    //    / \   / \       .
    //   3   4 7   8
    //       |
    //       5
    SetPipes({{2, 1, 30, 0},
              {2, 3, 20, 0},
              {4, 2, 15, 0},
              {4, 5, 40, 0},
              {1, 6, 35, 0},
              {7, 6, 10, 0},
              {6, 8, 12, 0}});
    // Each demand is double the one before, so every set of nodes has its own sum, and a node
    // missed or counted twice shows in the flow.
    const double d2 = 0.001, d3 = 0.002, d4 = 0.004, d5 = 0.008, d6 = 0.016, d7 = 0.032, d8 = 0.064;
    SetNode(2, d2);
    SetNode(3, d3);
    SetNode(4, d4);
    SetNode(5, d5);
    SetNode(6, d6);
    SetNode(7, d7);
    SetNode(8, d8);
    ASSERT_EQ(doc.ComputeDesignFlows(), 1);
    // Pipe 2-1 has nodes 2 to 5 behind it and was entered towards the tank: -0.015. Pipe 1-6 has
    // nodes 6 to 8 behind it: 0.112.
    const std::vector<double> expected = {-(d2 + d3 + d4 + d5), d3,  -(d4 + d5), d5,
                                          d6 + d7 + d8,         -d7, d8};
    const std::vector<double> flows = Flows(doc);
    ASSERT_EQ(flows.size(), expected.size());
    for (size_t k = 0; k < flows.size(); ++k)
        EXPECT_NEAR(flows[k], expected[k], 1e-15) << "pipe " << k + 1;
    // The node balance holds at every node.
    for (int32_t n = 2; n <= 8; ++n) {
        // A flow counts as inflow at the pipe's second node and as outflow at its first. At node
        // 2: 0.015 - 0.002 - 0.012 = 0.001, its demand. Node 1, the tank, is left out because it
        // supplies the network.
        double in = 0;
        for (const tagTube& t : doc.m_tubes)
            in += t.secondNode == n ? t.flow : t.firstNode == n ? -t.flow : 0;
        EXPECT_NEAR(in, doc.m_nodes[n].demand, 1e-15) << "node " << n;
    }
}

TEST_F(DesignFlowsTest, AbortLeavesFlowsOpen) {
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}});
    SetNode(2, 0.005);
    SetNode(3, 0.003);
    // With 0 the very first abort test answers true.
    run.abortAfter = 0;
    EXPECT_EQ(doc.ComputeDesignFlows(), 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2017), T(2011)}));
    // The pipes were entered with flow 0, so this value was put there by the run before it
    // stopped.
    EXPECT_EQ(doc.m_tubes[0].flow, 1.25e25);
}

TEST_F(DesignFlowsTest, PassThroughNodes) {
    // 1-2-3-4 with a branch 3-5; node 2 carries two pipes, node 3 three.
    SetPipes({{1, 2, 10, 0}, {2, 3, 10, 0}, {3, 4, 10, 0}, {3, 5, 10, 0}, {5, 6, 10, 0}});
    // IsPassThroughNode depends on m_ends, so the ends must be found first.
    FindEnds();
    EXPECT_EQ(doc.IsPassThroughNode(1), 0); // the tank
    EXPECT_EQ(doc.IsPassThroughNode(2), 1);
    EXPECT_EQ(doc.IsPassThroughNode(3), 0); // three pipes
    EXPECT_EQ(doc.IsPassThroughNode(4), 0); // an end
    EXPECT_EQ(doc.IsPassThroughNode(5), 1);
    // Node 5 still joins just two pipes; its entry in m_ends alone turns the answer.
    doc.m_ends.push_back(5); // a constrained node is an end
    EXPECT_EQ(doc.IsPassThroughNode(5), 0);
}

struct SeriesCase {
    const char* name;
    std::vector<tagTube> pipes;
    std::vector<int32_t> constrained;
    // One entry per pipe in table order: the pass-through nodes between the pipe and the far end
    // of its series run.
    std::vector<int> steps; // multiples of 1e-9 each pipe gains
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesCorrectionTest : public CheckDocTest,
                             public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesCorrectionTest, FlowsInSeriesGrowTowardsTheTank) {
    const SeriesCase& c = GetParam();
    SetPipes(c.pipes);
    for (int32_t n : c.constrained)
        SetNode(n, 0, 1);
    // Comes after the constraints are set, because a constrained node must be among the ends to
    // break a series run.
    FindEnds();
    const std::vector<double> before = Flows(doc);
    ASSERT_EQ(doc.CorrectFlows(), 1);
    EXPECT_EQ(run.lines, std::vector<std::string>{T(2027)});
    for (size_t k = 0; k < before.size(); ++k) {
        const double step = c.steps[k] * 1e-9;
        // The magnitude grows and the sign stays: -0.006 with 2 steps becomes -0.006000002, and a
        // zero flow grows upwards. The comparison is exact, so the result must match adding the
        // whole step at once.
        EXPECT_EQ(doc.m_tubes[k].flow, before[k] >= 0 ? before[k] + step : before[k] - step)
            << "pipe " << k + 1;
    }
}

// In the plain chain nodes 2 and 3 are passed through, giving 2, 1, 0; constraining node 3 ends
// the first run there, giving 1, 0, 0. The names become part of the test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesCorrectionTest,
    ::testing::Values(SeriesCase{"Chain",
                                 {{1, 2, 10, 0.006}, {2, 3, 10, 0.005}, {3, 4, 10, 0.004}},
                                 {},
                                 {2, 1, 0}},
                      SeriesCase{"ChainEnteredBackwards",
                                 {{2, 1, 10, -0.006}, {3, 2, 10, -0.005}, {4, 3, 10, -0.004}},
                                 {},
                                 {2, 1, 0}},
                      SeriesCase{"ConstrainedMiddleNode",
                                 {{1, 2, 10, 0.006}, {2, 3, 10, 0.005}, {3, 4, 10, 0.004}},
                                 {3},
                                 {1, 0, 0}},
                      SeriesCase{"Branches",
                                 // 1-2-3, then 3-4-5 and 3-6: node 3 splits the runs
                                 {{1, 2, 10, 0.01},
                                  {2, 3, 10, 0.01},
                                  {3, 4, 10, 0.004},
                                  {4, 5, 10, 0.004},
                                  {3, 6, 10, 0.006}},
                                 {},
                                 {1, 0, 1, 0, 0}},
                      SeriesCase{"ZeroFlow", {{1, 2, 10, 0.0}, {2, 3, 10, 0.0}}, {}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFlowsTest, CorrectionAbort) {
    SetPipes({{1, 2, 10, 0.006}, {2, 3, 10, 0.005}});
    FindEnds();
    run.abortAfter = 0;
    EXPECT_EQ(doc.CorrectFlows(), 0);
    // The starting line stays, followed by the same abort line as in ComputeDesignFlows.
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2018), T(2011)}));
}

} // namespace
} // namespace qx::test
