// Segments shorter than the minimum pipe length merged into the other segment of their pipe.
#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"

namespace qx {

int CQxDoc7::CorrectPipeLengths() {
    WriteProgress(Text(IDS_CORRECT_LENGTHS), false);
    const size_t pipes = m_tubes.size();
    for (size_t l = 0; l < pipes; ++l) {
        if (sizing::AbortRequested(*this))
            return 0;
        const int k = sizing::FirstPairOfPipe(*this, static_cast<int32_t>(l));
        if (k < 0)
            continue;
        const double length = m_rhs[l];
        if (length <= m_dMinPipeLength)
            continue;
        const size_t r = pipes + static_cast<size_t>(m_pairEnds[static_cast<size_t>(k)]);
        if (m_dMinPipeLength > m_basicValues[l]) {
            m_basicValues[l] = 0;
            m_basicValues[r] = length;
        }
        if (m_dMinPipeLength > m_basicValues[r]) {
            m_basicValues[r] = 0;
            m_basicValues[l] = length;
        }
    }
    // The cost of the corrected lengths; the abort is polled once per row of the basis, as
    // often as NetworkCost visits one (the loop does nothing else).
    for (size_t r = 0; r < m_basis.size(); ++r)
        if (sizing::AbortRequested(*this))
            return 0;
    m_dCost = NetworkCost();
    WriteProgress(Text(IDS_CORRECT_LENGTHS_OK), true);
    return 1;
}

} // namespace qx
