// The commercial diameters each pipe may take, their ranking, and the whole check pipeline
// with what each failing step leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "engine/sizing/texts.h"
#include "except/except.h"
#include "tests/check/check_fixture.h"

namespace qx::test {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();

double Velocity(double q, double d) {
    return (std::fabs(q) * 4 / kPi) / (d * d);
}

std::vector<double> CandidateDiameters(const CQxDoc& doc, size_t pipe) {
    std::vector<double> out;
    for (int32_t v = doc.m_candidateStart[pipe]; v < doc.m_candidateStart[pipe + 1]; ++v)
        out.push_back(doc.m_candidates[static_cast<size_t>(v)].diameter);
    return out;
}

class CommercialDiametersTest : public CheckDocTest {
protected:
    // One pipe 1-2 carrying q.
    void OnePipe(double q) {
        SetPipes({{1, 2, 100, q}});
        FindEnds();
    }
};

TEST_F(CommercialDiametersTest, VelocityLimits) {
    struct Case {
        double minVelocity;
        std::vector<double> expected;
    };
    // Q = 10 l/s: 0.1 m runs at about 1.27 m/s, 0.15 m at about 0.57 m/s.
    for (const Case& c : {Case{0.5, {0.1, 0.15}}, Case{0.6, {0.1}}}) {
        OnePipe(0.010);
        doc.m_diameters = {{0.1, 20, c.minVelocity, 1.5, 0.0001},
                           {0.15, 30, c.minVelocity, 1.5, 0.0001}};
        ASSERT_EQ(doc.CheckCommercialDiameters(), 1);
        EXPECT_EQ(doc.m_candidateStart, (std::vector<int32_t>{0, int32_t(c.expected.size())}));
        EXPECT_EQ(CandidateDiameters(doc, 0), c.expected);
        EXPECT_EQ(run.lines, std::vector<std::string>{T(2028)});
        run.lines.clear();
    }
}

TEST_F(CommercialDiametersTest, LimitsAreInclusive) {
    const double q = 0.0123, d = 0.125;
    const double v = Velocity(q, d);
    struct Case {
        double minVelocity, maxVelocity;
        bool accepted;
    };
    for (const Case& c :
         {Case{v, 10, true}, Case{0, v, true}, Case{v, v, true},
          Case{std::nextafter(v, kInf), 10, false}, Case{0, std::nextafter(v, 0.0), false}}) {
        OnePipe(q);
        errors.lines.clear();
        doc.m_diameters = {{d, 20, c.minVelocity, c.maxVelocity, 0.0001}};
        EXPECT_EQ(doc.CheckCommercialDiameters(), c.accepted ? 1 : 0)
            << c.minVelocity << " " << c.maxVelocity;
        EXPECT_EQ(errors.lines.size(), c.accepted ? 0u : 1u);
    }
}

TEST_F(CommercialDiametersTest, UnitLossesAreTheDocumentsAndInCatalogueOrder) {
    OnePipe(0.02);
    doc.m_diameters = {{0.1, 20, 0, 5, 0.0001}, {0.2, 45, 0, 5, 0.0002}};
    ASSERT_EQ(doc.CheckCommercialDiameters(), 1);
    ASSERT_EQ(doc.m_candidates.size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
        EXPECT_EQ(doc.m_candidates[j].diameter, doc.m_diameters[j].diameter);
        EXPECT_EQ(doc.m_candidates[j].cost, doc.m_diameters[j].cost);
        EXPECT_EQ(doc.m_candidates[j].unitLoss, doc.UnitFrictionLoss(0.02, doc.m_diameters[j]));
    }
}

TEST_F(CommercialDiametersTest, NoFlowNeedsAZeroMinimumVelocity) {
    OnePipe(0);
    doc.m_diameters = {{0.1, 20, 0.1, 2, 0.0001}, {0.2, 45, 0, 2, 0.0001}};
    ASSERT_EQ(doc.CheckCommercialDiameters(), 1);
    ASSERT_EQ(doc.m_candidates.size(), 1u);
    EXPECT_EQ(doc.m_candidates[0].diameter, 0.2);
    EXPECT_EQ(doc.m_candidates[0].unitLoss, 0.0);
}

TEST_F(CommercialDiametersTest, EveryFailingPipeIsReportedThenOneProgressLine) {
    SetPipes({{1, 2, 100, 0.05}, {2, 3, 100, 0.01}, {2, 4, 100, 0.0004}});
    FindEnds();
    doc.m_diameters = {{0.1, 20, 0.5, 1.5, 0.0001}};
    EXPECT_EQ(doc.CheckCommercialDiameters(), 0);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{
                                "501: Σωλήνας 1 Παροχή 50.0 (l/s) Αποτυχία περιορισμού ταχύτητας",
                                "501: Σωλήνας 3 Παροχή 0.4 (l/s) Αποτυχία περιορισμού ταχύτητας"}));
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2019), T(2021)}));
    EXPECT_TRUE(doc.m_candidates.empty());
    EXPECT_TRUE(doc.m_candidateStart.empty());
}

