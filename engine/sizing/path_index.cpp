// The path index, read from the tree of paths.
#include "engine/sizing/path_index.h"

#include "study/qxdoc.h"

namespace qx {

namespace sizing {

void PathIndex::Build(const CQxDoc7& doc) {
    const size_t pipes = doc.m_tubes.size();
    const size_t ends = doc.m_ends.size();
    // The index is kept while all of these match. The tree's contents are not compared, so a
    // change of paths must show in the version, the pipe count or the ends.
    if (m_read && m_version == doc.m_pathCodesVersion && m_readPipes == pipes &&
        m_readEnds == doc.m_ends && m_tree == &doc.m_pathTree)
        return;
    m_read = true;
    m_version = doc.m_pathCodesVersion;
    m_readPipes = pipes;
    m_readEnds = doc.m_ends;
    m_byTree = doc.PathsAsTree();
    m_tree = &doc.m_pathTree;
    // A tree that is not the present network's (no check made it) holds no path.
    const bool made = m_tree->Nodes() == doc.m_nodeList.size() && pipes + 1 == m_tree->Nodes();
    // An end without a place in the tree stays at -1 and is left out of m_endsByEntry, so no
    // pipe's range covers it.
    m_endPosition.assign(ends, -1);
    m_endsByEntry.clear();
    for (size_t j = 0; j < ends; ++j) {
        m_endPosition[j] = made ? m_tree->Links().Position(doc.m_ends[j]) : -1;
        if (m_endPosition[j] >= 0)
            m_endsByEntry.push_back(static_cast<int32_t>(j));
    }
    // Sorted by entry, the ends below a pipe stand side by side, and two indices per pipe are
    // enough to name them.
    std::sort(m_endsByEntry.begin(), m_endsByEntry.end(),
              [&](int32_t a, int32_t b) { return Entry(a) < Entry(b); });
    m_pipeEnds.assign(pipes, {0, 0});
    for (size_t l = 0; l < pipes && made; ++l) {
        const auto [first, last] = Stretch(static_cast<int>(l));
        const auto from = std::lower_bound(m_endsByEntry.begin(), m_endsByEntry.end(), first,
                                           [&](int32_t j, int entry) { return Entry(j) < entry; });
        // The stretch includes last, hence the upper bound, while the stored range excludes its
        // end. Entries 2, 5, 6, 9 with stretch 5 to 8 give {1, 3}, the ends at 5 and 6.
        const auto to = std::upper_bound(from, m_endsByEntry.end(), last,
                                         [&](int entry, int32_t j) { return entry < Entry(j); });
        m_pipeEnds[l] = {static_cast<int>(from - m_endsByEntry.begin()),
                         static_cast<int>(std::max(from, to) - m_endsByEntry.begin())};
    }
}

// The result views scratch and holds only until scratch is next changed.
std::span<const int32_t> PathIndex::SortedPath(int end, std::vector<int32_t>& scratch) const {
    scratch.clear();
    ForEachOnPath(end, [&](int32_t l) { scratch.push_back(l); });
    std::sort(scratch.begin(), scratch.end());
    return scratch;
}

// Appends to out and reorders only the new tail, so paths already there stay intact. Rounding
// depends on the order of addition: following AddAlongPaths' order lets EndLevels::PipeChanged sum
// a path again to the same value as EndLevels::Build.
void PathIndex::AppendInSumOrder(int end, std::vector<int32_t>& out) const {
    const size_t first = out.size();
    ForEachOnPath(end, [&](int32_t l) { out.push_back(l); });
    // From the tank down as the tree's sums go, or in ascending pipe order.
    if (m_byTree)
        std::reverse(out.begin() + static_cast<ptrdiff_t>(first), out.end());
    else
        std::sort(out.begin() + static_cast<ptrdiff_t>(first), out.end());
}

// Adds to what perEnd already holds, so the caller sizes and initialises it, with one entry per
// end.
void PathIndex::AddAlongPaths(const std::vector<double>& perPipe,
                              std::vector<double>& perEnd) const {
    const size_t ends = m_endPosition.size();
    if (!m_byTree) {
        for (size_t j = 0; j < ends; ++j)
            for (int32_t l : SortedPath(static_cast<int>(j), m_scratch))
                perEnd[j] += perPipe[static_cast<size_t>(l)];
        return;
    }
    const TankLinks& links = m_tree->Links();
    // One pass gives every node its sum from the tank, shared by all ends below it. It needs each
    // upstream node at an earlier position: pipes of 2 and then 3 in a row give 0, 2, 5.
    m_fromTank.assign(m_tree->Nodes(), 0.0);
    for (size_t p = 1; p < m_fromTank.size(); ++p) {
        const int up = links.UpstreamAt(static_cast<int>(p));
        const int pipe = links.PipeAt(static_cast<int>(p));
        if (up >= 0 && pipe >= 0)
            m_fromTank[p] =
                m_fromTank[static_cast<size_t>(up)] + perPipe[static_cast<size_t>(pipe)];
    }
    for (size_t j = 0; j < ends; ++j)
        if (m_endPosition[j] > 0)
            perEnd[j] += m_fromTank[static_cast<size_t>(m_endPosition[j])];
}

} // namespace sizing

} // namespace qx
