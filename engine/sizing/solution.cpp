// Reading the solution in the basis, and the order of the node table: what the node heads,
// the intermediate-node check and the report share.
#include <algorithm>

#include "study/qxdoc.h"

namespace qx {

void CQxDoc7::FirstRowOfCandidates(std::vector<int32_t>& rows) const {
    const size_t pipes = m_tubes.size();
    const int32_t count = m_candidateStart.size() > pipes ? m_candidateStart[pipes] : 0;
    rows.assign(static_cast<size_t>(std::max(count, 0)), -1);
    const size_t basicRows = std::min(m_basis.size(), m_basicValues.size());
    for (size_t r = basicRows; r-- > 0;) {
        const int32_t v = m_basis[r];
        if (v >= 0 && v < count)
            rows[static_cast<size_t>(v)] = static_cast<int32_t>(r);
    }
}

std::vector<int32_t> CQxDoc7::NodesByNumber() const {
    std::vector<int32_t> nodes;
    nodes.reserve(m_nodeList.empty() ? 0 : m_nodeList.size() - 1);
    for (size_t i = 1; i < m_nodeList.size(); ++i)
        if (m_nodeList[i] >= 2)
            nodes.push_back(m_nodeList[i]);
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

} // namespace qx
