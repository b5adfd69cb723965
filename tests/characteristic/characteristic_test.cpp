#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "bench/lp_reference.h"
#include "support/support.h"
#include "tests/characteristic/characteristic_fixture.h"
#include "text/c_locale.h"
#include "tools/study_generator.h"

namespace {

using namespace qx;
using namespace qx::test;

tagNode Node(double minPressure) {
    return tagNode{0, minPressure, 0, 0, 0, 0};
}

void ExpectRelativelyEqual(double actual, double expected, const std::string& what) {
    EXPECT_LE(std::fabs(actual - expected), 1e-9 * std::max(1.0, std::fabs(expected)))
        << what << ": " << FormatC("%.17g", actual) << " against " << FormatC("%.17g", expected);
}

// The one-pipe network: 100 m from the tank to node 2 (minimum pressure 0), candidates
// (45, 0.001), (30, 0.004), (19, 0.01).
void OnePipe(CharacteristicDoc& d) {
    d.SetNetwork({{1, 2, 100, 0.01}}, {{2, Node(0)}}, {{{45, 0.001}, {30, 0.004}, {19, 0.01}}});
}

// Two candidates whose cheaper one already fits at the lowest tank elevation.
void NeverBinding(CharacteristicDoc& d) {
    d.SetNetwork({{1, 2, 100, 0.01}}, {{2, Node(0)}}, {{{45, 0.001}, {19, 0.0015}}});
}

TEST(Characteristic, OnePipeBreakpointsAndRelease) {
    CharacteristicDoc d;
    OnePipe(d);
    const double z0 = d.doc.MinimumTankElevation();
    EXPECT_NEAR(z0, 0.2, 1e-12);
    ASSERT_EQ(d.RunCharacteristic(z0), 1) << ::testing::PrintToString(d.Run().lines);
    const std::vector<tagHarEpik> expected = {{0.2, 4000, 0}, {0.4, 3000, 0}, {1.0, 1900, 0}};
    ASSERT_EQ(d.doc.m_characteristic.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(d.doc.m_characteristic[i].elevation, expected[i].elevation, 1e-9) << i;
        EXPECT_NEAR(d.doc.m_characteristic[i].cost, expected[i].cost, 1e-7) << i;
        EXPECT_EQ(d.doc.m_characteristic[i].presentWorthCost, 0) << i;
    }
    EXPECT_EQ(d.doc.m_nPairs, 0);

    // The log: the run's own lines around the Simplex and the report; the point line is
    // replaced by every later point.
    const std::vector<std::string>& lines = d.Run().lines;
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "Υπολογισμός χαρακτηριστικής δικτύου ...");
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Υψόμετρο δεξαμενής 1.000 m Κόστος 1,900 Euro",
                                              "Εκτύπωση αποτελεσμάτων OK",
                                              "Υπολογισμός χαρακτηριστικής δικτύου OK"}));
    EXPECT_TRUE(d.errors.lines.empty());

    // The report in the results file and the graphs.
    // The report in the results file (money as Commas gives it: 3999.99... is "3,999")
    // and the graphs.
    const std::string report = ReadBytes(d.doc.m_strResultsFile);
    for (const tagHarEpik& p : d.doc.m_characteristic)
        EXPECT_NE(report.find(FormatC("\r\n     %15.3f%20s", p.elevation, Commas(p.cost))),
                  std::string::npos)
            << report;
    EXPECT_TRUE(d.graphs.drawn);
    EXPECT_FALSE(d.graphs.withPresentWorth);
    EXPECT_EQ(d.graphs.points.size(), 3u);
    // Without economic data the sizing command proposes the lowest elevation.
    EXPECT_EQ(d.doc.DefaultTankElevation(), d.doc.MinimumTankElevation());
}

