// Pricing: the network cost, the normalisation of the split pipes, the entering candidate.
//
// Each pipe's best candidate is kept from one pass to the next. A pivot that only puts
// another candidate into a pipe's own row, the pairs and their candidates untouched, leaves
// every head price as it was: the next pass prices that pipe alone. A head price is a sum in
// the order of the pairs, and a sum of three terms or more may round differently in another
// order: when the triangular order comes out otherwise than last time, the pipes with such
// sums are priced again too. Any other change prices every pipe again.
#include <algorithm>
#include <cstdio>

#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx {

namespace sizing {

namespace {

// The best of every candidate of pipe except a against a, with the price lambda of one
// metre of head loss on the pipe: only a profit above best counts, ties keep the earlier.
void PricePipe(const CQxDoc7& doc, int pipe, int32_t a, double lambda, double& best, int32_t& var) {
    const size_t l = static_cast<size_t>(pipe);
    for (int32_t v = doc.m_candidateStart[l]; v < doc.m_candidateStart[l + 1]; ++v) {
        if (v == a)
            continue;
        const double profit =
            (UnitLoss(doc, a) - UnitLoss(doc, v)) * lambda + Cost(doc, a) - Cost(doc, v);
        if (profit > best) {
            best = profit;
            var = v;
        }
    }
}

// Pipe l's best entering candidate (profit 0 and -1 when none profits). A split pipe's row
// takes the candidate with the smaller unit loss of its two first.
void PriceOnePipe(CQxDoc7& doc, SolverState& s, int l) {
    const int pipes = static_cast<int>(doc.m_tubes.size());
    const size_t row = static_cast<size_t>(l);
    const int32_t p = doc.m_basis[row];
    const int k = s.pipePosition[row];
    double best = 0;
    int32_t var = -1;
    s.orderSensitive[row] = 0;
    if (k >= 0) {
        const size_t r = static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(k)]);
        if (UnitLoss(doc, doc.m_basis[r]) < UnitLoss(doc, p)) {
            std::swap(doc.m_basis[r], doc.m_basis[row]);
            std::swap(doc.m_basicValues[r], doc.m_basicValues[row]);
        }
        const int32_t a = doc.m_basis[row];
        const int32_t b = doc.m_basis[r];
        const double lambda = (Cost(doc, a) - Cost(doc, b)) / (UnitLoss(doc, b) - UnitLoss(doc, a));
        PricePipe(doc, l, a, lambda, best, var);
    } else if (SeedPipe(s, l)) {
        // On a binding path: the pairs on the way carry the price of its head loss.
        SubstituteForward(doc, s);
        const double lambda = HeadPrice(doc, s);
        s.orderSensitive[row] = s.nonzero.size() > 2;
        ClearCoefficients(doc, s);
        PricePipe(doc, l, p, lambda, best, var);
    } else if (p != doc.m_candidateStart[row + 1] - 1) {
        // On no binding path: only the next cheaper candidate of the list is priced.
        const double profit = Cost(doc, p) - Cost(doc, p + 1);
        if (profit > best) {
            best = profit;
            var = p + 1;
        }
    }
    s.bestProfit[row] = best;
    s.bestVar[row] = var;
}

// True when the pairs stand in the order the known prices were found with.
bool SameOrder(const CQxDoc7& doc, const SolverState& s) {
    const auto n = static_cast<ptrdiff_t>(doc.m_nPairs);
    return s.pricedPipes.size() == static_cast<size_t>(n) &&
           std::equal(s.pricedPipes.begin(), s.pricedPipes.end(), doc.m_pairPipes.begin()) &&
           std::equal(s.pricedEnds.begin(), s.pricedEnds.end(), doc.m_pairEnds.begin()) &&
           std::equal(s.pricedOrder.begin(), s.pricedOrder.end(), doc.m_orderEnds.begin());
}

} // namespace

double Price(CQxDoc7& doc, SolverState& s) {
    doc.m_dCost = doc.NetworkCost();
    FormatCInto(s.line, sizeof s.line, Text(IDS_COST_LINE), Commas(doc.m_dCost));
    doc.WriteProgress(s.line, true);
    Triangularize(doc, s);

    const int pipes = static_cast<int>(doc.m_tubes.size());
    const int pairs = doc.m_nPairs;
    // The pairs' quotients hold for the whole pass, the normalisation of the split pipes
    // below included.
    PricePairs(doc, s);
    ClearCoefficients(doc, s);
    std::fill_n(doc.m_coeffs.begin(), pairs, 0);

    if (s.PricesKnown()) {
        if (s.ChangedPipe() >= 0)
            PriceOnePipe(doc, s, s.ChangedPipe());
        if (!SameOrder(doc, s)) {
            for (int l = 0; l < pipes; ++l)
                if (s.orderSensitive[static_cast<size_t>(l)] && l != s.ChangedPipe())
                    PriceOnePipe(doc, s, l);
            s.pricedPipes.assign(doc.m_pairPipes.begin(), doc.m_pairPipes.begin() + pairs);
            s.pricedEnds.assign(doc.m_pairEnds.begin(), doc.m_pairEnds.begin() + pairs);
            s.pricedOrder.assign(doc.m_orderEnds.begin(), doc.m_orderEnds.begin() + pairs);
        }
    } else {
        for (int l = 0; l < pipes; ++l)
            PriceOnePipe(doc, s, l);
        s.pricedPipes.assign(doc.m_pairPipes.begin(), doc.m_pairPipes.begin() + pairs);
        s.pricedEnds.assign(doc.m_pairEnds.begin(), doc.m_pairEnds.begin() + pairs);
        s.pricedOrder.assign(doc.m_orderEnds.begin(), doc.m_orderEnds.begin() + pairs);
    }
    s.PricesFound();

    // The earliest pipe with the largest profit; the entering candidate stays as it was
    // when nothing profits.
    double best = 0;
    for (int l = 0; l < pipes; ++l) {
        const size_t row = static_cast<size_t>(l);
        if (s.bestProfit[row] > best) {
            best = s.bestProfit[row];
            doc.m_nEnterPipe = l;
            doc.m_nEnterVar = s.bestVar[row];
        }
    }
    return best;
}

} // namespace sizing

double CQxDoc7::PriceCandidates() {
    return sizing::Price(*this, Solver());
}

} // namespace qx
