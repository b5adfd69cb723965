// The commercial diameters each pipe may take: those whose mean velocity at the pipe's design
// flow lies within the diameter's limits, each with its unit loss; then each pipe's
// candidates ranked from the most expensive down.
#include <cmath>
#include <limits>
#include <utility>

#include "engine/check/faults.h"
#include "engine/check/ranking.h"
#include "engine/check/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

int CQxDoc5::CheckCommercialDiameters() {
    WriteProgress(Text(IDS_DIAMETER_CHECK), false);
    m_candidates.clear();
    m_candidateStart.clear();
    bool failed = false;
    std::vector<const tagDiam*> fitting;
    const int listed = OnMemoryFault(*this, ERR_CANDIDATE_MEMORY, [&] {
        m_candidateStart.assign(1, 0);
        for (size_t i = 0; i < m_tubes.size(); ++i) {
            if (AbortRequested(*this))
                return 0;
            const double q = m_tubes[i].flow;
            // The diameters whose velocity fits (outside the guard: a zero diameter gives an
            // infinite velocity quietly), then their unit losses under one guard: a fault ends
            // the check with its text as a progress line only.
            fitting.clear();
            for (const tagDiam& d : m_diameters) {
                const double v = (std::fabs(q) * 4 / kPi) / (d.diameter * d.diameter);
                if (v >= d.minVelocity && v <= d.maxVelocity)
                    fitting.push_back(&d);
            }
            if (!UnderFaultGuard(*this, 0, [&] {
                    for (const tagDiam* d : fitting)
                        m_candidates.push_back({d->diameter, d->cost, UnitFrictionLoss(q, *d),
                                                static_cast<int32_t>(d - m_diameters.data())});
                    return 1;
                }))
                return 0;
            const auto count = static_cast<int32_t>(fitting.size());
            if (count == 0) {
                failed = true;
                ReportError(ERR_NO_CANDIDATE, FormatC(ErrorText(ERR_NO_CANDIDATE),
                                                      static_cast<int>(i + 1), std::fabs(q) * 1000)
                                                  .c_str());
            }
            m_candidateStart.push_back(count);
        }
        if (failed)
            WriteProgress(Text(IDS_VELOCITY_FAILED), false);
        return failed ? 0 : 1;
    });
    if (!listed) {
        m_candidateStart.clear();
        m_candidates.clear();
        return 0;
    }
    for (size_t k = 0; k < m_tubes.size(); ++k)
        m_candidateStart[k + 1] += m_candidateStart[k];
    m_classRows.clear();
    m_classRowStart.clear();
    if (HasPressureClasses()) {
        // At the lowest static head every row is rated for it: the cheapest of each size.
        m_classRows = m_candidates;
        m_classRowStart = m_candidateStart;
        SelectClassCandidates(-std::numeric_limits<double>::infinity(), false);
    }
    WriteProgress(Text(IDS_DIAMETER_CHECK_OK), true);
    return 1;
}

void RankByCost(std::vector<tagDiaCFloss>& candidates, size_t begin, size_t end) {
    for (size_t p = begin; p < end; ++p) {
        size_t best = p;
        for (size_t r = p + 1; r < end; ++r)
            if (candidates[r].cost > candidates[best].cost)
                best = r;
        if (best != p)
            std::swap(candidates[best], candidates[p]);
    }
}

// Per pipe, a selection of the most expensive remaining candidate into each place in turn:
// among equal costs the one nearest the front of what remains is taken. The swaps move
// other candidates about, so equal costs do not keep their catalogue order.
int CQxDoc5::RankCandidates() {
    WriteProgress(Text(IDS_RANKING), false);
    for (size_t i = 0; i + 1 < m_candidateStart.size(); ++i) {
        if (AbortRequested(*this))
            return 0;
        RankByCost(m_candidates, static_cast<size_t>(m_candidateStart[i]),
                   static_cast<size_t>(m_candidateStart[i + 1]));
    }
    WriteProgress(Text(IDS_RANKING_OK), true);
    return 1;
}

} // namespace qx