// A pipe without flow loses no head with any of its candidates. On the path of the binding
// end it is offered no place at a breakpoint (its ratio would divide by zero) and simply
// stays with its cheapest candidate.
TEST(Characteristic, PipeWithoutFlowOnTheBindingPath) {
    CharacteristicDoc d;
    d.SetNetwork({{1, 2, 100, 0.01}, {2, 3, 100, 0}}, {{2, Node(0)}, {3, Node(0)}},
                 {{{45, 0.001}, {30, 0.004}, {19, 0.01}}, {{20, 0}, {10, 0}}});
    ASSERT_EQ(d.RunCharacteristic(d.doc.MinimumTankElevation()), 1)
        << ::testing::PrintToString(d.errors.lines);
    const std::vector<tagHarEpik> expected = {{0.2, 5000, 0}, {0.4, 4000, 0}, {1.0, 2900, 0}};
    ASSERT_EQ(d.doc.m_characteristic.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(d.doc.m_characteristic[i].elevation, expected[i].elevation, 1e-9) << i;
        EXPECT_NEAR(d.doc.m_characteristic[i].cost, expected[i].cost, 1e-7) << i;
    }
}

TEST(Characteristic, NetworkNeverBindingHasOnePointAtTheStartRoundedToMillimetres) {
    const struct {
        double start;
        double recorded;
        const char* line;
    } cases[] = {
        {0.2, 0.2, "Υψόμετρο δεξαμενής 0.200 m Κόστος 1,900 Euro"},
        {123.45678, 123.457, "Υψόμετρο δεξαμενής 123.457 m Κόστος 1,900 Euro"},
        {50.0004999, 50.0, "Υψόμετρο δεξαμενής 50.000 m Κόστος 1,900 Euro"},
    };
    for (const auto& c : cases) {
        CharacteristicDoc d;
        NeverBinding(d);
        ASSERT_EQ(d.RunCharacteristic(c.start), 1);
        ASSERT_EQ(d.doc.m_characteristic.size(), 1u) << c.start;
        EXPECT_EQ(d.doc.m_characteristic[0].elevation, c.recorded);
        EXPECT_NEAR(d.doc.m_characteristic[0].cost, 1900, 1e-9);
        EXPECT_NE(std::find(d.Run().lines.begin(), d.Run().lines.end(), c.line),
                  d.Run().lines.end())
            << ::testing::PrintToString(d.Run().lines);
    }
}

// The three steps of one breakpoint on the design the engine makes at a tank elevation of
// 10 m. Pipes 1-2, 2-4, 2-5 and 1-3, 100 m each, (19, 0.01) the cheapest candidate of each:
// end 4, 1.76 m below the tank, needs 0.24 m of head more than the cheapest pipes leave it,
// and pipe 1-2 gives it at the lower cost per metre of head: 40 m of (30, 0.004), 60 m of
// (19, 0.01), split for end 4. Ends 5 and 3 are free, 0.7 and 1.3 m to spare.
class BreakpointSteps : public ::testing::Test {
protected:
    // secondPipe: the candidates of pipe 2-4; level4: the minimum pressure of end 4.
    void SizeAtTen(const std::vector<Choice>& secondPipe, double level4) {
        const std::vector<Choice> three = {{45, 0.001}, {30, 0.004}, {19, 0.01}};
        d.SetNetwork({{1, 2, 100, 0.01}, {2, 4, 100, 0.01}, {2, 5, 100, 0.01}, {1, 3, 100, 0.01}},
                     {{2, Node(0)}, {3, Node(7.7)}, {4, Node(level4)}, {5, Node(7.54)}},
                     {three, secondPipe, three, three});
        CQxDoc& doc = d.doc;
        const auto end = [&](int32_t node) {
            return static_cast<int32_t>(std::find(doc.m_ends.begin(), doc.m_ends.end(), node) -
                                        doc.m_ends.begin());
        };
        e4 = end(4), e5 = end(5), e3 = end(3);
        ASSERT_EQ(doc.m_ends.size(), 3u);
        ASSERT_EQ(doc.OptimalSizing(10), 1);
        ASSERT_EQ(doc.m_nPairs, 1);
        ASSERT_EQ(doc.m_pairPipes[0], 0);
        ASSERT_EQ(doc.m_pairEnds[0], e4);
        EXPECT_NEAR(doc.m_basicValues[static_cast<size_t>(4 + e5)], 0.7, 1e-12);
        EXPECT_NEAR(doc.m_basicValues[static_cast<size_t>(4 + e3)], 1.3, 1e-12);
    }

    CharacteristicDoc d;
    int32_t e4 = 0, e5 = 0, e3 = 0;
};

