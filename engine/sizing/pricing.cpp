// Pricing: the network cost, the normalisation of the split pipes, the entering candidate.
#include <cstdio>

#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx {

namespace sizing {

namespace {

// Prices every candidate of pipe except a against a, with the price lambda of one metre of
// head loss on the pipe.
void PricePipe(CQxDoc7& doc, int pipe, int32_t a, double lambda, double& best) {
    const size_t l = static_cast<size_t>(pipe);
    for (int32_t v = doc.m_candidateStart[l]; v < doc.m_candidateStart[l + 1]; ++v) {
        if (v == a)
            continue;
        const double profit =
            (UnitLoss(doc, a) - UnitLoss(doc, v)) * lambda + Cost(doc, a) - Cost(doc, v);
        if (profit > best) {
            best = profit;
            doc.m_nEnterPipe = pipe;
            doc.m_nEnterVar = v;
        }
    }
}

} // namespace

double Price(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths) {
    doc.m_dCost = doc.NetworkCost();
    FormatCInto(s.line, sizeof s.line, Text(IDS_COST_LINE), Commas(doc.m_dCost));
    doc.WriteProgress(s.line, true);
    Triangularize(doc, s, paths);

    const int pipes = static_cast<int>(doc.m_tubes.size());
    const int pairs = doc.m_nPairs;
    // The cost and loss differences of each pair: both change sign together when the pair's
    // rows trade candidates, so their quotients hold for the whole pass.
    for (int k = 0; k < pairs; ++k) {
        const size_t pk = static_cast<size_t>(k);
        const int32_t a = doc.m_basis[static_cast<size_t>(doc.m_pairPipes[pk])];
        const int32_t b = doc.m_basis[static_cast<size_t>(pipes + doc.m_pairEnds[pk])];
        s.pairCost[pk] = Cost(doc, a) - Cost(doc, b);
        s.pairLoss[pk] = UnitLoss(doc, b) - UnitLoss(doc, a);
    }
    ClearCoefficients(doc, s);
    std::fill_n(doc.m_coeffs.begin(), pairs, 0);

    double best = 0;
    for (int l = 0; l < pipes; ++l) {
        const size_t row = static_cast<size_t>(l);
        const int32_t p = doc.m_basis[row];
        const int k = s.pipePosition[row];
        if (k >= 0) {
            // A split pipe: its own row takes the candidate with the smaller unit loss.
            const size_t r = static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(k)]);
            if (UnitLoss(doc, doc.m_basis[r]) < UnitLoss(doc, p)) {
                std::swap(doc.m_basis[r], doc.m_basis[row]);
                std::swap(doc.m_basicValues[r], doc.m_basicValues[row]);
            }
            const int32_t a = doc.m_basis[row];
            const int32_t b = doc.m_basis[r];
            const double lambda =
                (Cost(doc, a) - Cost(doc, b)) / (UnitLoss(doc, b) - UnitLoss(doc, a));
            PricePipe(doc, l, a, lambda, best);
        } else if (SeedPipe(doc, s, paths, l)) {
            // On a binding path: the pairs on the way carry the price of its head loss.
            SubstituteForward(doc, s, paths);
            double lambda = 0;
            for (int32_t m : s.nonzero)
                lambda += doc.m_coeffs[static_cast<size_t>(m)] *
                          s.pairCost[static_cast<size_t>(m)] / s.pairLoss[static_cast<size_t>(m)];
            ClearCoefficients(doc, s);
            PricePipe(doc, l, p, lambda, best);
        } else if (p != doc.m_candidateStart[row + 1] - 1) {
            // On no binding path: only the next cheaper candidate of the list is priced.
            const int32_t v = p + 1;
            const double profit = Cost(doc, p) - Cost(doc, v);
            if (profit > best) {
                best = profit;
                doc.m_nEnterPipe = l;
                doc.m_nEnterVar = v;
            }
        }
    }
    return best;
}

} // namespace sizing

double CQxDoc7::PriceCandidates() {
    return sizing::Price(*this, sizing::Scratch(), sizing::Paths(*this, false));
}

} // namespace qx
