// The solver's state: sized with the sizing vectors, and its pair indexes.
#include "engine/sizing/solver_state.h"

#include <algorithm>

#include "study/qxdoc.h"

namespace qx {

namespace sizing {

// Paths are indexed first, then each array is refilled whole, so a rebuild for a network of
// another size keeps no old entry. An index entry of -1 means no pair, since 0 is a valid
// position.
void SolverState::Build(const CQxDoc7& doc) {
    paths.Build(doc);
    const size_t pipes = doc.m_tubes.size();
    const size_t ends = doc.m_ends.size();
    const size_t candidates = doc.m_candidates.size();
    const size_t rowCount = pipes + ends;
    pipePosition.assign(pipes, -1);
    endPosition.assign(ends, -1);
    orderPosition.assign(ends, -1);
    unplaced.assign(ends, 0);
    unplacedSum.assign(ends, 0);
    queued.assign(ends, 0);
    endSums.assign(ends, 0);
    endSeen.assign(ends, 0);
    pairCost.assign(ends, 0.0);
    pairLoss.assign(ends, 0.0);
    firstRow.assign(candidates, -1);
    heap.clear();
    // Capacity for one entry per end, so pushes up to that number never reallocate.
    heap.reserve(ends);
    touched.clear();
    touched.reserve(ends);
    nonzero.clear();
    nonzero.reserve(ends);
    orderedByEntry.clear();
    rows.clear();
    rows.reserve(rowCount);
    // Cleared along with rows, as a flag left set would claim a row the emptied list lacks.
    listed.assign(rowCount, 0);
    bestProfit.assign(pipes, 0.0);
    bestVar.assign(pipes, -1);
    orderSensitive.assign(pipes, 0);
    pricedPipes.clear();
    pricedEnds.clear();
    pricedOrder.clear();
    pricedPipes.reserve(ends);
    pricedEnds.reserve(ends);
    pricedOrder.reserve(ends);
    subtrees.Forget();
    // Without this, the zeroed profits above could pass for known prices and pricing would find
    // nothing to enter.
    ForgetAll();
}

void IndexPairs(const CQxDoc7& doc, SolverState& s) {
    std::fill(s.pipePosition.begin(), s.pipePosition.end(), -1);
    std::fill(s.endPosition.begin(), s.endPosition.end(), -1);
    // Walking down lets the lowest position win: pair pipes 4, 7, 4 leave pipe 4 at 0, as
    // FirstPosition would find.
    for (int k = doc.m_nPairs - 1; k >= 0; --k) {
        s.pipePosition[static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(k)])] = k;
        s.endPosition[static_cast<size_t>(doc.m_pairEnds[static_cast<size_t>(k)])] = k;
    }
}

void IndexOrder(const CQxDoc7& doc, SolverState& s) {
    std::fill(s.orderPosition.begin(), s.orderPosition.end(), -1);
    for (int i = doc.m_nPairs - 1; i >= 0; --i)
        s.orderPosition[static_cast<size_t>(doc.m_orderEnds[static_cast<size_t>(i)])] = i;
}

} // namespace sizing

// Valid only between AllocateSimplexVectors and ClearSizingVectors; the pointer is not checked.
sizing::SolverState& CQxDoc7::Solver() {
    return *m_solver;
}

void sizing::SolverStateDeleter::operator()(SolverState* state) const {
    delete state;
}

} // namespace qx
