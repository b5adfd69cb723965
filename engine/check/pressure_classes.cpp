// Pressure classes: a catalogue may sell one nominal size in classes, each a row with its own
// bore, cost, velocity limits and rating (the allowable working pressure, m of water). A pipe
// may take, of each size, the cheapest row rated for its static head whose velocity limits
// admit its flow; which rows those are depends on the tank's elevation.
#include <algorithm>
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

// The highest tank elevation at which a row bears the static head of a pipe whose lower node
// stands at ground (a row without a rating bears any): the comparisons are made on
// elevations, so that an elevation computed as this limit is exactly at it.
double Limit(const tagDiam& d, double ground) {
    return d.rating <= 0 ? std::numeric_limits<double>::infinity() : ground + d.rating;
}

// Whether a limit holds at z, or for a tank the least bit above z.
bool Holds(double limit, double z, CQxDoc5::ClassSide side) {
    return side == CQxDoc5::ClassSide::AtElevation ? z <= limit : z < limit;
}

} // namespace

bool CQxDoc5::HasPressureClasses() const {
    return HasClasses(m_diameters);
}

double CQxDoc5::LowerGround(size_t pipe) const {
    double lowest = std::numeric_limits<double>::infinity();
    for (const int32_t n : {m_tubes[pipe].firstNode, m_tubes[pipe].secondNode}) {
        const auto node = m_nodes.find(n);
        if (n != 1 && node != m_nodes.end())
            lowest = std::min(lowest, node->second.ground);
    }
    return lowest;
}

double CQxDoc5::StaticHead(size_t pipe, double z) const {
    return z - LowerGround(pipe);
}

const tagDiam& CQxDoc5::ClassRow(int32_t v) const {
    return m_diameters[static_cast<size_t>(m_classRows[static_cast<size_t>(v)].row)];
}

double CQxDoc5::HighestRating(size_t pipe) const {
    double highest = 0;
    for (int32_t v = m_classRowStart[pipe]; v < m_classRowStart[pipe + 1]; ++v)
        highest = std::max(highest, ClassRow(v).rating);
    return highest;
}

int32_t CQxDoc5::PipeWithoutClass(double z, ClassSide side) const {
    for (size_t l = 0; l + 1 < m_classRowStart.size(); ++l) {
        const double ground = LowerGround(l);
        bool borne = false;
        for (int32_t v = m_classRowStart[l]; v < m_classRowStart[l + 1] && !borne; ++v)
            borne = Holds(Limit(ClassRow(v), ground), z, side);
        if (!borne)
            return static_cast<int32_t>(l);
    }
    return -1;
}

void CQxDoc5::AppendClassRows(size_t pipe, double z, ClassSide side,
                              std::vector<tagDiaCFloss>& out) const {
    const double ground = LowerGround(pipe);
    std::map<double, const tagDiaCFloss*> cheapest; // per size
    for (int32_t v = m_classRowStart[pipe]; v < m_classRowStart[pipe + 1]; ++v) {
        const tagDiaCFloss& c = m_classRows[static_cast<size_t>(v)];
        const tagDiam& row = ClassRow(v);
        if (!Holds(Limit(row, ground), z, side))
            continue;
        const tagDiaCFloss*& best = cheapest[NominalSize(row)];
        if (!best || c.cost < best->cost)
            best = &c;
    }
    const size_t first = out.size();
    for (const auto& [size, c] : cheapest)
        out.push_back(*c);
    RankByCost(out, first, out.size());
}

CQxDoc5::ClassChoice CQxDoc5::SelectClassCandidates(double z, bool report, ClassSide side) {
    std::vector<tagDiaCFloss> chosen;
    std::vector<int32_t> start(1, 0);
    bool missing = false;
    for (size_t l = 0; l + 1 < m_classRowStart.size(); ++l) {
        AppendClassRows(l, z, side, chosen);
        if (chosen.size() == static_cast<size_t>(start.back())) {
            missing = true;
            if (report)
                ReportError(ERR_NO_CLASS, FormatC(ErrorText(ERR_NO_CLASS), static_cast<int>(l + 1),
                                                  StaticHead(l, z), HighestRating(l))
                                              .c_str());
        }
        start.push_back(static_cast<int32_t>(chosen.size()));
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

CQxDoc5::ClassChoice CQxDoc5::SelectPipeClassCandidates(size_t pipe, double z, ClassSide side) {
    std::vector<tagDiaCFloss> chosen;
    AppendClassRows(pipe, z, side, chosen);
    if (chosen.empty())
        return ClassChoice::Missing;
    const auto from = m_candidates.begin() + m_candidateStart[pipe];
    const auto to = m_candidates.begin() + m_candidateStart[pipe + 1];
    if (std::equal(from, to, chosen.begin(), chosen.end(),
                   [](const tagDiaCFloss& a, const tagDiaCFloss& b) { return a.row == b.row; }))
        return ClassChoice::Same;
    const int32_t grown = static_cast<int32_t>(chosen.size()) - static_cast<int32_t>(to - from);
    if (grown == 0) {
        std::copy(chosen.begin(), chosen.end(), from);
    } else {
        const auto at = m_candidates.erase(from, to);
        m_candidates.insert(at, chosen.begin(), chosen.end());
        for (size_t l = pipe + 1; l < m_candidateStart.size(); ++l)
            m_candidateStart[l] += grown;
    }
    return ClassChoice::Changed;
}

std::vector<std::pair<double, int32_t>> CQxDoc5::ClassLimits() const {
    std::vector<std::pair<double, int32_t>> limits;
    for (size_t l = 0; l + 1 < m_classRowStart.size(); ++l) {
        const double ground = LowerGround(l);
        for (int32_t v = m_classRowStart[l]; v < m_classRowStart[l + 1]; ++v)
            if (const double limit = Limit(ClassRow(v), ground); !std::isinf(limit))
                limits.emplace_back(limit, static_cast<int32_t>(l));
    }
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    return limits;
}

} // namespace qx
