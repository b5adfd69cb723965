// Who lies on whose path, in the forms the sizing engine asks it: the path code of an end
// by end index, the pipes on the path of an end, and the ends below a pipe. Built from the
// path codes of the last network check; the Simplex's working scratch lives beside it, so
// that the solver's loops reuse storage instead of allocating.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qx {

class CQxDoc7;

namespace sizing {

class PathIndex {
public:
    // Pipe on the path of end (an index into m_ends): the path code's bit, as IsOnPath.
    bool On(int end, int pipe) const {
        return (m_bits[static_cast<size_t>(end)][pipe >> 3] & (0x80u >> (pipe & 7))) != 0;
    }
    // The pipes on the path of end, ascending.
    std::span<const int32_t> PathOf(int end) const {
        return {m_pathPipes.data() + m_pathStart[static_cast<size_t>(end)],
                m_pathPipes.data() + m_pathStart[static_cast<size_t>(end) + 1]};
    }
    // The ends (indices into m_ends) whose paths hold pipe, ascending.
    std::span<const int32_t> EndsBelow(int pipe) const {
        return {m_pipeEnds.data() + m_pipeStart[static_cast<size_t>(pipe)],
                m_pipeEnds.data() + m_pipeStart[static_cast<size_t>(pipe) + 1]};
    }

    void Build(const CQxDoc7& doc);
    // True when the index was built from the document's present ends, path codes and
    // candidates.
    bool Fits(const CQxDoc7& doc) const;

private:
    size_t m_pipes = 0;
    size_t m_bytes = 0; // of one path code
    size_t m_candidates = 0;
    std::vector<int32_t> m_endNodes;
    std::vector<uint8_t> m_codes; // a copy of every end's path code, one after the other
    std::vector<const uint8_t*> m_bits;
    std::vector<int32_t> m_pathStart, m_pathPipes;
    std::vector<int32_t> m_pipeStart, m_pipeEnds;
};

// The solver's scratch: sized to the network on first use and reused afterwards.
struct SimplexScratch {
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
    std::vector<double> pairCost;       // per position: c(a) - c(b)
    std::vector<double> pairLoss;       // per position: J(b) - J(a)
    std::vector<int32_t> firstRow;      // per candidate: the first row holding it, -1
    char line[128];
};

SimplexScratch& Scratch();

// The path index of doc: rebuilt when rebuild is set or it does not fit the document.
const PathIndex& Paths(const CQxDoc7& doc, bool rebuild);

// Pair positions by pipe and by end ("the first position" with that pipe or end).
void IndexPairs(const CQxDoc7& doc, SimplexScratch& s);

// The positions of the ordered pair ends (m_orderEnds) by end.
void IndexOrder(const CQxDoc7& doc, SimplexScratch& s);

// Forward substitution with the triangular system of the pair order, in m_coeffs: seeds are
// the positions whose right-hand side is 1. Writes s.nonzero. m_coeffs must hold zeros
// outside s.touched on entry (ClearCoefficients).
void SubstituteForward(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths);
void ClearCoefficients(CQxDoc7& doc, SimplexScratch& s);
// Seeds: the pipe's right-hand side (1 at every ordered end whose path holds the pipe).
// Returns false when the pipe lies on no ordered end's path.
bool SeedPipe(const CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths, int pipe);
void SeedPosition(SimplexScratch& s, int position);

} // namespace sizing
} // namespace qx
