// Pressure classes: a catalogue may sell one nominal size in classes, each a row with its own
// bore, cost, velocity limits and rating (the allowable working pressure, m of water). A pipe
// may take, of each size, the cheapest row rated for its static head whose velocity limits
// admit its flow; which rows those are depends on the tank's elevation.
#include <cmath>
#include <limits>
#include <map>

#include "engine/check/ranking.h"
#include "engine/check/texts.h"
#include "study/pipe_kinds.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {

// Whether a row bears a static head (a row without a rating bears any).
bool Bears(const tagDiam& d, double staticHead) {
    return d.rating <= 0 || d.rating >= staticHead;
}

} // namespace

bool CQxDoc5::HasPressureClasses() const {
    return HasClasses(m_diameters);
}

double CQxDoc5::StaticHead(size_t pipe, double z) const {
    double lowest = std::numeric_limits<double>::infinity();
    for (const int32_t n : {m_tubes[pipe].firstNode, m_tubes[pipe].secondNode}) {
        const auto node = m_nodes.find(n);
        if (n != 1 && node != m_nodes.end())
            lowest = std::min(lowest, node->second.ground);
    }
    return z - lowest;
}

CQxDoc5::ClassChoice CQxDoc5::SelectClassCandidates(double z, bool report) {
    std::vector<tagDiaCFloss> chosen;
    std::vector<int32_t> start(1, 0);
    bool missing = false;
    for (size_t l = 0; l + 1 < m_classRowStart.size(); ++l) {
        const double head = StaticHead(l, z);
        std::map<double, const tagDiaCFloss*> cheapest; // per size
        double highest = 0;
        for (int32_t v = m_classRowStart[l]; v < m_classRowStart[l + 1]; ++v) {
            const tagDiaCFloss& c = m_classRows[static_cast<size_t>(v)];
            const tagDiam& row = m_diameters[static_cast<size_t>(c.row)];
            highest = std::max(highest, row.rating);
            if (!Bears(row, head))
                continue;
            const tagDiaCFloss*& best = cheapest[NominalSize(row)];
            if (!best || c.cost < best->cost)
                best = &c;
        }
        if (cheapest.empty()) {
            missing = true;
            if (report)
                ReportError(ERR_NO_CLASS,
                            FormatC(ErrorText(ERR_NO_CLASS), static_cast<int>(l + 1), head, highest)
                                .c_str());
        }
        for (const auto& [size, c] : cheapest)
            chosen.push_back(*c);
        start.push_back(static_cast<int32_t>(chosen.size()));
        RankByCost(chosen, static_cast<size_t>(start[l]), chosen.size());
    }
    if (missing)
        return ClassChoice::Missing;
    const auto sameRows = [&] {
        if (chosen.size() != m_candidates.size() || start != m_candidateStart)
            return false;
        for (size_t v = 0; v < chosen.size(); ++v)
            if (chosen[v].row != m_candidates[v].row)
                return false;
        return true;
    };
    if (sameRows())
        return ClassChoice::Same;
    m_candidates = std::move(chosen);
    m_candidateStart = std::move(start);
    return ClassChoice::Changed;
}

double CQxDoc5::NextClassChange(double z) const {
    double next = std::numeric_limits<double>::infinity();
    for (size_t l = 0; l + 1 < m_classRowStart.size(); ++l) {
        const double head = StaticHead(l, z);
        for (int32_t v = m_classRowStart[l]; v < m_classRowStart[l + 1]; ++v) {
            const tagDiam& row =
                m_diameters[static_cast<size_t>(m_classRows[static_cast<size_t>(v)].row)];
            // The row stops bearing the pipe's static head just above this elevation.
            if (row.rating > 0 && row.rating >= head)
                next = std::min(next, z + (row.rating - head));
        }
    }
    return next;
}

} // namespace qx
