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

void PivotOnRow(CQxDoc7& doc, int o) {
    std::vector<double>& d = doc.m_direction;
    std::vector<double>& x = doc.m_basicValues;
    const size_t row = static_cast<size_t>(o);
    const size_t rows = d.size();
    for (size_t k = 0; k < rows; ++k)
        if (k != row)
            d[k] = -d[k] / d[row];
    d[row] = 1 / d[row];
    for (size_t k = 0; k < rows; ++k)
        if (k != row)
            x[k] = x[row] * d[k] + x[k];
    x[row] = d[row] * x[row];
}

void SwapRows(CQxDoc7& doc, size_t a, size_t b, bool direction) {
    std::swap(doc.m_basis[a], doc.m_basis[b]);
    std::swap(doc.m_basicValues[a], doc.m_basicValues[b]);
    if (direction)
        std::swap(doc.m_direction[a], doc.m_direction[b]);
}

int FirstPairOfPipe(const CQxDoc7& doc, int32_t pipe) {
    return FirstPosition(doc.m_pairPipes, doc.m_nPairs, pipe);
}

int FirstPairOfEnd(const CQxDoc7& doc, int32_t end) {
    return FirstPosition(doc.m_pairEnds, doc.m_nPairs, end);
}

} // namespace sizing

void CQxDoc7::PivotEntering() {
    const int pipes = static_cast<int>(m_tubes.size());
    const int h = m_nEnterPipe;
    const int g = m_nLeaveRow;
    if (sizing::FirstPairOfPipe(*this, h) < 0 && g != h) {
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
                sizing::SwapRows(*this, static_cast<size_t>(g), static_cast<size_t>(r), true);
                m_nLeaveRow = r;
            }
        }
    }
    m_basis[static_cast<size_t>(m_nLeaveRow)] = m_nEnterVar;
    sizing::PivotOnRow(*this, m_nLeaveRow);
}

} // namespace qx
