/*
 * Indexes the node list by node number, then makes one pass over the pipes to give each node the
 * pipe and position it hangs from. The constructor fills the index first because that pass already
 * calls Position; PipeOf chains the same lookup with PipeAt.
 */
#include "engine/check/tank_links.h"

#include <algorithm>
#include <climits>

namespace qx {

TankLinks::TankLinks(const std::vector<tagTube>& tubes, const std::vector<int32_t>& nodeList)
    : m_pipe(nodeList.size(), -1), m_upstream(nodeList.size(), -1) {
    const auto [lowest, highest] = std::minmax_element(nodeList.begin(), nodeList.end());
    // An empty list must be tested first, since the iterators then point at nothing. With 3 nodes
    // the direct table serves numbers up to 10012.
    if (nodeList.empty() ||
        (*lowest >= 0 && static_cast<size_t>(*highest) <= 4 * nodeList.size() + 10000)) {
        m_byNumber.assign(nodeList.empty() ? 0 : static_cast<size_t>(*highest) + 1, -1);
        for (size_t i = nodeList.size(); i-- > 0;) // a node's first place wins
            m_byNumber[static_cast<size_t>(nodeList[i])] = static_cast<int>(i);
    } else {
        // Sorted by node, then by position: a node's first place comes first.
        m_places.resize(nodeList.size());
        for (size_t i = 0; i < nodeList.size(); ++i)
            m_places[i] = {nodeList[i], static_cast<int>(i)};
        std::sort(m_places.begin(), m_places.end());
    }
    for (size_t k = 0; k < tubes.size(); ++k) {
        const int a = Position(tubes[k].firstNode);
        const int b = Position(tubes[k].secondNode);
        if (a < 0 || b < 0 || a == b)
            continue;
        const size_t lower = static_cast<size_t>(std::max(a, b));
        // The later of the two positions is the lower node; a further pipe to an earlier node
        // leaves its first link unchanged.
        if (m_pipe[lower] < 0) {
            m_pipe[lower] = static_cast<int>(k);
            m_upstream[lower] = std::min(a, b);
        }
    }
}

int TankLinks::Position(int32_t node) const {
    if (m_places.empty())
        return node >= 0 && static_cast<size_t>(node) < m_byNumber.size()
                   ? m_byNumber[static_cast<size_t>(node)]
                   : -1;
    // INT_MIN sorts before every real position, so the search lands on the node's first place.
    const auto it =
        std::lower_bound(m_places.begin(), m_places.end(), std::pair<int32_t, int>{node, INT_MIN});
    return it != m_places.end() && it->first == node ? it->second : -1;
}

int TankLinks::PipeOf(int32_t node) const {
    const int position = Position(node);
    return position < 0 ? -1 : PipeAt(position);
}

} // namespace qx
