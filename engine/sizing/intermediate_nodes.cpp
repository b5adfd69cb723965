// The nodes whose grade line falls short of their minimum pressure, offered to the user as
// new design constraints.
#include <algorithm>
#include <vector>

#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "text/c_locale.h"

namespace qx {

int CQxDoc7::CheckIntermediateNodes() {
    ClearErrorList();
    WriteProgress(Text(IDS_INTERMEDIATE_NODES), false);
    int32_t highest = 0;
    for (int32_t n : m_nodeList)
        highest = std::max(highest, n);
    std::vector<uint8_t> listed(static_cast<size_t>(highest) + 1, 0);
    for (int32_t n : m_nodeList)
        if (n >= 0)
            listed[static_cast<size_t>(n)] = 1;

    // The nodes other than the tank by ascending number; the ordinal is the node's row in
    // the node table.
    std::vector<tagCheckNode> offending;
    const size_t nodes = m_nodeList.empty() ? 0 : m_nodeList.size() - 1;
    int32_t ordinal = 0;
    for (int32_t n = 2; static_cast<size_t>(ordinal) < nodes && n <= highest; ++n) {
        if (sizing::AbortRequested(*this))
            return 0;
        if (!listed[static_cast<size_t>(n)])
            continue;
        ++ordinal;
        const tagNode& node = m_nodes[n];
        if (!(node.minPressure <= node.computedHead + 0.05))
            offending.push_back({0, ordinal, n, node.computedHead, node.minPressure, node.ground});
    }
    if (offending.empty()) {
        WriteProgress(Text(IDS_INTERMEDIATE_NODES_OK), true);
        return 1;
    }

    if (m_pStudyUi)
        m_pStudyUi->UserCheckNodes(m_nFlowMode, offending.data(),
                                   static_cast<int32_t>(offending.size()));
    int rejected = 0;
    for (const tagCheckNode& record : offending) {
        if (!record.ticked)
            continue;
        m_nodes[record.node].constraint = 1;
        ReportError(601, FormatC(Text(IDS_NODE_REJECTED), record.node, record.computedHead,
                                 record.requiredHead, record.groundLevel)
                             .c_str());
        ++rejected;
    }
    if (rejected > 0) {
        WriteProgress(FormatC(Text(IDS_NODES_REJECTED), rejected).c_str(), false);
        m_bDataOK = 0;
        SetModifiedFlag(true);
        return 0;
    }
    WriteProgress(Text(IDS_INTERMEDIATE_NODES_OK), true);
    return 1;
}

} // namespace qx
