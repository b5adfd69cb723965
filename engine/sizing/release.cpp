// Releasing a binding end whose spare head would lower the cost.
#include <algorithm>

#include "engine/sizing/steps.h"

namespace qx {

namespace sizing {

// Right after a pricing pass: the order and its columns are the pass's.
int Release(CQxDoc7& doc, SolverState& s) {
    if (doc.m_nPairs == 0)
        return 0;
    const int pipes = static_cast<int>(doc.m_tubes.size());
    const int pairs = doc.m_nPairs;
    IndexPairs(doc, s);
    PricePairs(doc, s);
    ClearCoefficients(doc, s);
    std::fill_n(doc.m_coeffs.begin(), pairs, 0);

    // The dual value of every binding end: what one metre more of spare head there saves.
    // An end whose path holds the pipe of another pair is released only when no other end
    // qualifies: left binding, its positive dual value would keep the cost above the least.
    double best = 0, bestNested = 0;
    int chosen = 0, chosenNested = 0;
    for (int i = 0; i < pairs; ++i) {
        const int32_t end = doc.m_orderEnds[static_cast<size_t>(i)];
        const int32_t pipe = doc.m_pairPipes[static_cast<size_t>(i)];
        const bool nested = s.paths.AnyOnPath(end, [&](int32_t l) {
            return l != pipe && s.pipePosition[static_cast<size_t>(l)] >= 0;
        });
        SolveForPosition(doc, s, i);
        const double mu = -HeadPrice(doc, s);
        if (!nested && mu > best) {
            best = mu;
            chosen = i;
        } else if (nested && mu > bestNested) {
            bestNested = mu;
            chosenNested = i;
        }
    }
    // The fallback asks for a gain above rounding noise, as the pricing does, so that it can
    // never release and take back the same end over and over.
    if (best == 0 && bestNested > kProfitThreshold) {
        best = bestNested;
        chosen = chosenNested;
    }
    if (best == 0)
        return 0;

    s.ForgetPrices(); // the pairs change
    ClearDirection(doc, s);
    SolveForPosition(doc, s, chosen);
    for (int32_t k : s.nonzero) {
        const size_t q = static_cast<size_t>(PairPipe(doc, k));
        SetDirection(
            doc, s, q,
            doc.m_coeffs[static_cast<size_t>(k)] /
                (UnitLoss(doc, PipeRowCandidate(doc, k)) - UnitLoss(doc, EndRowCandidate(doc, k))));
        SetDirection(doc, s, PairEndRow(doc, k), -doc.m_direction[q]);
    }
    int o = RatioTest(doc, s, 0);
    int32_t t;
    if (o < pipes) {
        const int k = FirstPairOfPipe(doc, o);
        const int r = pipes + doc.m_pairEnds[static_cast<size_t>(k)];
        SwapRows(doc, s, static_cast<size_t>(o), static_cast<size_t>(r), true);
        t = o;
        o = r;
    } else {
        t = doc.m_pairPipes[static_cast<size_t>(FirstPairOfEnd(doc, o - pipes))];
    }
    // The slack of the released end enters.
    const int32_t u = doc.m_orderEnds[static_cast<size_t>(chosen)];
    doc.m_basis[static_cast<size_t>(o)] = static_cast<int32_t>(doc.m_candidates.size()) + u;
    PivotOnRow(doc, s, o);

    // Back to the basis shape: the slack to its own end's row, the candidate found there to
    // the row the slack entered.
    const int k = FirstPairOfPipe(doc, t);
    const int k2 = FirstPairOfEnd(doc, u);
    SwapRows(doc, s, static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(k)]),
             static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(k2)]), false);
    std::swap(doc.m_pairEnds[static_cast<size_t>(k2)], doc.m_pairEnds[static_cast<size_t>(k)]);

    --doc.m_nPairs;
    if (doc.m_nPairs > 0)
        RemovePairOfPipe(doc, pairs, t);
    return 1;
}

} // namespace sizing

int CQxDoc7::ReleaseBindingEnd() {
    sizing::SolverState& s = Solver();
    sizing::PrepareSolves(*this, s);
    return sizing::Release(*this, s);
}

} // namespace qx
