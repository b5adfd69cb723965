// The paths from the tank as a tree over the node list: for every node the pipe towards the
// tank, its depth, and its place in a depth-first order in which the nodes below a node
// follow it. A pipe lies on the path of a node exactly when the node stands within the
// stretch of that order that the pipe's lower node opens. A few integers per node, however
// many ends and however long their paths.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/check/tank_links.h"
#include "study/records.h"

namespace qx {

class PathTree {
public:
    // The tree of the base tree's node list and the pipes.
    void Build(const std::vector<tagTube>& tubes, const std::vector<int32_t>& nodeList);
    void Clear() { *this = PathTree(); }

    const TankLinks& Links() const { return m_links; }
    size_t Nodes() const { return m_depth.size(); }
    // The pipes between the node at position and the tank.
    int Depth(int position) const { return m_depth[static_cast<size_t>(position)]; }
    // The node's place in the depth-first order, and the last place of the nodes below it.
    int Entry(int position) const { return m_entry[static_cast<size_t>(position)]; }
    int Exit(int position) const {
        return m_entry[static_cast<size_t>(position)] + m_size[static_cast<size_t>(position)] - 1;
    }
    // The position of the pipe's lower node, -1 for a pipe the tree does not hold.
    int PipeDown(int pipe) const { return m_pipeDown[static_cast<size_t>(pipe)]; }
    // Whether pipe lies on the path from the tank to the node at position.
    bool Holds(int pipe, int position) const {
        const int down = PipeDown(pipe);
        return down >= 0 && Entry(down) <= Entry(position) && Entry(position) <= Exit(down);
    }
    // Whether pipe lies on the path from the tank to node.
    bool OnPath(int32_t node, int pipe) const;

private:
    TankLinks m_links;
    std::vector<int> m_depth, m_entry, m_size; // by position in the node list
    std::vector<int> m_pipeDown;               // by pipe
};

} // namespace qx
