// The pivot that brings the entering candidate into the basis.
#include <utility>

#include "engine/sizing/steps.h"

namespace qx {

namespace sizing {

int FirstPosition(const std::vector<int32_t>& list, int count, int32_t value) {
    for (int k = 0; k < count; ++k)
        if (list[static_cast<size_t>(k)] == value)
            return k;
    return -1;
}

// Every other basic value falls by theta = value[o] / direction[o] times its direction and
// the entering variable gets theta. A row whose direction is 0 keeps its value exactly, so
// only the listed rows are visited when the list is known.
void PivotOnRow(CQxDoc7& doc, SolverState& s, int o) {
    std::vector<double>& d = doc.m_direction;
    std::vector<double>& x = doc.m_basicValues;
    const size_t row = static_cast<size_t>(o);
    if (!s.RowsKnown()) {
        const size_t rows = d.size();
        for (size_t k = 0; k < rows; ++k)
            if (k != row)
                d[k] = -d[k] / d[row];
        d[row] = 1 / d[row];
        for (size_t k = 0; k < rows; ++k)
            if (k != row)
                x[k] = x[row] * d[k] + x[k];
        x[row] = d[row] * x[row];
        return;
    }
    for (int32_t r : s.rows)
        if (static_cast<size_t>(r) != row)
            d[static_cast<size_t>(r)] = -d[static_cast<size_t>(r)] / d[row];
    SetDirection(doc, s, row, 1 / d[row]);
    for (int32_t r : s.rows)
        if (static_cast<size_t>(r) != row)
            x[static_cast<size_t>(r)] =
                x[row] * d[static_cast<size_t>(r)] + x[static_cast<size_t>(r)];
    x[row] = d[row] * x[row];
}

void SwapRows(CQxDoc7& doc, SolverState& s, size_t a, size_t b, bool direction) {
    std::swap(doc.m_basis[a], doc.m_basis[b]);
    std::swap(doc.m_basicValues[a], doc.m_basicValues[b]);
    if (direction) {
        std::swap(doc.m_direction[a], doc.m_direction[b]);
        if (s.RowsKnown()) {
            SetDirection(doc, s, a, doc.m_direction[a]);
            SetDirection(doc, s, b, doc.m_direction[b]);
        }
    }
}

int FirstPairOfPipe(const CQxDoc7& doc, int32_t pipe) {
    return FirstPosition(doc.m_pairPipes, doc.m_nPairs, pipe);
}

int FirstPairOfEnd(const CQxDoc7& doc, int32_t end) {
    return FirstPosition(doc.m_pairEnds, doc.m_nPairs, end);
}

void RemovePairOfPipe(CQxDoc7& doc, int count, int32_t pipe) {
    const int gone = FirstPosition(doc.m_pairPipes, count, pipe);
    for (int m = gone; m >= 0 && m + 1 < count; ++m) {
        doc.m_pairPipes[static_cast<size_t>(m)] = doc.m_pairPipes[static_cast<size_t>(m + 1)];
        doc.m_pairEnds[static_cast<size_t>(m)] = doc.m_pairEnds[static_cast<size_t>(m + 1)];
    }
}

} // namespace sizing

void CQxDoc7::PivotEntering() {
    sizing::SolverState& s = Solver();
    const int pipes = static_cast<int>(m_tubes.size());
    const int h = m_nEnterPipe;
    const int g = m_nLeaveRow;
    const bool split = sizing::FirstPairOfPipe(*this, h) >= 0;
    // The entering candidate replaces the pipe's own and the pairs stand: only pipe h has
    // new prices.
    if (split || g != h)
        s.ForgetPrices();
    s.PipeRowChanged(h);
    if (!split && g != h) {
        if (g >= pipes) {
            // The end row of end u leaves: pipe h takes over u's pair, or makes a new one.
            const int32_t u = g - pipes;
            const int k = sizing::FirstPairOfEnd(*this, u);
            if (k >= 0) {
                m_pairPipes[static_cast<size_t>(k)] = h;
            } else {
                m_pairEnds[static_cast<size_t>(m_nPairs)] = u;
                m_pairPipes[static_cast<size_t>(m_nPairs)] = h;
                ++m_nPairs;
            }
        } else {
            // The row of another, split pipe leaves: its end row's candidate takes over the
            // pipe row, and the entering candidate goes to the end row.
            const int k = sizing::FirstPairOfPipe(*this, g);
            if (k >= 0) {
                m_pairPipes[static_cast<size_t>(k)] = h;
                const int r = pipes + m_pairEnds[static_cast<size_t>(k)];
                sizing::SwapRows(*this, s, static_cast<size_t>(g), static_cast<size_t>(r), true);
                m_nLeaveRow = r;
            }
        }
    }
    m_basis[static_cast<size_t>(m_nLeaveRow)] = m_nEnterVar;
    sizing::PivotOnRow(*this, s, m_nLeaveRow);
}

} // namespace qx
