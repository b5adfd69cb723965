// The nodes whose grade line falls short of their minimum pressure, offered to the user as
// new design constraints.
#include <vector>

#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"
#include "text/c_locale.h"

namespace qx {

int CQxDoc7::CheckIntermediateNodes() {
    ClearErrorList();
    WriteProgress(Text(IDS_INTERMEDIATE_NODES), false);
    // The nodes other than the tank by ascending number; the ordinal is the node's row in
    // the node table.
    std::vector<tagCheckNode> offending;
    int32_t ordinal = 0;
    for (const int32_t n : NodesByNumber()) {
        if (sizing::AbortRequested(*this))
            return 0;
        ++ordinal;
        const tagNode& node = m_nodes[n];
        if (sizing::FallsShort(node.computedHead, node.minPressure))
            offending.push_back({0, ordinal, n, node.computedHead, node.minPressure, node.ground});
    }
    if (offending.empty()) {
        WriteProgress(Text(IDS_INTERMEDIATE_NODES_OK), true);
        return 1;
    }

    if (m_pStudyUi)
        m_pStudyUi->UserCheckNodes(m_nFlowMode, offending.data(),
                                   static_cast<int32_t>(offending.size()), m_names);
    int rejected = 0;
    for (const tagCheckNode& record : offending) {
        if (!record.ticked)
            continue;
        m_nodes[record.node].constraint = 1;
        ReportError(ERR_NODE_REJECTED,
                    FormatC(ErrorText(ERR_NODE_REJECTED), record.node, record.computedHead,
                            record.requiredHead, record.groundLevel)
                        .c_str());
        ++rejected;
    }
    if (rejected > 0) {
        WriteProgress(FormatC(Text(IDS_NODES_REJECTED), rejected).c_str(), false);
        m_bDataOK = 0;
        ++m_nChangeCount; // the constraints are data
        SetModifiedFlag(true);
        return 0;
    }
    WriteProgress(Text(IDS_INTERMEDIATE_NODES_OK), true);
    return 1;
}

} // namespace qx
