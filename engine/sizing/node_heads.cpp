// The level of the hydraulic grade line at every node for the solution in the basis.
#include <algorithm>

#include "engine/sizing/steps.h"

namespace qx {

int CQxDoc7::ComputeNodeHeads(double z, int startTextId, int endTextId) {
    WriteProgress(Text(startTextId < 0 ? 2048 : startTextId), false);
    sizing::SimplexScratch& s = sizing::Scratch();
    // The first row that holds each candidate: a candidate no row holds is not built.
    const int32_t candidates = static_cast<int32_t>(m_candidates.size());
    s.firstRow.assign(m_candidates.size(), -1);
    for (size_t r = m_basis.size(); r-- > 0;) {
        if (sizing::AbortRequested(*this))
            return 0;
        if (m_basis[r] >= 0 && m_basis[r] < candidates)
            s.firstRow[static_cast<size_t>(m_basis[r])] = static_cast<int32_t>(r);
    }
    // Every node's place in the node list: a node's upstream neighbour stands before it.
    int32_t highest = 0;
    for (int32_t n : m_nodeList)
        highest = std::max(highest, n);
    std::vector<int32_t> place(static_cast<size_t>(highest) + 1, -1);
    for (size_t r = 0; r < m_nodeList.size(); ++r)
        if (m_nodeList[r] >= 0 && place[static_cast<size_t>(m_nodeList[r])] < 0)
            place[static_cast<size_t>(m_nodeList[r])] = static_cast<int32_t>(r);
    const auto before = [&](int32_t node, size_t r) {
        return node >= 0 && node <= highest && place[static_cast<size_t>(node)] >= 0 &&
               static_cast<size_t>(place[static_cast<size_t>(node)]) <= r;
    };

    for (size_t r = 1; r < m_nodeList.size(); ++r) {
        if (sizing::AbortRequested(*this))
            return 0;
        const int32_t n = m_nodeList[r];
        size_t k = 0;
        int32_t u = 0;
        for (; k < m_tubes.size(); ++k) {
            const tagTube& t = m_tubes[k];
            if (t.firstNode == n && before(t.secondNode, r)) {
                u = t.secondNode;
                break;
            }
            if (t.secondNode == n && before(t.firstNode, r)) {
                u = t.firstNode;
                break;
            }
        }
        double loss = 0;
        if (k < m_tubes.size()) {
            for (int32_t v = m_candidateStart[k]; v < m_candidateStart[k + 1]; ++v) {
                if (sizing::AbortRequested(*this))
                    return 0;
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
    WriteProgress(Text(endTextId < 0 ? 2049 : endTextId), true);
    return 1;
}

} // namespace qx