TEST_F(BreakpointSteps, SegmentUsedUpAndEndReleased) {
    // Pipe 2-4 would give end 4 its head at a higher cost per metre: 12 Euro for 0.006 m.
    SizeAtTen({{45, 0.001}, {31, 0.004}, {19, 0.01}}, 8.24);
    CQxDoc& doc = d.doc;
    doc.NextElevationStep();
    // The pipe row holds the smaller unit loss; its 40 m last 0.006 * 40 m of head.
    EXPECT_EQ(doc.m_basis[0], 1);
    EXPECT_NEAR(doc.m_basicValues[0], 40, 1e-9);
    EXPECT_EQ(doc.m_basis[static_cast<size_t>(4 + e4)], 2);
    EXPECT_NEAR(doc.m_dElevationStep, 0.24, 1e-12);
    EXPECT_EQ(doc.m_nBreakRow, 0);
    EXPECT_EQ(doc.m_nBreakPair, 0);

    const double spare5 = doc.m_basicValues[static_cast<size_t>(4 + e5)];
    doc.ApplyElevationStep();
    EXPECT_EQ(doc.m_basicValues[0], 0);
    EXPECT_NEAR(doc.m_basicValues[static_cast<size_t>(4 + e4)], 100, 1e-9);
    EXPECT_EQ(doc.m_basicValues[static_cast<size_t>(4 + e5)], spare5); // below the split pipe
    EXPECT_NEAR(doc.m_basicValues[static_cast<size_t>(4 + e3)], 1.54, 1e-12);

    // Pipe 2-4 already has its cheapest candidate: nothing enters, end 4 is released.
    doc.BreakpointPivot();
    EXPECT_EQ(doc.m_nPairs, 0);
    EXPECT_EQ(doc.m_basis[0], 2);
    EXPECT_EQ(doc.m_basicValues[0], 100);
    EXPECT_EQ(doc.m_basis[static_cast<size_t>(4 + e4)],
              static_cast<int32_t>(doc.m_candidates.size()) + e4);
    EXPECT_EQ(doc.m_basicValues[static_cast<size_t>(4 + e4)], 0);
    EXPECT_NEAR(doc.NetworkCost(), 4 * 1900, 1e-9);
}

TEST_F(BreakpointSteps, SegmentUsedUpAndAnotherCandidateTakesItsPlace) {
    // Pipe 2-4 gives head at the lower cost, 10 Euro for 0.006 m: end 4, 1.16 m below the
    // tank, takes it whole as (29, 0.004), and 40 m of pipe 1-2 besides; pipe 2-4 may still
    // go down to (19, 0.01).
    SizeAtTen({{29, 0.004}, {19, 0.01}}, 8.84);
    CQxDoc& doc = d.doc;
    const int32_t cheaper = doc.m_candidateStart[1] + 1;
    ASSERT_EQ(doc.m_basis[1], cheaper - 1);
    doc.NextElevationStep();
    doc.ApplyElevationStep();
    doc.BreakpointPivot();
    // End 4 stays binding, now with pipe 2-4 split: its row keeps (29, 0.004) for the whole
    // pipe, the end row holds (19, 0.01) at 0 m; pipe 1-2 is wholly (19, 0.01).
    EXPECT_EQ(doc.m_nPairs, 1);
    EXPECT_EQ(doc.m_pairPipes[0], 1);
    EXPECT_EQ(doc.m_pairEnds[0], e4);
    EXPECT_EQ(doc.m_basis[0], 2);
    EXPECT_EQ(doc.m_basicValues[0], 100);
    EXPECT_EQ(doc.m_basis[1], cheaper - 1);
    EXPECT_EQ(doc.m_basis[static_cast<size_t>(4 + e4)], cheaper);
    EXPECT_EQ(doc.m_basicValues[static_cast<size_t>(4 + e4)], 0);
    EXPECT_NEAR(doc.NetworkCost(), 1900 + 2900 + 1900 + 1900, 1e-9);
}

TEST(PresentWorth, PumpingStationTermAlone) {
    CQxDoc doc;
    doc.m_economic = {50, 0, 1, 0, 0, 0, 6000, 10, 1, 0.8, 0.8, 0.07, 8000, 800};
    for (double networkCost : {0.0, 12345.0, 1e7}) {
        doc.m_dCost = networkCost;
        EXPECT_DOUBLE_EQ(doc.PresentWorthCost(75, 100), 1437.5) << networkCost;
    }
}

