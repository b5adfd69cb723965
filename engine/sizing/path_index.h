// Who lies on whose path, in the forms the sizing engine asks it: the pipes on the path of an
// end and the ends below a pipe, both read once from the path codes of the last network
// check. Beside it, the solver's working storage, so that the solver's loops reuse it instead
// of allocating. The document owns one SolverState (CQxDoc7::Solver) and every step gets it
// as an argument.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qx {

class CQxDoc7;

namespace sizing {

struct SubtreeScratch;

class PathIndex {
public:
    // The pipes on the path of end (an index into m_ends), ascending.
    std::span<const int32_t> PathOf(int end) const {
        return {m_pathPipes.data() + m_pathStart[static_cast<size_t>(end)],
                m_pathPipes.data() + m_pathStart[static_cast<size_t>(end) + 1]};
    }
    // The ends (indices into m_ends) whose paths hold pipe, ascending.
    std::span<const int32_t> EndsBelow(int pipe) const {
        return {m_pipeEnds.data() + m_pipeStart[static_cast<size_t>(pipe)],
                m_pipeEnds.data() + m_pipeStart[static_cast<size_t>(pipe) + 1]};
    }

    // Reads the paths from the document's path codes, unless they are the ones last read.
    void Build(const CQxDoc7& doc);

private:
    // What was read: the version of the path codes and the ends and pipes they were for.
    bool m_read = false;
    uint64_t m_version = 0;
    std::vector<int32_t> m_readEnds;
    size_t m_readPipes = 0;
    std::vector<int32_t> m_pathStart, m_pathPipes;
    std::vector<int32_t> m_pipeStart, m_pipeEnds;
};

// The solver's state besides the document's vectors.
struct SolverState {
    PathIndex paths;
    size_t pipes = 0, ends = 0, candidates = 0; // of the network it was made for
    std::vector<int32_t> pipePosition;          // pipe -> its pair position, -1
    std::vector<int32_t> endPosition;           // end -> its pair position, -1
    std::vector<int32_t> orderPosition;         // end -> its position in the triangular order, -1
    std::vector<int32_t> unplaced;              // per end: pair pipes not yet ordered on its path
    std::vector<int32_t> unplacedSum;           // per end: the sum of those pipes' numbers
    std::vector<int32_t> heap;                  // positions waiting in the forward substitution
    std::vector<int32_t> touched;               // positions the last substitution wrote
    std::vector<int32_t> nonzero;               // its nonzero positions, ascending
    std::vector<uint8_t> queued;                // per position: in touched
    std::vector<int32_t> endSums;               // per end: the sum of the coefficients on its path
    std::vector<uint8_t> endSeen;               // per end: set while the direction visits it
    std::vector<double> pairCost;               // per position: c(a) - c(b)
    std::vector<double> pairLoss;               // per position: J(b) - J(a)
    std::vector<int32_t> firstRow;              // per candidate: the first row holding it, -1
    // The columns of the triangular system: per pipe, the ordered positions whose end's
    // path holds it, ascending (for a pair pipe, the column of its position).
    std::vector<int32_t> columnStart, columns, columnFill;
    // The rows whose direction may be other than 0, and a flag per row; rowsKnown is false
    // when the direction was written elsewhere.
    std::vector<int32_t> rows;
    std::vector<uint8_t> listed;
    bool rowsKnown = false;
    // Each pipe's best entering candidate at the last pricing pass (profit, candidate; a
    // profit of 0 when none qualifies). pricesKnown: only changedPipe may differ since then.
    std::vector<double> bestProfit;
    std::vector<int32_t> bestVar;
    std::vector<uint8_t> orderSensitive; // its head price is a sum of three terms or more
    bool pricesKnown = false;
    int32_t changedPipe = -1;
    // The pair order that the known prices were found with.
    std::vector<int32_t> pricedPipes, pricedEnds, pricedOrder;
    char line[128];
    // The subtree cost composition's working storage (engine/sizing/subtree_costs.cpp).
    std::shared_ptr<SubtreeScratch> subtrees;

    // Sizes everything to the document's network and indexes its paths.
    void Build(const CQxDoc7& doc);
    // True when it was made for a network of the document's sizes.
    bool Fits(const CQxDoc7& doc) const;
};

// Pair positions by pipe and by end ("the first position" with that pipe or end).
void IndexPairs(const CQxDoc7& doc, SolverState& s);

// The positions of the ordered pair ends (m_orderEnds) by end.
void IndexOrder(const CQxDoc7& doc, SolverState& s);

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

} // namespace sizing
} // namespace qx
