// The algebra of least-cost curves on its own: the hull of a pipe's candidates, a pipe's
// curve over the curve below it, the sum of two subtrees and the cuts, each against costs
// worked out by hand or by brute force over the candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/sizing/cost_curves.h"

namespace qx::test {
namespace {

using sizing::AddCurves;
using sizing::AppendHull;
using sizing::CostCurve;
using sizing::CostPiece;
using sizing::CutAbove;
using sizing::CutBelow;
using sizing::HullPoint;
using sizing::kInfinity;
using sizing::PipePieces;
using sizing::ThroughPipe;

// The cost of a curve at head h, walked piece by piece.
double CostAt(const CostCurve& c, double h) {
    if (c.start == -kInfinity)
        return c.base;
    double cost = c.base, at = c.start;
    for (const CostPiece& p : c.pieces) {
        const double w = std::clamp(h - at, 0.0, p.width);
        cost += w * p.slope;
        at += p.width;
    }
    return cost;
}

// The least cost of a pipe of that length spending at most loss metres of head, by brute
// force over every pair of candidates (a pipe is split between at most two).
double LeastPipeCost(const std::vector<HullPoint>& candidates, double length, double loss) {
    double best = kInfinity;
    for (const HullPoint& a : candidates)
        for (const HullPoint& b : candidates) {
            // x metres of b, the rest of a.
            if (a.loss * length > loss && b.loss * length > loss)
                continue;
            double x = b.loss == a.loss ? (b.cost < a.cost ? length : 0)
                                        : (loss - a.loss * length) / (b.loss - a.loss);
            x = std::clamp(x, 0.0, length);
            if ((length - x) * a.loss + x * b.loss > loss * (1 + 1e-12) + 1e-15)
                continue;
            best = std::min(best, (length - x) * a.cost + x * b.cost);
        }
    return best;
}

std::vector<int32_t> Candidates(const std::vector<HullPoint>& hull) {
    std::vector<int32_t> numbers;
    for (const HullPoint& p : hull)
        numbers.push_back(p.candidate);
    return numbers;
}

TEST(CostCurves, HullKeepsTheCandidatesWorthBuilding) {
    struct Case {
        const char* name;
        std::vector<HullPoint> candidates; // {number, unit loss, cost per metre}
        double length;
        std::vector<int32_t> hull; // from the smallest loss on
    };
    const Case cases[] = {
        {"one candidate", {{0, 0.001, 45}}, 100, {0}},
        {"convex, given in any order",
         {{2, 0.01, 19}, {0, 0.001, 45}, {1, 0.004, 30}},
         100,
         {0, 1, 2}},
        {"a dearer candidate with more loss is never worth it",
         {{0, 0.001, 45}, {1, 0.004, 50}, {2, 0.01, 19}},
         100,
         {0, 2}},
        {"a point above the line of its neighbours drops out",
         {{0, 0.001, 45}, {1, 0.004, 40}, {2, 0.01, 19}},
         100,
         {0, 2}},
        {"three in a line keep only the two ends", // slopes -5120 and -5120
         {{0, 1.0 / 1024, 45}, {1, 3.0 / 1024, 35}, {2, 5.0 / 1024, 25}},
         100,
         {0, 2}},
        {"equal losses keep the cheaper", {{0, 0.002, 45}, {1, 0.002, 30}}, 100, {1}},
        {"no flow: every candidate loses nothing, the cheapest stands",
         {{0, 0, 45}, {1, 0, 30}, {2, 0, 19}},
         80,
         {2}},
        {"losses within the resolution over the pipe count as equal",
         {{0, 1.1e-14, 20}, {1, 2.3e-14, 15}, {2, 4.9e-14, 10}},
         120,
         {2}},
        {"the resolution is over the pipe's length: far apart on a long pipe",
         {{0, 1e-12, 20}, {1, 3e-12, 10}},
         5000,
         {0, 1}},
        {"near losses merge, then the hull goes on as usual",
         {{0, 0.001, 45}, {1, 0.001 + 1e-15, 44}, {2, 0.004, 30}, {3, 0.01, 19}},
         100,
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<HullPoint> candidates = c.candidates;
        std::vector<HullPoint> hull = {{99, 0, 0}}; // another pipe's hull before this one
        AppendHull(candidates, c.length, hull);
        ASSERT_FALSE(hull.empty()) << c.name;
        EXPECT_EQ(hull.front().candidate, 99) << c.name << ": the earlier hull stays";
        hull.erase(hull.begin());
        EXPECT_EQ(Candidates(hull), c.hull) << c.name;
    }
}

// A pipe's curve from its hull is the least cost of the pipe for every head it may spend.
TEST(CostCurves, PipeCurveIsTheLeastCostOfThePipe) {
    const std::vector<HullPoint> candidates = {
        {0, 0.0008, 60}, {1, 0.002, 41}, {2, 0.0035, 33}, {3, 0.006, 22}, {4, 0.011, 18}};
    const double length = 250;
    std::vector<HullPoint> sorted = candidates, hull;
    AppendHull(sorted, length, hull);
    std::vector<CostPiece> pieces;
    PipePieces(hull, length, pieces);
    // Below the pipe an end at level 10 that costs nothing: the curve at its top.
    CostCurve end{10, 0, {}}, through;
    ThroughPipe(pieces, hull, length, end, through);
    EXPECT_DOUBLE_EQ(through.start, 10 + 0.0008 * 250);
    EXPECT_DOUBLE_EQ(through.base, 60 * 250);
    for (double loss = 0.2; loss <= 3.0; loss += 0.05)
        EXPECT_NEAR(CostAt(through, 10 + loss), LeastPipeCost(candidates, length, loss), 1e-8)
            << "loss " << loss;
}

// Pipes in series: the head goes to the cheapest metre first, whichever pipe it is on; among
// equal slopes the curve below comes first. (Losses in 1024ths, so that every slope and
// width is exact.)
TEST(CostCurves, ThroughPipeTakesTheCheapestMetreFirst) {
    const double unit = 1.0 / 1024;
    const std::vector<HullPoint> hull = {{0, 1 * unit, 20}, {1, 4 * unit, 8}, {2, 10 * unit, 2}};
    std::vector<CostPiece> pipe;
    PipePieces(hull, 100, pipe);
    ASSERT_EQ(pipe.size(), 2u);
    EXPECT_EQ(pipe[0].slope, -4096);
    EXPECT_EQ(pipe[1].slope, -1024);
    const CostCurve below{50, 700, {{0.25, -2048}, {0.5, -1024}}};
    CostCurve out;
    ThroughPipe(pipe, hull, 100, below, out);
    EXPECT_EQ(out.start, 50 + 100 * unit);
    EXPECT_EQ(out.base, 700 + 2000);
    const std::vector<std::pair<double, double>> expected = {
        {300 * unit, -4096}, {0.25, -2048}, {0.5, -1024}, {600 * unit, -1024}}; // below first
    ASSERT_EQ(out.pieces.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(out.pieces[k].width, expected[k].first) << k;
        EXPECT_EQ(out.pieces[k].slope, expected[k].second) << k;
    }
    // Nothing below binds: the pipe takes its cheapest candidate at any head.
    const CostCurve free{-kInfinity, 300, {}};
    ThroughPipe(pipe, hull, 100, free, out);
    EXPECT_EQ(out.start, -kInfinity);
    EXPECT_EQ(out.base, 300 + 200);
    EXPECT_TRUE(out.pieces.empty());
}

// Two subtrees leaving one node: the sum starts where both are served, and adds up.
TEST(CostCurves, SumOfTwoSubtreesAtEveryHead) {
    struct Case {
        const char* name;
        CostCurve a, b;
    };
    const Case cases[] = {
        {"same start", {10, 100, {{1, -30}, {2, -10}}}, {10, 50, {{0.5, -40}, {3, -5}}}},
        {"b starts higher", {10, 100, {{1, -30}, {2, -10}}}, {10.4, 50, {{0.5, -40}, {3, -5}}}},
        {"b starts past a's pieces", {10, 100, {{1, -30}}}, {12, 50, {{0.5, -40}}}},
        {"a binds nowhere", {-kInfinity, 80, {}}, {7, 50, {{0.5, -40}, {1, -2}}}},
        {"neither binds", {-kInfinity, 80, {}}, {-kInfinity, 5, {}}},
    };
    for (const Case& c : cases) {
        CostCurve sum;
        AddCurves(c.a, c.b, sum);
        EXPECT_EQ(sum.start, std::max(c.a.start, c.b.start)) << c.name;
        for (size_t k = 1; k < sum.pieces.size(); ++k)
            EXPECT_LE(sum.pieces[k - 1].slope, sum.pieces[k].slope) << c.name << " convex";
        const double from = sum.start == -kInfinity ? 0 : sum.start;
        for (double h = from; h <= from + 5; h += 0.125)
            EXPECT_NEAR(CostAt(sum, h), CostAt(c.a, h) + CostAt(c.b, h), 1e-9)
                << c.name << " at " << h;
    }
}

// A constrained node cuts its curve off below its level; a tank elevation cuts off the heads
// a node cannot reach.
TEST(CostCurves, CutsKeepTheCurveWhereItHolds) {
    const CostCurve curve{10, 100, {{1, -30}, {2, -10}, {0.5, -4}}};
    struct Case {
        const char* name;
        double below, above; // cut below, then above (infinity: no cut)
        double start;
        double base;
        std::vector<double> widths;
    };
    const Case cases[] = {
        {"below its start: nothing changes", 9, kInfinity, 10, 100, {1, 2, 0.5}},
        {"inside the first piece", 10.25, kInfinity, 10.25, 100 - 7.5, {0.75, 2, 0.5}},
        {"on a bend", 11, kInfinity, 11, 70, {2, 0.5}},
        {"past every piece", 20, kInfinity, 20, 100 - 30 - 20 - 2, {}},
        {"above, inside the second piece", 9, 12, 10, 100, {1, 1}},
        {"above, on the start", 9, 10, 10, 100, {}},
        {"both", 10.5, 13.25, 10.5, 85, {0.5, 2, 0.25}},
    };
    for (const Case& c : cases) {
        CostCurve cut = curve;
        CutBelow(cut, c.below);
        if (c.above != kInfinity)
            CutAbove(cut, c.above);
        EXPECT_DOUBLE_EQ(cut.start, c.start) << c.name;
        EXPECT_DOUBLE_EQ(cut.base, c.base) << c.name;
        ASSERT_EQ(cut.pieces.size(), c.widths.size()) << c.name;
        for (size_t k = 0; k < c.widths.size(); ++k)
            EXPECT_NEAR(cut.pieces[k].width, c.widths[k], 1e-12) << c.name << " piece " << k;
        // Where the cut curve is defined it costs what the curve did.
        for (double h = cut.start; h <= std::min(c.above, 14.0); h += 0.25)
            EXPECT_NEAR(CostAt(cut, h), CostAt(curve, h), 1e-9) << c.name << " at " << h;
    }
}

} // namespace
} // namespace qx::test
