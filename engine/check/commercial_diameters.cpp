// The commercial diameters each pipe may take: those whose mean velocity at the pipe's design
// flow lies within the diameter's limits, each with its unit loss; then each pipe's
// candidates ranked from the most expensive down.
#include <cmath>
#include <new>
#include <utility>

#include "except/except.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

int CQxDoc5::CheckCommercialDiameters() {
    WriteProgress(Text(2019), false);
    const auto drop = [this] {
        m_candidateStart.clear();
        m_candidates.clear();
    };
    bool failed = false;
    try {
        m_candidates.clear();
        m_candidateStart.assign(1, 0);
        for (size_t i = 0; i < m_tubes.size(); ++i) {
            if (PumpMessages()) {
                WriteProgress(Text(2011), false);
                drop();
                return 0;
            }
            const double q = m_tubes[i].flow;
            int32_t count = 0;
            for (const tagDiam& d : m_diameters) {
                const double v = (std::fabs(q) * 4 / kPi) / (d.diameter * d.diameter);
                if (!(v >= d.minVelocity && v <= d.maxVelocity))
                    continue;
                double loss = 0;
                bool faulted = false;
                char fault[512] = "";
                {
                    C87 guard(SetFaultTranslator(QxFaultTranslator));
                    try {
                        loss = UnitFrictionLoss(q, d);
                    } catch (CExcept* e) {
                        faulted = true;
                        e->GetErrorMessage(fault, sizeof fault);
                        e->Delete();
                    }
                }
                if (faulted) { // the guard is gone: the trap state is the caller's again
                    WriteProgress(fault, false);
                    drop();
                    return 0;
                }
                ++count;
                m_candidates.push_back({d.diameter, d.cost, loss});
            }
            if (count == 0) {
                failed = true;
                ReportError(
                    501, FormatC(Text(2020), static_cast<int>(i + 1), std::fabs(q) * 1000).c_str());
            }
            m_candidateStart.push_back(count);
        }
    } catch (const std::bad_alloc&) {
        WriteProgress(Text(2022), false);
        ReportError(502, Text(2022));
        drop();
        return 0;
    }
    if (failed) {
        WriteProgress(Text(2021), false);
        drop();
        return 0;
    }
    for (size_t k = 0; k < m_tubes.size(); ++k)
        m_candidateStart[k + 1] += m_candidateStart[k];
    WriteProgress(Text(2028), true);
    return 1;
}

// Per pipe, a selection of the most expensive remaining candidate into each place in turn;
// among equal costs the first one stays ahead.
int CQxDoc5::RankCandidates() {
    WriteProgress(Text(2023), false);
    for (size_t i = 0; i + 1 < m_candidateStart.size(); ++i) {
        if (PumpMessages()) {
            WriteProgress(Text(2011), false);
            return 0;
        }
        const size_t end = static_cast<size_t>(m_candidateStart[i + 1]);
        for (size_t p = static_cast<size_t>(m_candidateStart[i]); p < end; ++p) {
            size_t best = p;
            for (size_t r = p + 1; r < end; ++r)
                if (m_candidates[r].cost > m_candidates[best].cost)
                    best = r;
            if (best != p)
                std::swap(m_candidates[best], m_candidates[p]);
        }
    }
    WriteProgress(Text(2029), true);
    return 1;
}

} // namespace qx
