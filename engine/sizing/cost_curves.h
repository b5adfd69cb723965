// The algebra of least-cost curves: the cost of a pipe or a subtree as a convex,
// non-increasing, piecewise-linear function of the head it may spend.
//
// For one pipe, the cheapest way to spend a head loss on it is a mix of two neighbours on the
// lower convex hull of its candidates (unit loss against cost). For a node, the least cost of
// everything below it is again such a function of its head: a pipe's pieces and those of the
// curve below it combine by taking them in order of slope (the cheapest metre of head first),
// the pipes leaving one node add up, and a node whose minimum pressure is a design constraint
// cuts its curve off below that level.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace qx::sizing {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Two candidates whose losses over the whole pipe differ by less than this, in metres, lose
// the same: a pipe without flow (every candidate loses nothing), or with the few 1e-9 m3/s
// that the series correction gives it, has no head to trade for cost, and its cheapest
// candidate is its design. Heads are reckoned to far finer than this.
constexpr double kLossResolution = 1e-9;

// A candidate of a pipe: its number, its unit loss and its cost per metre.
struct HullPoint {
    int32_t candidate;
    double loss;
    double cost;
};

// Over width metres of head the cost changes by slope per metre (slope < 0).
struct CostPiece {
    double width;
    double slope;
};

// A convex, non-increasing, piecewise-linear cost of the head h at a node, for h from start
// up: base at start, then the pieces in order (their slopes rise towards 0), then constant.
// A start of -infinity: nothing below binds, the cost is base at any head.
struct CostCurve {
    double start = 0;
    double base = 0;
    std::vector<CostPiece> pieces;
};

// Appends to hull the lower convex hull of a pipe's candidates (given in any order; sorted in
// place): from the smallest unit loss (the cheapest among equal losses) towards cheaper
// candidates, keeping only strict turns. Losses that differ by less than kLossResolution over
// the pipe's length count as equal.
void AppendHull(std::vector<HullPoint>& candidates, double length, std::vector<HullPoint>& hull);

// The pieces of a pipe's cost of head loss, from its smallest loss on.
void PipePieces(std::span<const HullPoint> hull, double length, std::vector<CostPiece>& out);

// The cost below the top of a pipe: its pieces and those of the curve below it, the cheapest
// metre first (the curve below first among equal slopes).
void ThroughPipe(const std::vector<CostPiece>& pipe, std::span<const HullPoint> hull, double length,
                 const CostCurve& below, CostCurve& out);

// a + b, from the higher of their starts.
void AddCurves(const CostCurve& a, const CostCurve& b, CostCurve& out);

// The curve from at on (nothing changes when at is not above its start).
void CutBelow(CostCurve& c, double at);

// The curve up to top only.
void CutAbove(CostCurve& c, double top);

// The cost at head h, reckoned as the tank's points are: from the start, a piece at a time
// (base when h is not above the start).
double CostOnCurve(const CostCurve& c, double h);

} // namespace qx::sizing