TEST(PresentWorth, EveryTermWithItsFactor) {
    // Defaults: factors 1.1 (network), 2.1 (station), 2.3 (energy); suction 10 m, station
    // loss 10 m, structural part 6000, A = 10, beta = 1, efficiencies 0.9 and 0.8, 0.07
    // Euro/kWh, 8000 m3 per stremma on 800 stremmata. At z = 110 and Q = 20 l/s the pumping
    // head is 110 m and the installed power 110 * 20 * 1.15 / 75 / 0.9 = 37.48148... HP:
    //   station  10 * 37.48148148148148 * 2.1                  =     787.1111111111111
    //   network  (50000 + 6000) * 1.1                          =   61600
    //   energy   800 * 8000 * 0.07 * 110 / 367 / 0.8 * 2.3     =  386049.0463215259
    CQxDoc doc;
    doc.m_dCost = 50000;
    EXPECT_NEAR(doc.PresentWorthCost(20, 110), 787.1111111111111 + 61600 + 386049.0463215259, 1e-8);
    // beta = 0.5: the equipment grows with the square root of the power.
    doc.m_economic[8] = 0.5;
    EXPECT_NEAR(doc.PresentWorthCost(20, 110),
                10 * std::sqrt(37.48148148148148) * 2.1 + 61600 + 386049.0463215259, 1e-8);
}

TEST(PresentWorth, TankOutflowIsWhatLeavesTheTank) {
    CQxDoc doc;
    doc.m_tubes = {{1, 2, 10, 0.012}, {3, 1, 10, -0.004}, {2, 4, 10, 0.005}, {5, 2, 10, 0.001}};
    EXPECT_NEAR(doc.TankOutflow(), 16.0, 1e-12);
}

TEST(Characteristic, PresentWorthAtEveryPointAndLifeOfWorksLeftOut) {
    std::vector<std::vector<tagHarEpik>> runs;
    for (double life : {50.0, 5.0}) {
        CharacteristicDoc d;
        OnePipe(d);
        d.doc.m_bEconomic = 1;
        d.doc.m_economic[0] = life;
        d.doc.m_economic[4] = -50; // suction well below the tank
        ASSERT_EQ(d.RunCharacteristic(d.doc.MinimumTankElevation()), 1);
        const double q = d.doc.TankOutflow();
        ASSERT_NEAR(q, 10.0, 1e-12);
        for (const tagHarEpik& p : d.doc.m_characteristic) {
            d.doc.m_dCost = p.cost;
            EXPECT_DOUBLE_EQ(p.presentWorthCost, d.doc.PresentWorthCost(q, p.elevation));
        }
        EXPECT_TRUE(d.graphs.withPresentWorth);
        // The sizing command proposes the first point of least present-worth cost.
        const auto least =
            std::min_element(d.doc.m_characteristic.begin(), d.doc.m_characteristic.end(),
                             [](const tagHarEpik& a, const tagHarEpik& b) {
                                 return a.presentWorthCost < b.presentWorthCost;
                             });
        EXPECT_EQ(d.doc.DefaultTankElevation(), least->elevation);
        runs.push_back(d.doc.m_characteristic);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i)
        EXPECT_EQ(runs[0][i].presentWorthCost, runs[1][i].presentWorthCost);
}

TEST(Characteristic, AbortInTheSweepClearsThePoints) {
    CharacteristicDoc d;
    OnePipe(d);
    d.Run().abortWhen = [](const std::vector<std::string>& lines) {
        return !lines.empty() && lines.back().starts_with("Υψόμετρο δεξαμενής");
    };
    d.doc.m_pProcessDlg = &d.ui.run;
    EXPECT_EQ(d.doc.RunCharacteristic(d.doc.MinimumTankElevation()), 0);
    EXPECT_EQ(d.Run().lines.back(), "Διακοπή υπολογισμού");
    EXPECT_TRUE(d.doc.m_characteristic.empty());
    EXPECT_FALSE(d.graphs.drawn);
    EXPECT_TRUE(d.errors.lines.empty());
}

