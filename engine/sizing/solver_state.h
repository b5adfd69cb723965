// The sizing engine's own state, beside the working vectors that the document keeps under the
// names of its data model (m_basis, m_basicValues, the pairs, m_coeffs, m_direction, ...):
// the path index, the indexes of the pairs and of their triangular order, the work lists of
// the solves, what the last pricing pass found, and the subtree composition's storage.
//
// The document owns one (CQxDoc7::m_solver). AllocateSimplexVectors makes it, with the
// vectors, at the end of every network check; ClearSizingVectors drops it with them. The
// solver's steps borrow it. Two things they remember from one call to the next, the prices
// of the last pricing pass and the rows the last direction listed, hold while the basis
// changes only in ways they know of: every step that changes it otherwise (a new start, the
// characteristic's breakpoints) forgets them through the functions named below. Only the
// engine writes the basis; its readers take the design it leaves (design.h).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/sizing/path_index.h"
#include "engine/sizing/subtree_costs.h"

namespace qx {

class CQxDoc7;

namespace sizing {

class SolverState {
public:
    // Sizes everything to the document's network and indexes its paths (read again only
    // when the path codes changed). Nothing remembered holds afterwards.
    void Build(const CQxDoc7& doc);

    PathIndex paths;
    std::vector<int32_t> pipePosition;  // pipe -> its pair position, -1
    std::vector<int32_t> endPosition;   // end -> its pair position, -1
    std::vector<int32_t> orderPosition; // end -> its position in the triangular order, -1
    std::vector<int32_t> unplaced;      // per end: pair pipes not yet ordered on its path
    std::vector<int32_t> unplacedSum;   // per end: the sum of those pipes' numbers
    std::vector<int32_t> heap;          // positions waiting in the forward substitution
    std::vector<int32_t> touched;       // positions the last substitution wrote
    std::vector<int32_t> nonzero;       // its nonzero positions, ascending
    std::vector<uint8_t> queued;        // per position: in touched
    std::vector<int32_t> endSums;       // per end: the sum of the coefficients on its path
    std::vector<uint8_t> endSeen;       // per end: set while the direction visits it
    std::vector<double> pairCost;       // per position: c(a) - c(b)
    std::vector<double> pairLoss;       // per position: J(b) - J(a)
    std::vector<int32_t> firstRow;      // per candidate: the first row holding it, -1
    // The columns of the triangular system: the ordered pair ends as (their place in the
    // paths' depth-first order, their position), by that place. The positions whose end's
    // path holds a pipe are the stretch of it below the pipe (PathIndex::Stretch).
    std::vector<std::pair<int, int32_t>> orderedByEntry;
    // The pipes on one path in ascending order, for the steps that take them so.
    std::vector<int32_t> sortedPath;
    // The rows whose direction may be other than 0, and a flag per row.
    std::vector<int32_t> rows;
    std::vector<uint8_t> listed;
    // Each pipe's best entering candidate at the last pricing pass (profit, candidate; a
    // profit of 0 when none qualifies).
    std::vector<double> bestProfit;
    std::vector<int32_t> bestVar;
    std::vector<uint8_t> orderSensitive; // its head price is a sum of three terms or more
    // The pair order that the known prices were found with.
    std::vector<int32_t> pricedPipes, pricedEnds, pricedOrder;
    char line[128]; // the pricing's cost line
    // The subtree composition's tree and working storage.
    SubtreeScratch subtrees;

    // The prices of the last pricing pass: whether they hold, and the one pipe whose prices
    // a pivot changed since (-1 none).
    bool PricesKnown() const { return m_pricesKnown; }
    int32_t ChangedPipe() const { return m_changedPipe; }
    // A pricing pass has priced every pipe for the basis as it stands.
    void PricesFound() {
        m_pricesKnown = true;
        m_changedPipe = -1;
    }
    // A pivot put another candidate into the pipe's own row and left the pairs alone: only
    // that pipe's prices may differ.
    void PipeRowChanged(int32_t pipe) { m_changedPipe = pipe; }
    // The pairs or their candidates changed: every pipe is priced again.
    void ForgetPrices() { m_pricesKnown = false; }

    // Whether only the listed rows of the direction can be other than 0.
    bool RowsKnown() const { return m_rowsKnown; }
    // The direction was set to 0 with the list emptied: from now on the list holds.
    void RowsListed() { m_rowsKnown = true; }

    // The basis and the direction start anew (a new start, a composed basis): nothing the
    // steps remembered holds.
    void ForgetAll() {
        m_pricesKnown = false;
        m_changedPipe = -1;
        m_rowsKnown = false;
    }

private:
    bool m_pricesKnown = false;
    int32_t m_changedPipe = -1;
    bool m_rowsKnown = false;
};

// Pair positions by pipe and by end ("the first position" with that pipe or end).
void IndexPairs(const CQxDoc7& doc, SolverState& s);

// The positions of the ordered pair ends (m_orderEnds) by end.
void IndexOrder(const CQxDoc7& doc, SolverState& s);

} // namespace sizing
} // namespace qx
