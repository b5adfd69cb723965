// The pressure-class rule written apart from the engine, for tests that measure the engine's
// choice against CLP: per pipe, of each nominal size, the cheapest row within its velocity
// limits that is rated for the pipe's static head at a tank elevation.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "study/qxdoc.h"

namespace qx::test {

// Per pipe, {cost, unit loss} of the rows the rule allows at tank elevation z, or, justAbove,
// with the tank the least bit above z. A row holds while z is at most the pipe's lower
// ground plus its rating: the limit, reckoned on elevations as an elevation at a limit is
// given. A pipe left without a row has an empty list.
inline std::vector<std::vector<std::pair<double, double>>> RuleCandidates(CQxDoc& doc, double z,
                                                                          bool justAbove = false) {
    constexpr double kPi = 3.141592653589793;
    std::vector<std::vector<std::pair<double, double>>> lists(doc.m_tubes.size());
    for (size_t l = 0; l < doc.m_tubes.size(); ++l) {
        const tagTube& t = doc.m_tubes[l];
        double ground = 1e300;
        for (const int n : {t.firstNode, t.secondNode})
            if (n != 1)
                ground = std::min(ground, doc.m_nodes[n].ground);
        std::map<double, const tagDiam*> cheapest; // per nominal size
        for (const tagDiam& d : doc.m_diameters) {
            const double v = std::fabs(t.flow) * 4 / kPi / (d.diameter * d.diameter);
            const double limit = ground + d.rating;
            const bool rated = d.rating <= 0 || (justAbove ? z < limit : z <= limit);
            if (v < d.minVelocity || v > d.maxVelocity || !rated)
                continue;
            const tagDiam*& best = cheapest[d.nominal > 0 ? d.nominal : d.diameter];
            if (!best || d.cost < best->cost)
                best = &d;
        }
        for (const auto& [size, d] : cheapest)
            lists[l].emplace_back(d->cost, doc.UnitFrictionLoss(t.flow, *d));
    }
    return lists;
}

// The first pipe the rule leaves without a row, -1 when none.
inline int PipeWithoutRow(const std::vector<std::vector<std::pair<double, double>>>& lists) {
    for (size_t l = 0; l < lists.size(); ++l)
        if (lists[l].empty())
            return static_cast<int>(l);
    return -1;
}

// A tank, one pipe of 100 m to node 2 on the ground at 0 m carrying 5 l/s, and the nominal
// size 100 mm in three classes rated 60, 100 and 160 m at 10, 13 and 16 per metre. Checked.
inline void OnePipeInClasses(CQxDoc& doc) {
    doc.m_nFlowMode = 1;
    doc.m_tubes = {{1, 2, 100, 0.005}};
    doc.m_enteredFlows = {0.005};
    doc.m_nodes[2] = {0, 0, 0, 0, 0, 0};
    doc.m_diameters = {{0.092, 16, 0, 3, 0.00001, 0.1, 160},
                       {0.096, 13, 0, 3, 0.00001, 0.1, 100},
                       {0.1, 10, 0, 3, 0.00001, 0.1, 60}};
    if (doc.CheckTopology() == 0)
        doc.m_bDataOK = doc.RunNetworkCheck();
}

} // namespace qx::test
