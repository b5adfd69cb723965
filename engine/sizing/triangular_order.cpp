// The triangular order of the pairs and the solves with it: the forward substitution and its
// two right-hand sides.
//
// The pairs are ordered so that the path of the end ordered at position i holds the pair
// pipe of position i and none of the pair pipes after it: the 0/1 matrix "pair pipe m on
// the path of the end ordered at i" is then lower triangular with a unit diagonal.
#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "engine/sizing/steps.h"

namespace qx {

namespace sizing {

void ClearCoefficients(CQxDoc7& doc, SolverState& s) {
    for (int32_t i : s.touched) {
        doc.m_coeffs[static_cast<size_t>(i)] = 0;
        s.queued[static_cast<size_t>(i)] = 0;
    }
    s.touched.clear();
    s.heap.clear();
    s.nonzero.clear();
}

namespace {

void Queue(SolverState& s, int position) {
    uint8_t& queued = s.queued[static_cast<size_t>(position)];
    if (queued)
        return;
    queued = 1;
    s.touched.push_back(position);
    s.heap.push_back(position);
    std::push_heap(s.heap.begin(), s.heap.end(), std::greater<>());
}

} // namespace

void SeedPosition(SolverState& s, int position) {
    Queue(s, position);
}

namespace {

// The column of pipe: the ordered positions whose end's path holds it, as a stretch of
// s.orderedByEntry.
std::span<const std::pair<int, int32_t>> Column(const SolverState& s, int pipe) {
    const auto [first, last] = s.paths.Stretch(pipe);
    const auto from = std::lower_bound(
        s.orderedByEntry.begin(), s.orderedByEntry.end(), first,
        [](const std::pair<int, int32_t>& e, int entry) { return e.first < entry; });
    const auto to = std::upper_bound(
        from, s.orderedByEntry.end(), last,
        [](int entry, const std::pair<int, int32_t>& e) { return entry < e.first; });
    return {from, std::max(from, to)};
}

} // namespace

bool SeedPipe(SolverState& s, int pipe) {
    const auto column = Column(s, pipe);
    for (const auto& [entry, i] : column)
        Queue(s, i);
    return !column.empty();
}

void BuildColumns(const CQxDoc7& doc, SolverState& s) {
    s.orderedByEntry.clear();
    for (int i = 0; i < doc.m_nPairs; ++i)
        s.orderedByEntry.push_back({s.paths.Entry(doc.m_orderEnds[static_cast<size_t>(i)]), i});
    std::sort(s.orderedByEntry.begin(), s.orderedByEntry.end());
}

// y[i] = b[i] - sum of y[m] over the positions m < i whose pair pipe lies on the path of the
// end ordered at i. Only positions reachable from the seeds can become nonzero, and every
// contribution to a position comes from a smaller one, so the positions are settled in
// ascending order from a heap. The coefficients are integers: the order of the sums does
// not change them.
void SubstituteForward(CQxDoc7& doc, SolverState& s) {
    // The seeds' right-hand side.
    for (int32_t i : s.touched)
        doc.m_coeffs[static_cast<size_t>(i)] = 1;
    while (!s.heap.empty()) {
        std::pop_heap(s.heap.begin(), s.heap.end(), std::greater<>());
        const int m = s.heap.back();
        s.heap.pop_back();
        const int32_t y = doc.m_coeffs[static_cast<size_t>(m)];
        if (y == 0)
            continue;
        s.nonzero.push_back(m);
        // The column of position m: the ordered ends whose path holds its pair pipe.
        for (const auto& [entry, i] : Column(s, doc.m_pairPipes[static_cast<size_t>(m)])) {
            if (i <= m)
                continue;
            if (!s.queued[static_cast<size_t>(i)]) {
                Queue(s, i);
                doc.m_coeffs[static_cast<size_t>(i)] = 0;
            }
            doc.m_coeffs[static_cast<size_t>(i)] -= y;
        }
    }
}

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
        paths.ForEachOnPath(end, [&](int32_t l) {
            if (s.pipePosition[static_cast<size_t>(l)] >= 0) {
                ++count;
                sum += l;
            }
        });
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

void PricePairs(const CQxDoc7& doc, SolverState& s) {
    for (int k = 0; k < doc.m_nPairs; ++k) {
        const int32_t a = PipeRowCandidate(doc, k), b = EndRowCandidate(doc, k);
        s.pairCost[static_cast<size_t>(k)] = Cost(doc, a) - Cost(doc, b);
        s.pairLoss[static_cast<size_t>(k)] = UnitLoss(doc, b) - UnitLoss(doc, a);
    }
}

double HeadPrice(const CQxDoc7& doc, const SolverState& s) {
    double price = 0;
    for (int32_t k : s.nonzero) {
        const size_t m = static_cast<size_t>(k);
        price += doc.m_coeffs[m] * s.pairCost[m] / s.pairLoss[m];
    }
    return price;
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
    sizing::Triangularize(*this, Solver());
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
