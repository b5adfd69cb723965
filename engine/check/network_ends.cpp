// The network ends: the physical ends, where a branch stops, then the constrained nodes,
// whose minimum pressure is imposed on the design as well.
#include <unordered_map>
#include <unordered_set>

#include "engine/check/faults.h"
#include "engine/check/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {
constexpr int32_t kTank = 1;
}

int CQxDoc5::FindPhysicalEnds() {
    m_ends.clear();
    WriteProgress(Text(IDS_PHYSICAL_ENDS), false);
    // A physical end is a node other than the tank that belongs to one pipe only.
    std::unordered_map<int32_t, int> pipesAt;
    for (const tagTube& t : m_tubes) {
        ++pipesAt[t.firstNode];
        ++pipesAt[t.secondNode];
    }
    int count = 0;
    for (const tagTube& t : m_tubes) {
        if (AbortRequested(*this)) {
            m_ends.clear();
            return 0;
        }
        for (int32_t n : {t.firstNode, t.secondNode})
            if (n != kTank && pipesAt[n] == 1) {
                m_ends.push_back(n);
                ++count;
            }
    }
    WriteProgress(FormatC(Text(IDS_PHYSICAL_ENDS_COUNT), count).c_str(), true);
    return count;
}

int CQxDoc5::FindAccountingEnds() {
    const int physical = FindPhysicalEnds();
    if (physical == 0)
        return 0;
    WriteProgress(Text(IDS_ACCOUNTING_ENDS), false);
    const std::unordered_set<int32_t> ends(m_ends.begin(), m_ends.begin() + physical);
    for (size_t i = 1; i < m_nodeList.size(); ++i) {
        if (AbortRequested(*this)) {
            m_ends.clear();
            return 0;
        }
        const int32_t n = m_nodeList[i];
        if (ends.count(n))
            continue;
        if (m_nodes[n].constraint != 0)
            m_ends.push_back(n);
    }
    WriteProgress(FormatC(Text(IDS_ACCOUNTING_ENDS_COUNT), static_cast<int>(m_ends.size())).c_str(),
                  true);
    return 1;
}

} // namespace qx
