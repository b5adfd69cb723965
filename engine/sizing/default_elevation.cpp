// The tank elevation the sizing command proposes.
#include "study/qxdoc.h"

namespace qx {

double CQxDoc7::DefaultTankElevation() {
    if (m_bEconomic && !m_characteristic.empty()) {
        // The first point with the least present-worth cost.
        const tagHarEpik* best = &m_characteristic.front();
        for (const tagHarEpik& point : m_characteristic)
            if (point.presentWorthCost < best->presentWorthCost)
                best = &point;
        return best->elevation;
    }
    return MinimumTankElevation();
}

} // namespace qx
