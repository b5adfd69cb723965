// Who lies on whose path, in the forms the sizing engine asks it: the pipes on the path of an
// end and the ends below a pipe, read from the tree of paths the last network check made
// (CQxDoc5::m_pathTree). Nothing is kept per end and pipe: a path is walked from its end up
// to the tank when asked, and the ends below a pipe are one stretch of the ends in the
// tree's depth-first order, so that the index grows with the pipes and the ends alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/check/path_tree.h"

namespace qx {

class CQxDoc7;

namespace sizing {

class PathIndex {
public:
    // Every pipe on the path of end (an index into m_ends), from the end up to the tank.
    template <class Visit> void ForEachOnPath(int end, Visit&& visit) const {
        for (int p = m_endPosition[static_cast<size_t>(end)]; p > 0;) {
            const int pipe = m_tree->Links().PipeAt(p);
            if (pipe < 0)
                return;
            visit(static_cast<int32_t>(pipe));
            p = m_tree->Links().UpstreamAt(p);
        }
    }
    // Whether a pipe on the path of end satisfies test.
    template <class Test> bool AnyOnPath(int end, Test&& test) const {
        for (int p = m_endPosition[static_cast<size_t>(end)]; p > 0;) {
            const int pipe = m_tree->Links().PipeAt(p);
            if (pipe < 0)
                return false;
            if (test(static_cast<int32_t>(pipe)))
                return true;
            p = m_tree->Links().UpstreamAt(p);
        }
        return false;
    }
    // The number of pipes on the path of end.
    size_t PathLength(int end) const {
        const int p = m_endPosition[static_cast<size_t>(end)];
        return p > 0 ? static_cast<size_t>(m_tree->Depth(p)) : 0;
    }
    // The pipes on the path of end in ascending order, in scratch.
    std::span<const int32_t> SortedPath(int end, std::vector<int32_t>& scratch) const;
    // The ends (indices into m_ends) whose paths hold pipe, in the tree's depth-first order.
    std::span<const int32_t> EndsBelow(int pipe) const {
        const auto [from, to] = m_pipeEnds[static_cast<size_t>(pipe)];
        return {m_endsByEntry.data() + from, m_endsByEntry.data() + to};
    }
    // The stretch of the depth-first order that the ends below pipe take: [first, last], or
    // first > last when no node lies below it.
    std::pair<int, int> Stretch(int pipe) const {
        const int down = m_tree->PipeDown(pipe);
        return down < 0 ? std::pair{1, 0} : std::pair{m_tree->Entry(down), m_tree->Exit(down)};
    }
    // The end's place in the depth-first order, -1 when the tree does not hold it.
    int Entry(int end) const {
        const int p = m_endPosition[static_cast<size_t>(end)];
        return p < 0 ? -1 : m_tree->Entry(p);
    }

    // Adds to perEnd[j], for every end j, perPipe[l] of every pipe l on its path. On a
    // study's network one by one in ascending pipe order, as the path codes list them, so
    // that every sum rounds as the programme's does; past the tables' rows as one sum from
    // the tank down, a single pass over the tree.
    void AddAlongPaths(const std::vector<double>& perPipe, std::vector<double>& perEnd) const;
    // Appends to out the pipes on the path of end in the order AddAlongPaths adds them up:
    // summed in this order from 0, they give what it adds to an entry of 0.
    void AppendInSumOrder(int end, std::vector<int32_t>& out) const;

    // Reads the paths of the document's last check, unless they are the ones last read.
    void Build(const CQxDoc7& doc);

private:
    // What was read: the version of the path codes and the ends and pipes they were for.
    bool m_read = false;
    uint64_t m_version = 0;
    std::vector<int32_t> m_readEnds;
    size_t m_readPipes = 0;
    bool m_byTree = false; // sums from the tank down (PathsAsTree)
    const PathTree* m_tree = nullptr;
    std::vector<int> m_endPosition;              // end -> its position in the node list, -1
    std::vector<int32_t> m_endsByEntry;          // the ends in depth-first order
    std::vector<std::pair<int, int>> m_pipeEnds; // pipe -> its stretch of m_endsByEntry
    mutable std::vector<double> m_fromTank;      // position -> the sum from the tank
    mutable std::vector<int32_t> m_scratch;
};

} // namespace sizing
} // namespace qx
