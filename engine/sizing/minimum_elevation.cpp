// The lowest tank elevation at which the sizing problem has a solution.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/sizing/steps.h"

namespace qx {

namespace {

// Rounds of the search for the lowest elevation with pressure classes; each raises the
// classes of some pipe, which a catalogue holds at most four of per size.
constexpr int kClassRounds = 100;

} // namespace

double CQxDoc7::MinimumTankElevation() {
    if (!HasPressureClasses())
        return LowestElevationForCandidates();
    // The rows a pipe may take depend on the elevation: from the lowest classes up, the
    // lowest elevation of the rows allowed, until the rows allowed there are those.
    SelectClassCandidates(-std::numeric_limits<double>::infinity(), false);
    Solver().Build(*this);
    double z = LowestElevationForCandidates();
    for (int round = 0; round < kClassRounds; ++round) {
        const ClassChoice choice = SelectClassCandidates(z, false);
        if (choice != ClassChoice::Changed)
            break; // the same rows, or some pipe has none: the sizing says which
        Solver().Build(*this);
        z = std::max(z, LowestElevationForCandidates());
    }
    return z;
}

double CQxDoc7::LowestElevationForCandidates() {
    return HighestEndLevel() + sizing::kElevationMargin;
}

double CQxDoc7::HighestEndLevel() {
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
    return highest;
}

} // namespace qx
