// The triangular order of the pairs and the two solves with it.
//
// The pairs are ordered so that the path of the end ordered at position i holds the pair
// pipe of position i and none of the pair pipes after it: the 0/1 matrix "pair pipe m on
// the path of the end ordered at i" is then lower triangular with a unit diagonal.
#include <algorithm>
#include <utility>

#include "engine/sizing/steps.h"

namespace qx {

namespace sizing {

// A pass places every end, in order, whose path holds exactly one pair pipe not yet placed;
// the passes repeat until every end is placed. For each end the count of unplaced pair
// pipes on its path and the sum of their numbers are kept up to date, so that the one pipe
// left is known without a search.
void Triangularize(CQxDoc7& doc, SolverState& s) {
    const PathIndex& paths = s.paths;
    const int pairs = doc.m_nPairs;
    std::copy_n(doc.m_pairEnds.begin(), pairs, doc.m_orderEnds.begin());
    IndexPairs(doc, s);
    for (int i = 0; i < pairs; ++i) {
        const int32_t end = doc.m_orderEnds[static_cast<size_t>(i)];
        int32_t count = 0, sum = 0;
        for (int32_t l : paths.PathOf(end))
            if (s.pipePosition[static_cast<size_t>(l)] >= 0) {
                ++count;
                sum += l;
            }
        s.unplaced[static_cast<size_t>(end)] = count;
        s.unplacedSum[static_cast<size_t>(end)] = sum;
    }
    int fill = 0;
    while (fill < pairs) {
        const int start = fill;
        for (int i = start; i < pairs; ++i) {
            const int32_t end = doc.m_orderEnds[static_cast<size_t>(i)];
            if (s.unplaced[static_cast<size_t>(end)] != 1)
                continue;
            const int32_t pipe = s.unplacedSum[static_cast<size_t>(end)];
            const int last = s.pipePosition[static_cast<size_t>(pipe)];
            if (i != fill)
                std::swap(doc.m_orderEnds[static_cast<size_t>(i)],
                          doc.m_orderEnds[static_cast<size_t>(fill)]);
            if (last != fill) {
                const size_t a = static_cast<size_t>(last), b = static_cast<size_t>(fill);
                std::swap(doc.m_pairPipes[a], doc.m_pairPipes[b]);
                std::swap(doc.m_pairEnds[a], doc.m_pairEnds[b]);
                s.pipePosition[static_cast<size_t>(doc.m_pairPipes[a])] = last;
                s.pipePosition[static_cast<size_t>(doc.m_pairPipes[b])] = fill;
                s.endPosition[static_cast<size_t>(doc.m_pairEnds[a])] = last;
                s.endPosition[static_cast<size_t>(doc.m_pairEnds[b])] = fill;
            }
            // The pipe is placed: it no longer counts on the paths through it.
            for (int32_t j : paths.EndsBelow(pipe)) {
                if (s.endPosition[static_cast<size_t>(j)] < 0)
                    continue;
                --s.unplaced[static_cast<size_t>(j)];
                s.unplacedSum[static_cast<size_t>(j)] -= pipe;
            }
            ++fill;
        }
        // A pass that places no end would repeat for ever: the rest stays as it stands.
        if (fill == start)
            break;
    }
    IndexOrder(doc, s);
    BuildColumns(doc, s);
}

void SolveForPipe(CQxDoc7& doc, SolverState& s, int pipe) {
    ClearCoefficients(doc, s);
    if (SeedPipe(s, pipe))
        SubstituteForward(doc, s);
}

void SolveForPosition(CQxDoc7& doc, SolverState& s, int position) {
    ClearCoefficients(doc, s);
    SeedPosition(s, position);
    SubstituteForward(doc, s);
}

// Solves outside a pricing pass start from the present order and clean coefficients:
// whoever called may have written them.
void PrepareSolves(CQxDoc7& doc, SolverState& s) {
    IndexOrder(doc, s);
    BuildColumns(doc, s);
    ClearCoefficients(doc, s);
    std::fill_n(doc.m_coeffs.begin(), doc.m_nPairs, 0);
}

} // namespace sizing

void CQxDoc7::TriangularizePairs() {
    sizing::SolverState& s = Solver();
    s.pricesKnown = false;
    sizing::Triangularize(*this, s);
}

void CQxDoc7::SolvePipeCoefficients(int pipe) {
    sizing::SolverState& s = Solver();
    sizing::PrepareSolves(*this, s);
    sizing::SolveForPipe(*this, s, pipe);
}

void CQxDoc7::SolveUnitCoefficients(int position) {
    sizing::SolverState& s = Solver();
    sizing::PrepareSolves(*this, s);
    sizing::SolveForPosition(*this, s, position);
}

} // namespace qx
