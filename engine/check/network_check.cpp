// The network check: the ends, their path codes, the design flows, the commercial diameters
// each pipe may take, and the sizing engine's working vectors. The first step that fails
// ends the check; what the steps before it built is dropped again.
#include "study/qxdoc.h"

namespace qx {

int CQxDoc5::RunNetworkCheck() {
    if (!FindAccountingEnds())
        return 0;
    if (!CodePaths()) {
        m_ends.clear();
        return 0;
    }
    const bool flowsDone = (IsProbabilistic() || ComputeDesignFlows()) && CorrectFlows();
    if (!flowsDone || !CheckCommercialDiameters()) {
        FreePathCodes();
        m_ends.clear();
        return 0;
    }
    int result = RankCandidates();
    if (result)
        result = AllocateSimplexVectors();
    if (!result) {
        FreePathCodes();
        m_ends.clear();
        m_candidateStart.clear();
        m_candidates.clear();
    }
    return result;
}

} // namespace qx
