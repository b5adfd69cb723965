// The lowest tank elevation at which the sizing problem has a solution.
#include <algorithm>
#include <vector>

#include "engine/sizing/steps.h"

namespace qx {

double CQxDoc7::MinimumTankElevation() {
    const sizing::PathIndex& paths = Solver().paths;
    // Each pipe's least loss, with its candidate of the smallest unit loss.
    std::vector<double> least(m_tubes.size());
    for (size_t pipe = 0; pipe < m_tubes.size(); ++pipe) {
        double smallest = sizing::UnitLoss(*this, m_candidateStart[pipe]);
        for (int32_t v = m_candidateStart[pipe] + 1; v < m_candidateStart[pipe + 1]; ++v)
            smallest = std::min(smallest, sizing::UnitLoss(*this, v));
        least[pipe] = smallest * m_tubes[pipe].length;
    }
    std::vector<double> loss(m_ends.size(), 0.0);
    paths.AddAlongPaths(least, loss);
    double highest = 0;
    for (size_t j = 0; j < m_ends.size(); ++j) {
        const double level = m_nodes[m_ends[j]].minPressure + loss[j];
        if (level > highest)
            highest = level;
    }
    return highest + sizing::kElevationMargin;
}

} // namespace qx
