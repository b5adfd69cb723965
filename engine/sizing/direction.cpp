// The change of every basic value per metre of the entering candidate, and the ratio test.
// Only the rows the entering candidate reaches get a direction other than 0, and they are
// listed, so that the ratio test and the pivot visit those rows alone.
#include <algorithm>
#include <limits>

#include "engine/sizing/steps.h"

namespace qx {

namespace sizing {

void ClearDirection(CQxDoc7& doc, SolverState& s) {
    if (!s.RowsKnown()) {
        std::fill(doc.m_direction.begin(), doc.m_direction.end(), 0.0);
        std::fill(s.listed.begin(), s.listed.end(), 0);
    } else {
        for (int32_t r : s.rows) {
            doc.m_direction[static_cast<size_t>(r)] = 0;
            s.listed[static_cast<size_t>(r)] = 0;
        }
    }
    s.rows.clear();
    s.RowsListed();
}

void SetDirection(CQxDoc7& doc, SolverState& s, size_t r, double value) {
    doc.m_direction[r] = value;
    if (!s.listed[r]) {
        s.listed[r] = 1;
        s.rows.push_back(static_cast<int32_t>(r));
    }
}

int RatioTest(const CQxDoc7& doc, SolverState& s, int leave) {
    // The rows in ascending order, so that the first row with the smallest quotient wins.
    std::sort(s.rows.begin(), s.rows.end());
    double theta = std::numeric_limits<double>::max();
    for (int32_t r : s.rows) {
        const size_t row = static_cast<size_t>(r);
        if (!(doc.m_direction[row] > 0))
            continue;
        const double ratio = doc.m_basicValues[row] / doc.m_direction[row];
        if (ratio < theta) {
            theta = ratio;
            leave = r;
        }
    }
    return leave;
}

// Right after a pricing pass: the order and its columns are the pass's.
void Direction(CQxDoc7& doc, SolverState& s) {
    const int pipes = static_cast<int>(doc.m_tubes.size());
    const int l = doc.m_nEnterPipe;
    const int32_t p = doc.m_basis[static_cast<size_t>(l)];
    const double delta = UnitLoss(doc, doc.m_nEnterVar) - UnitLoss(doc, p);
    ClearDirection(doc, s);
    IndexPairs(doc, s);
    const int k = s.pipePosition[static_cast<size_t>(l)];
    if (k >= 0) {
        const size_t r = static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(k)]);
        SetDirection(doc, s, r, delta / (UnitLoss(doc, doc.m_basis[r]) - UnitLoss(doc, p)));
        SetDirection(doc, s, static_cast<size_t>(l), 1 - doc.m_direction[r]);
    } else {
        SetDirection(doc, s, static_cast<size_t>(l), 1);
        SolveForPipe(doc, s, l);
        // The binding ends whose coefficient is not 0, with their pipes.
        for (int32_t m : s.nonzero) {
            const int32_t y = doc.m_coeffs[static_cast<size_t>(m)];
            if (y == 0)
                continue;
            const size_t q = static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(m)]);
            const size_t row = static_cast<size_t>(pipes + doc.m_pairEnds[static_cast<size_t>(m)]);
            SetDirection(doc, s, row,
                         y * delta /
                             (UnitLoss(doc, doc.m_basis[row]) - UnitLoss(doc, doc.m_basis[q])));
            SetDirection(doc, s, q, -doc.m_direction[row]);
        }
        // A free end spends the entering pipe's extra loss when the pipe is on its path, less
        // what the coefficients of the pair pipes on its path take back. Only the ends below
        // the entering pipe or below one of those pair pipes can spend anything.
        for (int32_t m : s.nonzero)
            for (int32_t j : s.paths.EndsBelow(doc.m_pairPipes[static_cast<size_t>(m)]))
                s.endSums[static_cast<size_t>(j)] += doc.m_coeffs[static_cast<size_t>(m)];
        const auto freeEnd = [&](int32_t j, int32_t onPath) {
            const size_t e = static_cast<size_t>(j);
            if (s.endSeen[e] || s.endPosition[e] >= 0)
                return;
            s.endSeen[e] = 1;
            const int32_t t = onPath - s.endSums[e];
            if (t != 0)
                SetDirection(doc, s, static_cast<size_t>(pipes) + e, t * delta);
        };
        for (int32_t j : s.paths.EndsBelow(l))
            freeEnd(j, 1);
        for (int32_t m : s.nonzero)
            for (int32_t j : s.paths.EndsBelow(doc.m_pairPipes[static_cast<size_t>(m)]))
                freeEnd(j, 0);
        for (int32_t j : s.paths.EndsBelow(l))
            s.endSeen[static_cast<size_t>(j)] = 0;
        for (int32_t m : s.nonzero)
            for (int32_t j : s.paths.EndsBelow(doc.m_pairPipes[static_cast<size_t>(m)])) {
                s.endSums[static_cast<size_t>(j)] = 0;
                s.endSeen[static_cast<size_t>(j)] = 0;
            }
    }
    doc.m_nLeaveRow = RatioTest(doc, s, doc.m_nLeaveRow);
}

} // namespace sizing

void CQxDoc7::ComputeDirection() {
    sizing::SolverState& s = Solver();
    sizing::PrepareSolves(*this, s);
    sizing::Direction(*this, s);
}

} // namespace qx
