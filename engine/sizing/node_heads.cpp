// The level of the hydraulic grade line at every node for the solution in the basis.
#include "engine/check/tank_links.h"
#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"

namespace qx {

int CQxDoc7::ComputeNodeHeads(double z, int startTextId, int endTextId) {
    WriteProgress(Text(startTextId < 0 ? IDS_HEADS : startTextId), false);
    sizing::SolverState& s = Solver();
    // A candidate no row holds is not built.
    FirstRowOfCandidates(s.firstRow);
    // Each node's upstream pipe: the first pipe in table order that joins it to a node
    // standing earlier in the node list.
    const TankLinks links(m_tubes, m_nodeList);
    for (size_t r = 1; r < m_nodeList.size(); ++r) {
        if (sizing::AbortRequested(*this))
            return 0;
        const int32_t n = m_nodeList[r];
        const int k = links.PipeAt(static_cast<int>(r));
        int32_t u = 0;
        double loss = 0;
        if (k >= 0) {
            const tagTube& t = m_tubes[static_cast<size_t>(k)];
            u = t.firstNode == n ? t.secondNode : t.firstNode;
            for (int32_t v = m_candidateStart[static_cast<size_t>(k)];
                 v < m_candidateStart[static_cast<size_t>(k) + 1]; ++v) {
                const int32_t row = s.firstRow[static_cast<size_t>(v)];
                if (row >= 0)
                    loss += sizing::UnitLoss(*this, v) * m_basicValues[static_cast<size_t>(row)];
            }
        }
        const double upstream = u == 1 ? z : m_nodes[u].computedHead;
        tagNode& node = m_nodes[n];
        node.computedHead = upstream - loss;
        node.staticHead = z - node.ground;
    }
    WriteProgress(Text(endTextId < 0 ? IDS_HEADS_OK : endTextId), true);
    return 1;
}

} // namespace qx