TEST(Characteristic, FloatingPointFaultEndsTheRunWithError701) {
    CharacteristicDoc d;
    OnePipe(d);
    d.doc.m_bEconomic = 1;
    d.doc.m_economic[9] = 0; // pump efficiency 0: the installed power divides by zero
    EXPECT_EQ(d.RunCharacteristic(d.doc.MinimumTankElevation()), 0);
    ASSERT_EQ(d.errors.lines.size(), 1u);
    EXPECT_TRUE(d.errors.lines[0].starts_with("701: ")) << d.errors.lines[0];
    EXPECT_EQ(d.errors.lines[0].substr(5), d.Run().lines.back());
    EXPECT_TRUE(d.doc.m_characteristic.empty());
    EXPECT_FALSE(d.graphs.drawn);
    // The guard is gone: the same division now quietly gives infinity.
    volatile double zero = 0;
    EXPECT_TRUE(std::isinf(1 / zero));
}

TEST(Characteristic, ResultsFileThatCannotBeWrittenFailsTheRun) {
    CharacteristicDoc d;
    OnePipe(d);
    const std::string kept = d.doc.m_strResultsFile;
    d.doc.m_strResultsFile = "/nonexistent-folder/results";
    EXPECT_EQ(d.RunCharacteristic(d.doc.MinimumTankElevation()), 0);
    EXPECT_TRUE(d.doc.m_characteristic.empty());
    EXPECT_FALSE(d.graphs.drawn);
    d.doc.m_strResultsFile = kept;
}

// What every characteristic must satisfy, against a fresh Simplex (and CLP) at every point.
void CheckSweep(CharacteristicDoc& d, const std::string& name) {
    const double z0 = d.doc.MinimumTankElevation();
    ASSERT_EQ(d.RunCharacteristic(z0), 1) << name;
    EXPECT_EQ(d.doc.m_nPairs, 0) << name << ": the last point has no binding end";
    const std::vector<tagHarEpik> points = d.doc.m_characteristic;
    ASSERT_FALSE(points.empty()) << name;
    EXPECT_EQ(points[0].elevation, StrtodC(FormatC("%.3f", z0).c_str(), nullptr)) << name;
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_GE(points[i].elevation - points[i - 1].elevation, 0.001) << name << " point " << i;
        EXPECT_LE(points[i].cost, points[i - 1].cost) << name << " point " << i;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string what = name + " point " + std::to_string(i);
        ExpectRelativelyEqual(points[i].cost, d.FreshSimplexCost(points[i].elevation),
                              what + ", fresh Simplex");
        const bench::LpSolution clp = bench::LpReference(d.doc).Solve(points[i].elevation);
        EXPECT_TRUE(clp.optimal) << what;
        ExpectRelativelyEqual(points[i].cost, clp.cost, what + ", CLP");
    }
    // Above the last point a higher tank saves nothing.
    ExpectRelativelyEqual(d.FreshSimplexCost(points.back().elevation + 10), points.back().cost,
                          name + ", 10 m above the last point");
}

// Random trees with random candidate lists: costs fall and unit losses rise down each list.
TEST(Characteristic, RandomTreesAgreeWithFreshSolves) {
    std::mt19937 rng(20261215);
    for (int n = 0; n < 20; ++n) {
        const int pipes = 1 + static_cast<int>(rng() % 25);
        std::vector<tagTube> tubes;
        MNodes nodes;
        std::vector<std::vector<Choice>> candidates;
        std::uniform_real_distribution<double> unit(0, 1);
        for (int k = 2; k <= pipes + 1; ++k) {
            const int parent = 1 + static_cast<int>(rng() % static_cast<unsigned>(k - 1));
            tubes.push_back({parent, k, 20 + 300 * unit(rng), 0.01});
            nodes[k] = Node(20 * unit(rng) - 5);
            nodes[k].constraint = unit(rng) < 0.15 ? 1 : 0;
            std::vector<Choice> list;
            const int count = 1 + static_cast<int>(rng() % 5);
            double cost = 40 + 40 * unit(rng), loss = 0.0005 + 0.002 * unit(rng);
            for (int c = 0; c < count; ++c) {
                list.push_back({cost, loss});
                cost *= 0.5 + 0.4 * unit(rng);
                loss *= 1.5 + 3 * unit(rng);
            }
            candidates.push_back(list);
        }
        CharacteristicDoc d;
        d.SetNetwork(tubes, nodes, candidates);
        CheckSweep(d, "random tree " + std::to_string(n));
    }
}

