// The pipe through which each node of the base tree hangs from the tank.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "study/records.h"

namespace qx {

// For every node of the node list, the pipe towards the tank: the first pipe in table order
// that joins the node to a node standing earlier in the list. The tank has none. A node's
// place is its first place in the list.
class TankLinks {
public:
    TankLinks() = default;
    TankLinks(const std::vector<tagTube>& tubes, const std::vector<int32_t>& nodeList);

    // Position of node in the node list, -1 when it is not there.
    int Position(int32_t node) const;
    // The pipe towards the tank of the node at position, -1 for none.
    int PipeAt(int position) const { return m_pipe[static_cast<size_t>(position)]; }
    // The position of the node at the pipe's other end (earlier in the list), -1 for none.
    int UpstreamAt(int position) const { return m_upstream[static_cast<size_t>(position)]; }
    // The pipe towards the tank of node, -1 for none.
    int PipeOf(int32_t node) const;

private:
    // Where each node stands: by node number when the numbers are not far above the count of
    // nodes (a study's are at most 9999), a lookup the check and the sizing make for every
    // pipe of every path; else (node, position) pairs sorted by node.
    std::vector<int> m_byNumber;                   // position by node number, -1 for none
    std::vector<std::pair<int32_t, int>> m_places; // (node, position), by node
    std::vector<int> m_pipe;                       // by position in the node list
    std::vector<int> m_upstream;                   // by position in the node list
};

} // namespace qx
