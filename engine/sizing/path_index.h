// Who lies on whose path, in the forms the sizing engine asks it: the pipes on the path of an
// end and the ends below a pipe, both read once from the path codes of the last network
// check.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qx {

class CQxDoc7;

namespace sizing {

class PathIndex {
public:
    // The pipes on the path of end (an index into m_ends), ascending.
    std::span<const int32_t> PathOf(int end) const {
        return {m_pathPipes.data() + m_pathStart[static_cast<size_t>(end)],
                m_pathPipes.data() + m_pathStart[static_cast<size_t>(end) + 1]};
    }
    // The ends (indices into m_ends) whose paths hold pipe, ascending.
    std::span<const int32_t> EndsBelow(int pipe) const {
        return {m_pipeEnds.data() + m_pipeStart[static_cast<size_t>(pipe)],
                m_pipeEnds.data() + m_pipeStart[static_cast<size_t>(pipe) + 1]};
    }

    // Reads the paths from the document's path codes, unless they are the ones last read.
    void Build(const CQxDoc7& doc);

private:
    // What was read: the version of the path codes and the ends and pipes they were for.
    bool m_read = false;
    uint64_t m_version = 0;
    std::vector<int32_t> m_readEnds;
    size_t m_readPipes = 0;
    std::vector<int32_t> m_pathStart, m_pathPipes;
    std::vector<int32_t> m_pipeStart, m_pipeEnds;
};

} // namespace sizing
} // namespace qx
