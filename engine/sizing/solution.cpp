// Reading the solution in the basis, and the order of the node table: what the node heads,
// the intermediate-node check and the report share.
#include <algorithm>
#include <vector>

#include "study/qxdoc.h"

namespace qx {

namespace {

// Node numbers up to this one are marked by number whatever their count.
constexpr size_t kMarkedAnyway = 10000;

} // namespace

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
    int32_t highest = 0;
    for (size_t i = 1; i < m_nodeList.size(); ++i)
        if (m_nodeList[i] >= 2) {
            nodes.push_back(m_nodeList[i]);
            highest = std::max(highest, m_nodeList[i]);
        }
    // Numbers not far above their count (a network's are not) are marked in a bit each and
    // read back in order; others are sorted.
    if (static_cast<size_t>(highest) > 4 * nodes.size() + kMarkedAnyway) {
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        return nodes;
    }
    std::vector<bool> has(static_cast<size_t>(highest) + 1, false);
    for (const int32_t n : nodes)
        has[static_cast<size_t>(n)] = true;
    nodes.clear();
    for (int32_t n = 2; n <= highest; ++n)
        if (has[static_cast<size_t>(n)])
            nodes.push_back(n);
    return nodes;
}

} // namespace qx
