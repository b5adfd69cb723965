// What the sizing steps share: the abort test with its progress line, the fault and memory
// handling of the runs, and the solver steps that work on the document's solver state.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/check/faults.h"
#include "engine/sizing/design.h"
#include "engine/sizing/solver_state.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx::sizing {

// A candidate enters only when it saves more than this per metre of pipe.
constexpr double kProfitThreshold = 1e-8;
// A segment shorter than this, in metres, counts as used up in the characteristic sweep.
constexpr double kUsedUpLength = 1e-8;
// The lowest tank elevation stands this many metres above the highest level the ends need.
constexpr double kElevationMargin = 0.1;

using qx::AbortRequested;

inline const tagDiaCFloss& Candidate(const CQxDoc7& doc, int32_t v) {
    return doc.m_candidates[static_cast<size_t>(v)];
}
inline double UnitLoss(const CQxDoc7& doc, int32_t v) {
    return doc.m_candidates[static_cast<size_t>(v)].unitLoss;
}
inline double Cost(const CQxDoc7& doc, int32_t v) {
    return doc.m_candidates[static_cast<size_t>(v)].cost;
}

// Pair position k: its pipe q(k), the row of its end, and the candidates a(k) of the pipe's
// row and b(k) of the end's row.
inline int32_t PairPipe(const CQxDoc7& doc, int k) {
    return doc.m_pairPipes[static_cast<size_t>(k)];
}
inline size_t PairEndRow(const CQxDoc7& doc, int k) {
    return doc.m_tubes.size() + static_cast<size_t>(doc.m_pairEnds[static_cast<size_t>(k)]);
}
inline int32_t PipeRowCandidate(const CQxDoc7& doc, int k) {
    return doc.m_basis[static_cast<size_t>(PairPipe(doc, k))];
}
inline int32_t EndRowCandidate(const CQxDoc7& doc, int k) {
    return doc.m_basis[PairEndRow(doc, k)];
}

// c(a(k)) - c(b(k)) and J(b(k)) - J(a(k)) of every pair position, for HeadPrice. Their
// quotient holds while the two rows of a pair trade candidates (both change sign).
void PricePairs(const CQxDoc7& doc, SolverState& s);

// After a solve: the sum over its nonzero coefficients of y[k] (c(a(k)) - c(b(k))) /
// (J(b(k)) - J(a(k))). For a pipe's right-hand side it is the price of a metre of head lost
// on that pipe; for a position's unit right-hand side its negative is the dual value of that
// position's end, what a metre more of head there would save. Needs PricePairs.
double HeadPrice(const CQxDoc7& doc, const SolverState& s);

// Forward substitution with the triangular system of the pair order, in m_coeffs: seeds are
// the positions whose right-hand side is 1. Writes s.nonzero. m_coeffs must hold zeros
// outside s.touched on entry (ClearCoefficients).
void SubstituteForward(CQxDoc7& doc, SolverState& s);
void ClearCoefficients(CQxDoc7& doc, SolverState& s);
// Seeds: the pipe's right-hand side (1 at every ordered end whose path holds the pipe).
// Returns false when the pipe lies on no ordered end's path. Needs the columns.
bool SeedPipe(SolverState& s, int pipe);
void SeedPosition(SolverState& s, int position);
// The columns of the present order (needs s.orderPosition).
void BuildColumns(const CQxDoc7& doc, SolverState& s);

// The triangular order of the pairs (m_orderEnds, with m_pairPipes and m_pairEnds moved to
// match); leaves s.orderPosition indexing it and the columns of its matrix built.
void Triangularize(CQxDoc7& doc, SolverState& s);

// m_coeffs for the pipe's right-hand side; s.nonzero lists the nonzero positions. Needs
// the order and its columns as Triangularize leaves them.
void SolveForPipe(CQxDoc7& doc, SolverState& s, int pipe);
void SolveForPosition(CQxDoc7& doc, SolverState& s, int position);
// The order by end and the columns of the present order, for solves outside a pricing pass.
void PrepareSolves(CQxDoc7& doc, SolverState& s);

// Pricing, direction and release on the document's solver state. Price prices only the
// pipes that the last pivot may have changed when s.pricesKnown says the others stand.
double Price(CQxDoc7& doc, SolverState& s);
void Direction(CQxDoc7& doc, SolverState& s);
int Release(CQxDoc7& doc, SolverState& s);

// The ratio test over the rows whose direction is positive: the first row with the smallest
// quotient; leave when no direction is positive.
int RatioTest(const CQxDoc7& doc, SolverState& s, int leave);

// Sets every direction to 0 (only the rows listed in s.rows can be other than 0).
void ClearDirection(CQxDoc7& doc, SolverState& s);
// Sets the direction of row r, listing it.
void SetDirection(CQxDoc7& doc, SolverState& s, size_t r, double value);

// Pivots on row o: the entering variable already stands in m_basis[o].
void PivotOnRow(CQxDoc7& doc, SolverState& s, int o);

// Writes the document's results file (emptied first, held exclusively) with write. When the
// file cannot be opened (said in a progress line and error line ERR_RESULTS_FILE),
// written or closed, no partial report stays behind and the result is false.
bool WriteResultsFile(CQxDoc7& doc, const std::function<int(std::FILE*)>& write);

// One point of the characteristic at tank elevation z: its progress line (replacing the last
// one, or after it) and its present-worth cost, which counts the network at this point (the
// document's m_dCost becomes cost). 0 when memory runs out.
int RecordPoint(CQxDoc7& doc, double z, double cost, double tankOutflow, bool replaceLine);

// The points of the tank's curve above z0 (already recorded) up to top when it is finite: the
// last point then stands at top. last is the elevation of the last bend recorded, unchanged
// when none is.
int TankCurvePoints(CQxDoc7& doc, const CostCurve& curve, double z0, double tankOutflow, double top,
                    double& last);

// A pipe's least head loss: its length times the smallest unit loss of its candidates.
double LeastLoss(const CQxDoc7& doc, size_t pipe);

// The level each end's minimum pressure asks of the tank with every pipe on its path of its
// smallest unit loss (HighestEndLevel the highest of them, at least 0), kept while the
// candidates of one pipe at a time change: each level to the same bits as a fresh reckoning.
class EndLevels {
public:
    void Build(CQxDoc7& doc);
    void PipeChanged(CQxDoc7& doc, int32_t pipe);
    double Highest() const;

private:
    std::vector<double> m_least;       // per pipe, LeastLoss
    std::vector<double> m_level;       // per end
    std::vector<double> m_minPressure; // per end
    // The pipes on each end's path in the order its sum takes them: end j's from
    // m_pathStart[j] to m_pathStart[j + 1].
    std::vector<int32_t> m_paths, m_pathStart;
};

// Swaps two rows of the basis and the basic values (and of the direction when asked).
void SwapRows(CQxDoc7& doc, SolverState& s, size_t a, size_t b, bool direction);

// The first pair position with that pipe, or with that end; -1 when there is none.
int FirstPairOfPipe(const CQxDoc7& doc, int32_t pipe);
int FirstPairOfEnd(const CQxDoc7& doc, int32_t end);
int FirstPosition(const std::vector<int32_t>& list, int count, int32_t value);

// Removes the pair position whose pipe is pipe from the first count positions (later
// positions move up by one, pipes and ends together).
void RemovePairOfPipe(CQxDoc7& doc, int count, int32_t pipe);

} // namespace qx::sizing