TEST_F(CommercialDiametersTest, AbortDropsTheCandidates) {
    SetPipes({{1, 2, 100, 0.01}, {2, 3, 100, 0.01}});
    FindEnds();
    doc.m_diameters = {{0.1, 20, 0, 5, 0.0001}};
    run.abortAfter = 1;
    EXPECT_EQ(doc.CheckCommercialDiameters(), 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{T(2019), T(2011)}));
    EXPECT_TRUE(doc.m_candidates.empty());
    EXPECT_TRUE(doc.m_candidateStart.empty());
}

// The text the fault guard gives a division by zero.
std::string DivisionFaultText() {
    char text[512] = "";
    C87 guard(SetFaultTranslator(QxFaultTranslator));
    try {
        volatile double zero = 0;
        volatile double r = 1 / zero;
        (void)r;
        ThrowPendingFault();
    } catch (CExcept* e) {
        e->GetErrorMessage(text, sizeof text);
        e->Delete();
    }
    return Cp1253ToUtf8(text);
}

TEST_F(CommercialDiametersTest, AFaultInAUnitLossEndsTheCheck) {
    const std::string faultText = DivisionFaultText();
    ASSERT_FALSE(faultText.empty());
    // A zero diameter with an unbounded velocity limit reaches the unit loss.
    doc.m_nFlowMode = 1;
    SetPipes({{1, 2, 100, 0.01}, {2, 3, 100, 0.01}});
    FindEnds();
    doc.m_diameters = {{0.1, 20, 0, 5, 0.0001}, {0, 20, 0, kInf, 0.0001}};
    ASSERT_EQ(fegetexcept(), 0);
    EXPECT_EQ(doc.RunNetworkCheck(), 0);
    EXPECT_EQ(fegetexcept(), 0) << "the trap state is back";
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), faultText);
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), T(2019)), 1);
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_TRUE(doc.m_candidates.empty());
    EXPECT_TRUE(doc.m_candidateStart.empty());
    EXPECT_TRUE(doc.m_ends.empty());
    EXPECT_TRUE(doc.m_endPaths.empty());
}

TEST_F(CheckDocTest, RankingByDescendingCost) {
    struct Case {
        std::vector<double> costs;
        std::vector<double> rankedDiameters; // diameters tell equal costs apart
    };
    const double kDiameters[] = {0.1, 0.2, 0.3, 0.4}; // in list order
    for (const Case& c : {
             Case{{10, 25, 17}, {0.2, 0.3, 0.1}},
             // Equal costs: the selection keeps the first found ahead, but a swap may have
             // moved the first one behind the second before that.
             Case{{17, 10, 17, 25}, {0.4, 0.3, 0.1, 0.2}},
             Case{{25, 10, 25}, {0.1, 0.3, 0.2}},
             Case{{30}, {0.1}},
         }) {
        doc.m_candidates.clear();
        for (size_t i = 0; i < c.costs.size(); ++i)
            doc.m_candidates.push_back({kDiameters[i], c.costs[i], 0});
        // The same block twice, for two pipes.
        const std::vector<tagDiaCFloss> block = doc.m_candidates;
        doc.m_candidates.insert(doc.m_candidates.end(), block.begin(), block.end());
        const int32_t n = static_cast<int32_t>(c.costs.size());
        doc.m_candidateStart = {0, n, 2 * n};
        ASSERT_EQ(doc.RankCandidates(), 1);
        for (size_t pipe = 0; pipe < 2; ++pipe)
            EXPECT_EQ(CandidateDiameters(doc, pipe), c.rankedDiameters) << "pipe " << pipe;
    }
    EXPECT_EQ(run.lines.back(), T(2029));
}

// The whole check on a small network; the expected path codes, flows and candidates are
// those worked out by hand above in the steps' own tests.
class NetworkCheckTest : public CheckDocTest {
protected:
    void SetUp() override {
        SetPipes({{1, 2, 100, 0}, {2, 3, 80, 0}, {4, 2, 60, 0}});
        SetNode(2, 0.004);
        SetNode(3, 0.003);
        SetNode(4, 0.002);
        doc.m_diameters = {
            {0.05, 10, 0, 3, 0.0001}, {0.1, 25, 0, 3, 0.0001}, {0.15, 40, 0.3, 3, 0.0001}};
    }
};

