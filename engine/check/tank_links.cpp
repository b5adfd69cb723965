#include "engine/check/tank_links.h"

namespace qx {

TankLinks::TankLinks(const std::vector<tagTube>& tubes, const std::vector<int32_t>& nodeList)
    : m_pipe(nodeList.size(), -1) {
    m_position.reserve(nodeList.size());
    for (size_t i = 0; i < nodeList.size(); ++i)
        m_position.emplace(nodeList[i], static_cast<int>(i)); // the first place counts
    for (size_t k = 0; k < tubes.size(); ++k) {
        const int a = Position(tubes[k].firstNode);
        const int b = Position(tubes[k].secondNode);
        if (a < 0 || b < 0 || a == b)
            continue;
        int& pipe = m_pipe[static_cast<size_t>(a > b ? a : b)];
        if (pipe < 0)
            pipe = static_cast<int>(k);
    }
}

int TankLinks::Position(int32_t node) const {
    const auto it = m_position.find(node);
    return it == m_position.end() ? -1 : it->second;
}

int TankLinks::PipeOf(int32_t node) const {
    const int position = Position(node);
    return position < 0 ? -1 : PipeAt(position);
}

} // namespace qx
