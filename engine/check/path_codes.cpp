// Path codes: for every network end, one bit per pipe, set for the pipes on the end's path
// from the tank. Pipe k is bit 0x80 >> (k % 8) of byte k / 8. Beside them, and in their place
// for a network past the tables' rows, the same paths as a tree (path_tree.h).
#include <cstring>
#include <new>

#include "engine/check/faults.h"
#include "engine/check/tank_links.h"
#include "engine/check/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx {

namespace {

size_t PathCodeBytes(size_t pipes) {
    return (pipes + 7) / 8;
}

} // namespace

int CQxDoc5::AllocatePathCodes() {
    FreePathCodes();
    const size_t bytes = PathCodeBytes(m_tubes.size());
    try {
        for (int32_t end : m_ends) {
            std::unique_ptr<uint8_t[]> code(new uint8_t[bytes]);
            std::memset(code.get(), 0, bytes);
            m_endPaths[end] = std::move(code); // on failure the block goes with code
        }
    } catch (const std::bad_alloc&) {
        FreePathCodes();
        return 0;
    }
    return 1;
}

void CQxDoc5::FreePathCodes() {
    m_endPaths.clear();
    m_pathTree.Clear();
    ++m_pathCodesVersion;
}

void CQxDoc5::SetPathBit(int32_t endNode, int pipe) {
    ++m_pathCodesVersion;
    const auto it = m_endPaths.find(endNode);
    if (it == m_endPaths.end() || pipe < 0)
        return;
    it->second[static_cast<size_t>(pipe) / 8] |= static_cast<uint8_t>(0x80u >> (pipe % 8));
}

int CQxDoc5::IsOnPath(int32_t endNode, int pipe) const {
    if (PathsAsTree())
        return m_pathTree.OnPath(endNode, pipe) ? 1 : 0;
    const auto it = m_endPaths.find(endNode);
    if (it == m_endPaths.end() || pipe < 0)
        return 0;
    return (it->second[static_cast<size_t>(pipe) / 8] & (0x80u >> (pipe % 8))) != 0 ? 1 : 0;
}

int CQxDoc5::CodePaths() {
    WriteProgress(Text(IDS_PATH_CODES), false);
    const bool bits = !PathsAsTree();
    if (bits && !AllocatePathCodes()) {
        WriteProgress(Text(IDS_OUT_OF_MEMORY), false);
        return 0;
    }
    if (!bits)
        FreePathCodes();
    m_pathTree.Build(m_tubes, m_nodeList);
    const TankLinks& links = m_pathTree.Links();
    for (int32_t end : m_ends) {
        if (AbortRequested(*this)) {
            FreePathCodes();
            return 0;
        }
        if (!bits)
            continue;
        // Walk from the end towards the tank, one pipe at a time; each node of the tree has
        // one pipe towards the tank, so the walk takes at most one step per pipe.
        int32_t r = end;
        for (size_t steps = 0; steps < m_tubes.size(); ++steps) {
            const int position = links.Position(r);
            if (position <= 0)
                break; // the tank (or a node the tree does not hold)
            const int k = links.PipeAt(position);
            if (k < 0)
                break;
            SetPathBit(end, k);
            const tagTube& pipe = m_tubes[static_cast<size_t>(k)];
            r = pipe.firstNode == r ? pipe.secondNode : pipe.firstNode;
        }
    }
    WriteProgress(Text(IDS_PATH_CODES_OK), true);
    return 1;
}

} // namespace qx
