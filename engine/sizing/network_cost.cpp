// The network cost of the present basis.
#include "engine/sizing/steps.h"

namespace qx {

double CQxDoc7::NetworkCost() const {
    const int32_t candidates = static_cast<int32_t>(m_candidates.size());
    double cost = 0;
    for (size_t r = 0; r < m_basis.size(); ++r)
        if (m_basis[r] < candidates) // a slack costs nothing
            cost += m_basicValues[r] * sizing::Cost(*this, m_basis[r]);
    return cost;
}

} // namespace qx