TEST_F(NetworkCheckTest, Passes) {
    EXPECT_EQ(doc.RunNetworkCheck(), 1);
    EXPECT_EQ(run.lines, (std::vector<std::string>{
                             "Φυσικά πέρατα δικτύου 2", "Λογιστικά πέρατα δικτύου 2", T(2025),
                             T(2026), T(2027), T(2028), T(2029), T(IDS_SIMPLEX_VECTORS_OK)}));
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(doc.m_ends, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(doc.IsOnPath(3, 0) + doc.IsOnPath(3, 1) + doc.IsOnPath(3, 2), 2);
    EXPECT_EQ(doc.IsOnPath(4, 2), 1);
    // Node 2 splits the series runs: no pipe gains anything.
    EXPECT_DOUBLE_EQ(doc.m_tubes[0].flow, 0.009);
    EXPECT_DOUBLE_EQ(doc.m_tubes[1].flow, 0.003);
    EXPECT_DOUBLE_EQ(doc.m_tubes[2].flow, -0.002);
    // 9 l/s runs at 4.6 m/s in 0.05 m and at 0.51 m/s in 0.15 m; 3 and 2 l/s run below
    // 0.3 m/s in 0.15 m.
    EXPECT_EQ(CandidateDiameters(doc, 0), (std::vector<double>{0.15, 0.1}));
    EXPECT_EQ(CandidateDiameters(doc, 1), (std::vector<double>{0.1, 0.05}));
    EXPECT_EQ(CandidateDiameters(doc, 2), (std::vector<double>{0.1, 0.05}));
    EXPECT_EQ(doc.m_rhs.size(), 5u);
}

TEST_F(NetworkCheckTest, ProbabilisticFlowsAreTheEnteredOnes) {
    doc.m_nFlowMode = 1;
    doc.m_tubes[0].flow = 0.02;
    doc.m_tubes[1].flow = 0.005;
    doc.m_tubes[2].flow = 0.004; // as entered, positive whatever the direction
    EXPECT_EQ(doc.RunNetworkCheck(), 1);
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), T(2026)), 0);
    EXPECT_EQ(doc.m_tubes[0].flow, 0.02);
    EXPECT_EQ(doc.m_tubes[1].flow, 0.005);
    EXPECT_EQ(doc.m_tubes[2].flow, 0.004);
}

TEST_F(NetworkCheckTest, AVelocityFailureDropsEndsAndPathCodesButKeepsTheFlows) {
    doc.m_diameters = {{0.5, 10, 1, 3, 0.0001}};
    EXPECT_EQ(doc.RunNetworkCheck(), 0);
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_EQ(run.lines.back(), T(2021));
    EXPECT_TRUE(doc.m_ends.empty());
    EXPECT_TRUE(doc.m_endPaths.empty());
    EXPECT_DOUBLE_EQ(doc.m_tubes[0].flow, 0.009);
}

TEST_F(NetworkCheckTest, AnAbortWhileRankingDropsTheCandidates) {
    // The ranking polls last, once per pipe: count the polls of a whole run, then abort at
    // the last one.
    run.abortAfter = 1 << 30; // counts the polls, never aborts
    ASSERT_EQ(doc.RunNetworkCheck(), 1);
    const int polls = run.polls;
    run.lines.clear();
    run.polls = 0;
    run.abortAfter = polls - 1;
    EXPECT_EQ(doc.RunNetworkCheck(), 0);
    EXPECT_EQ(run.lines.end()[-2], T(2023));
    EXPECT_EQ(run.lines.back(), T(2011));
    EXPECT_TRUE(doc.m_ends.empty());
    EXPECT_TRUE(doc.m_endPaths.empty());
    EXPECT_TRUE(doc.m_candidates.empty());
    EXPECT_TRUE(doc.m_candidateStart.empty());
}

TEST_F(NetworkCheckTest, AnAbortWhileCodingPathsDropsTheEnds) {
    ASSERT_EQ(doc.RunNetworkCheck(), 1);
    run.lines.clear();
    run.polls = 0;
    // Finding the ends polls once per pipe and once per node after the tank.
    run.abortAfter = 3 + 3;
    EXPECT_EQ(doc.RunNetworkCheck(), 0);
    EXPECT_EQ(run.lines.end()[-2], T(2016));
    EXPECT_EQ(run.lines.back(), T(2011));
    EXPECT_TRUE(doc.m_ends.empty());
    EXPECT_TRUE(doc.m_endPaths.empty());
}

} // namespace
} // namespace qx::test
