// The pipes at each node of a network, each node's in pipe order, all in one array: two
// passes over the pipes' ends instead of a list per node.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace qx {

class PipesAt {
public:
    // ends(k): pipe k's two nodes as indexes below nodes, -1 for an end left out; a pipe
    // whose two ends are one node is listed there once.
    template <typename Ends>
    PipesAt(size_t nodes, size_t pipes, Ends ends) : m_first(nodes + 1, 0) {
        ForEachEnd(pipes, ends, [&](size_t node, size_t) { ++m_first[node + 1]; });
        for (size_t n = 1; n <= nodes; ++n)
            m_first[n] += m_first[n - 1];
        m_pipes.resize(m_first.back());
        std::vector<size_t> next(m_first.begin(), m_first.end() - 1);
        ForEachEnd(pipes, ends,
                   [&](size_t node, size_t k) { m_pipes[next[node]++] = static_cast<int>(k); });
    }

    std::span<int> operator[](size_t node) {
        return {m_pipes.data() + m_first[node], m_pipes.data() + m_first[node + 1]};
    }
    std::span<const int> operator[](size_t node) const {
        return {m_pipes.data() + m_first[node], m_pipes.data() + m_first[node + 1]};
    }

private:
    template <typename Ends, typename Visit>
    static void ForEachEnd(size_t pipes, Ends& ends, Visit visit) {
        for (size_t k = 0; k < pipes; ++k) {
            const std::pair<int, int> e = ends(k);
            if (e.first >= 0)
                visit(static_cast<size_t>(e.first), k);
            if (e.second >= 0 && e.second != e.first)
                visit(static_cast<size_t>(e.second), k);
        }
    }

    std::vector<size_t> m_first; // per node its first place in m_pipes, and the end
    std::vector<int> m_pipes;
};

} // namespace qx
