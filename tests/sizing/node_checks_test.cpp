// Grade-line levels at the nodes and the check of the nodes the programme does not constrain.
#include <gtest/gtest.h>

#include "tests/sizing/sizing_fixture.h"

namespace qx::test {
namespace {

// The user of the intermediate-node question: ticks every node or none, answers OK or Cancel.
class CheckNodesUi : public TestUi {
public:
    // The nodes are copied into offered before the ticks are written, so a test sees them as the
    // engine passed them. The ticks go back through the same array, and the return value is the
    // user's answer, 1 for OK and 0 for Cancel.
    int UserCheckNodes(int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                       const StudyNames&) override {
        asked = probabilistic;
        offered.assign(nodes, nodes + count);
        for (int32_t i = 0; i < count; ++i)
            nodes[i].ticked = tick ? 1 : 0;
        return answer;
    }
    bool tick = false;
    int answer = 0;
    // Starts at -1, so a question never asked can be told from one asked in the cumulative mode,
    // which passes 0.
    int32_t asked = -1;
    std::vector<tagCheckNode> offered;
};

// 1-2 and 2-5 of 100 m with unit loss 0.01, then 5-3 and 5-4 of 50 m with 0.004: nodes 2
// and 5 lie between the tank and the ends 3 and 4. Tank at 100 m: heads 99, 98, 97.8.
struct TwoMiddleNodes : TestStudy {
    // Installs, sizes and computes the heads in one go, so a test starts right before the check.
    // The two minimum pressures decide which middle nodes offend: the default 60 leaves node 5, at
    // 98 m, far from the limit.
    explicit TwoMiddleNodes(double minPressure2, double minPressure5 = 60) {
        doc.SetStudyUi(&checkUi);
        // The last pipe is written from its far end, 4 to 5, so the flow direction has to come
        // from the tank and not from the order of the two numbers. Each node gives its number,
        // minimum pressure and ground level.
        installed = InstallNetwork(
            doc,
            {{1, 2, 100, {{45, 0.01}}},
             {2, 5, 100, {{45, 0.01}}},
             {5, 3, 50, {{30, 0.004}}},
             {4, 5, 50, {{30, 0.004}}}},
            {{2, minPressure2, 70}, {3, 60, 65}, {4, 60, 66}, {5, minPressure5, 68}});
        doc.m_pProcessDlg = &run;
        // The chain stops at the first failure and leaves solved false, which each test asserts
        // first. The lines of this set-up are then dropped, so run.lines holds just what the
        // test's own calls report.
        solved = installed && Solve(doc, 100) && doc.ComputeNodeHeads(100, -1, -1);
        run.lines.clear();
    }
    // Members of this struct are destroyed before the inherited doc, so the doc must let go of run
    // first.
    ~TwoMiddleNodes() { doc.m_pProcessDlg = nullptr; }
    CheckNodesUi checkUi;
    RecordingRun run;
    bool installed = false, solved = false;
};

// Each expected head is the head upstream less unit loss times length. The static head ignores
// losses: tank elevation less ground level, 100 - 70 = 30 at node 2 and 100 - 66 = 34 at node 4.
TEST(NodeHeads, FollowTheGradeLineFromTheTank) {
    TwoMiddleNodes s(50);
    ASSERT_TRUE(s.solved);
    EXPECT_DOUBLE_EQ(s.doc.m_nodes[2].computedHead, 100 - 0.01 * 100);
    EXPECT_DOUBLE_EQ(s.doc.m_nodes[5].computedHead, 99 - 0.01 * 100);
    EXPECT_DOUBLE_EQ(s.doc.m_nodes[3].computedHead, 98 - 0.004 * 50);
    EXPECT_DOUBLE_EQ(s.doc.m_nodes[4].computedHead, 98 - 0.004 * 50);
    EXPECT_DOUBLE_EQ(s.doc.m_nodes[2].staticHead, 30);
    EXPECT_DOUBLE_EQ(s.doc.m_nodes[4].staticHead, 34);
}

// With -1 for both texts the step reports under its default wording; 2059 and 2060 select the
// wording of a recomputation.
TEST(NodeHeads, ProgressLinesTakeTheGivenTexts) {
    TwoMiddleNodes s(50);
    ASSERT_TRUE(s.solved);
    ASSERT_EQ(s.doc.ComputeNodeHeads(100, -1, -1), 1);
    ASSERT_EQ(s.doc.ComputeNodeHeads(100, 2059, 2060), 1);
    EXPECT_EQ(s.run.lines, (std::vector<std::string>{"Υπολογισμός πιεζομέτρων κόμβων OK",
                                                     "Επανυπολογισμός πιεζομέτρων κόμβων OK"}));
}

// A negative shortfall is head to spare.
struct ThresholdCase {
    const char* name;
    double shortfall; // minimum pressure above the computed head, m
    bool offends;
};

class IntermediateThreshold : public ::testing::TestWithParam<ThresholdCase> {};

// Node 2 stands at 99 m, so a shortfall of 0.06 asks for 99.06. Node 5 keeps its low minimum,
// hence one node offered at most. The check returns 1 even when a node offends, because the
// default answer is Cancel. The cases bracket the limit at 4 and 6 cm; exactly 5 cm is left open.
TEST_P(IntermediateThreshold, ANodeOffendsOnlyMoreThanFiveCentimetresShort) {
    TwoMiddleNodes s(99 + GetParam().shortfall);
    ASSERT_TRUE(s.solved);
    EXPECT_EQ(s.doc.CheckIntermediateNodes(), 1);
    EXPECT_EQ(s.checkUi.offered.size(), GetParam().offends ? 1u : 0u);
    EXPECT_EQ(s.run.lines, std::vector<std::string>{"Ελεγχος ενδιαμέσων κόμβων OK"});
}

// The lambda makes each case's name part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, IntermediateThreshold,
                         ::testing::Values(ThresholdCase{"Above", -0.5, false},
                                           ThresholdCase{"Exactly", 0, false},
                                           ThresholdCase{"FourCentimetresShort", 0.04, false},
                                           ThresholdCase{"SixCentimetresShort", 0.06, true}),
                         [](const auto& info) { return info.param.name; });

// Both middle nodes are half a metre short, 99 against 99.5 and 98 against 98.5. OK with ticks
// turns them into constraints, and the 0 returned stops the run, since the sizing just made did
// not take them into account.
TEST(IntermediateNodes, TickedNodesBecomeConstraintsAndEndTheRun) {
    TwoMiddleNodes s(99.5, 98.5);
    ASSERT_TRUE(s.solved);
    s.checkUi.tick = true;
    s.checkUi.answer = 1;
    // Cleared first, so the flag found set at the end can only come from the check.
    s.doc.SetModifiedFlag(false);
    EXPECT_EQ(s.doc.CheckIntermediateNodes(), 0);
    ASSERT_EQ(s.checkUi.offered.size(), 2u);
    EXPECT_EQ(s.checkUi.asked, 0);
    // Rows of the node table: the nodes other than the tank by ascending number.
    EXPECT_EQ(s.checkUi.offered[0].row, 1);
    EXPECT_EQ(s.checkUi.offered[0].node, 2);
    EXPECT_DOUBLE_EQ(s.checkUi.offered[0].computedHead, 99);
    EXPECT_DOUBLE_EQ(s.checkUi.offered[0].requiredHead, 99.5);
    EXPECT_DOUBLE_EQ(s.checkUi.offered[0].groundLevel, 70);
    // The tank, node 1, has no row, so nodes 2, 3, 4 and 5 take rows 1 to 4.
    EXPECT_EQ(s.checkUi.offered[1].row, 4);
    EXPECT_EQ(s.checkUi.offered[1].node, 5);
    EXPECT_EQ(s.errors.lines,
              (std::vector<std::string>{
                  "601: Κόμβος 2 Υπολογισμένο 99.00 Απαιτούμενο 99.50 Εδαφος 70.00",
                  "601: Κόμβος 5 Υπολογισμένο 98.00 Απαιτούμενο 98.50 Εδαφος 68.00"}));
    // On this path the step's line keeps its " ..." and the count of rejected nodes follows it,
    // instead of the OK line.
    EXPECT_EQ(s.run.lines, (std::vector<std::string>{"Ελεγχος ενδιαμέσων κόμβων ...",
                                                     "Απορρίφθηκαν 2 ενδιάμεσοι κόμβοι"}));
    EXPECT_EQ(s.doc.m_nodes[2].constraint, 1);
    EXPECT_EQ(s.doc.m_nodes[5].constraint, 1);
    EXPECT_EQ(s.doc.m_nodes[3].constraint, 0);
    EXPECT_EQ(s.doc.m_bDataOK, 0);
    EXPECT_TRUE(s.doc.IsModified());
}

// Nothing is ticked in either round, so OK has the same effect as Cancel: the nodes are offered,
// but no error is listed, no flag is set and the study stays unmodified.
TEST(IntermediateNodes, CancelledOrUntickedLetTheRunGoOn) {
    for (const int answer : {0, 1}) {
        TwoMiddleNodes s(99.5, 98.5);
        ASSERT_TRUE(s.solved);
        s.checkUi.answer = answer;
        s.doc.SetModifiedFlag(false);
        EXPECT_EQ(s.doc.CheckIntermediateNodes(), 1);
        EXPECT_EQ(s.checkUi.offered.size(), 2u);
        EXPECT_TRUE(s.errors.lines.empty());
        EXPECT_EQ(s.run.lines, std::vector<std::string>{"Ελεγχος ενδιαμέσων κόμβων OK"});
        EXPECT_EQ(s.doc.m_nodes[2].constraint, 0);
        EXPECT_EQ(s.doc.m_bDataOK, 1);
        EXPECT_FALSE(s.doc.IsModified());
    }
}

// Node 2 is 0.5 m short, so there is a question to ask; without a user interface the run goes on
// and the node stays unconstrained.
TEST(IntermediateNodes, NobodyToAskIsACancel) {
    TwoMiddleNodes s(99.5);
    ASSERT_TRUE(s.solved);
    s.doc.SetStudyUi(nullptr);
    EXPECT_EQ(s.doc.CheckIntermediateNodes(), 1);
    EXPECT_EQ(s.doc.m_nodes[2].constraint, 0);
}

} // namespace
} // namespace qx::test
