#include "engine/check/path_tree.h"

namespace qx {

void PathTree::Build(const std::vector<tagTube>& tubes, const std::vector<int32_t>& nodeList) {
    m_links = TankLinks(tubes, nodeList);
    const size_t n = nodeList.size();
    m_depth.assign(n, 0);
    m_size.assign(n, 1);
    m_entry.assign(n, 0);
    m_pipeDown.assign(tubes.size(), -1);
    // Every node stands after the node it hangs from.
    for (size_t p = 1; p < n; ++p) {
        const int up = m_links.UpstreamAt(static_cast<int>(p));
        if (up >= 0)
            m_depth[p] = m_depth[static_cast<size_t>(up)] + 1;
        if (const int pipe = m_links.PipeAt(static_cast<int>(p)); pipe >= 0)
            m_pipeDown[static_cast<size_t>(pipe)] = static_cast<int>(p);
    }
    for (size_t p = n; p-- > 1;)
        if (const int up = m_links.UpstreamAt(static_cast<int>(p)); up >= 0)
            m_size[static_cast<size_t>(up)] += m_size[p];
    // Each node's stretch opens with itself, then its children's stretches in turn; a node
    // that hangs from none opens a stretch after the last one.
    std::vector<int> next(n, 0);
    int free = 0;
    for (size_t p = 0; p < n; ++p) {
        const int up = m_links.UpstreamAt(static_cast<int>(p));
        if (up < 0) {
            m_entry[p] = free;
            free += m_size[p];
        } else {
            m_entry[p] = next[static_cast<size_t>(up)];
            next[static_cast<size_t>(up)] += m_size[p];
        }
        next[p] = m_entry[p] + 1;
    }
}

bool PathTree::OnPath(int32_t node, int pipe) const {
    if (pipe < 0 || static_cast<size_t>(pipe) >= m_pipeDown.size())
        return false;
    const int position = m_links.Position(node);
    return position >= 0 && Holds(pipe, position);
}

} // namespace qx
