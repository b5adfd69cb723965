#include "engine/check/tank_links.h"

#include <algorithm>
#include <climits>

namespace qx {

TankLinks::TankLinks(const std::vector<tagTube>& tubes, const std::vector<int32_t>& nodeList)
    : m_places(nodeList.size()), m_pipe(nodeList.size(), -1), m_upstream(nodeList.size(), -1) {
    // Sorted by node, then by position: a node's first place comes first.
    for (size_t i = 0; i < nodeList.size(); ++i)
        m_places[i] = {nodeList[i], static_cast<int>(i)};
    std::sort(m_places.begin(), m_places.end());
    for (size_t k = 0; k < tubes.size(); ++k) {
        const int a = Position(tubes[k].firstNode);
        const int b = Position(tubes[k].secondNode);
        if (a < 0 || b < 0 || a == b)
            continue;
        const size_t lower = static_cast<size_t>(std::max(a, b));
        if (m_pipe[lower] < 0) {
            m_pipe[lower] = static_cast<int>(k);
            m_upstream[lower] = std::min(a, b);
        }
    }
}

int TankLinks::Position(int32_t node) const {
    const auto it =
        std::lower_bound(m_places.begin(), m_places.end(), std::pair<int32_t, int>{node, INT_MIN});
    return it != m_places.end() && it->first == node ? it->second : -1;
}

int TankLinks::PipeOf(int32_t node) const {
    const int position = Position(node);
    return position < 0 ? -1 : PipeAt(position);
}

} // namespace qx
