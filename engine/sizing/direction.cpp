// The change of every basic value per metre of the entering candidate, and the ratio test.
#include <algorithm>
#include <limits>

#include "engine/sizing/steps.h"

namespace qx {

namespace sizing {

int RatioTest(const CQxDoc7& doc, int leave) {
    double theta = std::numeric_limits<double>::max();
    for (size_t r = 0; r < doc.m_direction.size(); ++r) {
        if (!(doc.m_direction[r] > 0))
            continue;
        const double ratio = doc.m_basicValues[r] / doc.m_direction[r];
        if (ratio < theta) {
            theta = ratio;
            leave = static_cast<int>(r);
        }
    }
    return leave;
}

void Direction(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths) {
    const int pipes = static_cast<int>(doc.m_tubes.size());
    const int l = doc.m_nEnterPipe;
    const int32_t p = doc.m_basis[static_cast<size_t>(l)];
    const double delta = UnitLoss(doc, doc.m_nEnterVar) - UnitLoss(doc, p);
    std::vector<double>& d = doc.m_direction;
    std::fill(d.begin(), d.end(), 0.0);
    IndexPairs(doc, s);
    const int k = s.pipePosition[static_cast<size_t>(l)];
    if (k >= 0) {
        const size_t r = static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(k)]);
        d[r] = delta / (UnitLoss(doc, doc.m_basis[r]) - UnitLoss(doc, p));
        d[static_cast<size_t>(l)] = 1 - d[r];
    } else {
        d[static_cast<size_t>(l)] = 1;
        IndexOrder(doc, s);
        ClearCoefficients(doc, s);
        std::fill_n(doc.m_coeffs.begin(), doc.m_nPairs, 0);
        SolveForPipe(doc, s, paths, l);
        // Per free end: the sum of the coefficients of the pair pipes on its path.
        for (int32_t m : s.nonzero)
            for (int32_t j : paths.EndsBelow(doc.m_pairPipes[static_cast<size_t>(m)]))
                s.endSums[static_cast<size_t>(j)] += doc.m_coeffs[static_cast<size_t>(m)];
        const int ends = static_cast<int>(doc.m_ends.size());
        for (int j = 0; j < ends; ++j) {
            const size_t row = static_cast<size_t>(pipes + j);
            const int pair = s.endPosition[static_cast<size_t>(j)];
            if (pair >= 0) {
                const int32_t y = doc.m_coeffs[static_cast<size_t>(pair)];
                if (y != 0) {
                    const size_t q =
                        static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(pair)]);
                    d[row] = y * delta /
                             (UnitLoss(doc, doc.m_basis[row]) - UnitLoss(doc, doc.m_basis[q]));
                    d[q] = -d[row];
                }
            } else {
                const int32_t t = (paths.On(j, l) ? 1 : 0) - s.endSums[static_cast<size_t>(j)];
                d[row] = t * delta;
            }
        }
        for (int32_t m : s.nonzero)
            for (int32_t j : paths.EndsBelow(doc.m_pairPipes[static_cast<size_t>(m)]))
                s.endSums[static_cast<size_t>(j)] = 0;
    }
    doc.m_nLeaveRow = RatioTest(doc, doc.m_nLeaveRow);
}

} // namespace sizing

void CQxDoc7::ComputeDirection() {
    sizing::Direction(*this, sizing::Scratch(), sizing::Paths(*this, false));
}

} // namespace qx
