// The head available at every network end for a tank elevation.
#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"

namespace qx {

int CQxDoc7::ComputeAvailableHeads(double z) {
    WriteProgress(Text(IDS_AVAILABLE_HEADS), false);
    const size_t pipes = m_tubes.size();
    for (size_t j = 0; j < m_ends.size(); ++j) {
        if (sizing::AbortRequested(*this))
            return 0;
        m_rhs[pipes + j] = z - m_nodes[m_ends[j]].minPressure;
    }
    WriteProgress(Text(IDS_AVAILABLE_HEADS_OK), true);
    return 1;
}

} // namespace qx
