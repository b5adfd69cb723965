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

namespace sizing {

double LeastLoss(const CQxDoc7& doc, size_t pipe) {
    double smallest = UnitLoss(doc, doc.m_candidateStart[pipe]);
    for (int32_t v = doc.m_candidateStart[pipe] + 1; v < doc.m_candidateStart[pipe + 1]; ++v)
        smallest = std::min(smallest, UnitLoss(doc, v));
    return smallest * doc.m_tubes[pipe].length;
}

void EndLevels::Build(CQxDoc7& doc) {
    const size_t pipes = doc.m_tubes.size();
    m_least.resize(pipes);
    for (size_t pipe = 0; pipe < pipes; ++pipe)
        m_least[pipe] = LeastLoss(doc, pipe);
    const PathIndex& paths = doc.Solver().paths;
    m_level.assign(doc.m_ends.size(), 0.0);
    paths.AddAlongPaths(m_least, m_level);
    m_paths.clear();
    m_pathStart.assign(1, 0);
    m_minPressure.resize(doc.m_ends.size());
    for (size_t j = 0; j < doc.m_ends.size(); ++j) {
        m_minPressure[j] = doc.m_nodes[doc.m_ends[j]].minPressure;
        m_level[j] += m_minPressure[j];
        paths.AppendInSumOrder(static_cast<int>(j), m_paths);
        m_pathStart.push_back(static_cast<int32_t>(m_paths.size()));
    }
}

void EndLevels::PipeChanged(CQxDoc7& doc, int32_t pipe) {
    m_least[static_cast<size_t>(pipe)] = LeastLoss(doc, static_cast<size_t>(pipe));
    for (const int32_t j : doc.Solver().paths.EndsBelow(pipe)) {
        const size_t end = static_cast<size_t>(j);
        double loss = 0;
        for (int32_t k = m_pathStart[end]; k < m_pathStart[end + 1]; ++k)
            loss += m_least[static_cast<size_t>(m_paths[static_cast<size_t>(k)])];
        m_level[end] = m_minPressure[end] + loss;
    }
}

double EndLevels::Highest() const {
    double highest = 0;
    for (const double level : m_level)
        if (level > highest)
            highest = level;
    return highest;
}

} // namespace sizing

double CQxDoc7::HighestEndLevel() {
    sizing::EndLevels levels;
    levels.Build(*this);
    return levels.Highest();
}

} // namespace qx