// Generated studies checked as the program checks them, in both flow modes.
TEST(Characteristic, GeneratedStudiesAgreeWithFreshSolves) {
    const struct {
        int pipes;
        bool probabilistic;
        uint32_t seed;
        bool hard = false; // many candidates per pipe: long curves with many bends
        bool tied = false; // dead ends without demand, equal flows in series, ticked nodes
    } cases[] = {{12, false, 1},
                 {40, false, 2},
                 {90, false, 3},
                 {150, false, 4},
                 {12, true, 5},
                 {40, true, 6},
                 {90, true, 7},
                 {150, true, 8},
                 {60, false, 9, true},
                 {60, true, 10, true},
                 {70, false, 11, true, true},
                 {70, true, 12, true, true},
                 {45, false, 13, false, true}};
    for (const auto& c : cases) {
        CharacteristicDoc d;
        tools::StudyOptions options;
        options.pipes = c.pipes;
        options.probabilistic = c.probabilistic;
        options.seed = c.seed;
        options.hard = c.hard;
        options.constrained = 0.0;
        if (c.tied) {
            options.deadEnds = 6;
            options.ties = true;
            options.tickShortNodes = true;
        }
        tools::FillStudy(d.doc, options);
        ReadAndCheck(d.doc);
        const std::string name = FormatC("%d pipes %s seed %u%s%s", c.pipes,
                                         c.probabilistic ? "probabilistic" : "cumulative", c.seed,
                                         c.hard ? " hard" : "", c.tied ? " tied" : "");
        ASSERT_TRUE(d.doc.m_bDataOK) << name << ::testing::PrintToString(d.errors.lines);
        CheckSweep(d, name);
    }
}

} // namespace

namespace qx::test {
namespace {

// The cost on the polyline through points at elevation z (z within their range).
double OnPolyline(const std::vector<tagHarEpik>& points, double z) {
    for (size_t i = 1; i < points.size(); ++i)
        if (z <= points[i].elevation) {
            const tagHarEpik& a = points[i - 1];
            const tagHarEpik& b = points[i];
            return a.cost + (b.cost - a.cost) * (z - a.elevation) / (b.elevation - a.elevation);
        }
    return points.back().cost;
}

// Two independent ways to the same characteristic: the curve composed from the ends up, and
// the breakpoint sweep that follows the optimal basis upwards. The sweep may stop at points
// where the cost does not bend (ties between pipes spending head at the same rate); every
// point of either lies on the other's polyline.
TEST(Characteristic, CurveAndBreakpointSweepAgree) {
    for (const bool probabilistic : {false, true}) {
        CharacteristicDoc d;
        tools::StudyOptions options;
        options.pipes = 80;
        options.probabilistic = probabilistic;
        options.seed = 77;
        options.hard = true;
        tools::FillStudy(d.doc, options);
        ReadAndCheck(d.doc);
        ASSERT_TRUE(d.doc.m_bDataOK);
        const double z0 = StrtodC(FormatC("%.3f", d.doc.MinimumTankElevation()).c_str(), nullptr);
        ASSERT_EQ(d.RunCharacteristic(z0), 1);
        const std::vector<tagHarEpik> curve = d.doc.m_characteristic;
        ASSERT_GT(curve.size(), 5u);

        d.FreshSimplexCost(z0);
        d.doc.m_characteristic = {{z0, d.doc.m_dCost, 0}};
        d.doc.m_pProcessDlg = &d.ui.run;
        ASSERT_EQ(d.doc.CharacteristicSweep(z0, d.doc.TankOutflow()), 1);
        d.doc.m_pProcessDlg = nullptr;
        const std::vector<tagHarEpik> sweep = d.doc.m_characteristic;
        EXPECT_NEAR(sweep.back().elevation, curve.back().elevation, 1e-6);
        for (const tagHarEpik& p : sweep)
            ExpectRelativelyEqual(p.cost, OnPolyline(curve, p.elevation), "sweep point");
        for (const tagHarEpik& p : curve)
            ExpectRelativelyEqual(p.cost, OnPolyline(sweep, p.elevation), "curve point");
    }
}

} // namespace
} // namespace qx::test
