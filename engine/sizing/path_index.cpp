// The path index, read from the path codes.
#include "engine/sizing/path_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "study/qxdoc.h"

namespace qx {

namespace sizing {

void PathIndex::Build(const CQxDoc7& doc) {
    const size_t pipes = doc.m_tubes.size();
    const size_t bytes = (pipes + 7) / 8;
    const size_t ends = doc.m_ends.size();
    // The codes cost a bit per pipe and end to read: a sizing after the last one reads them
    // again only when they, the ends or the pipe count changed since.
    if (m_read && m_version == doc.m_pathCodesVersion && m_readPipes == pipes &&
        m_readEnds == doc.m_ends)
        return;
    m_read = true;
    m_version = doc.m_pathCodesVersion;
    m_readPipes = pipes;
    m_readEnds = doc.m_ends;
    m_pathStart.assign(ends + 1, 0);
    m_pathPipes.clear();
    m_pipeStart.assign(pipes + 1, 0);
    for (size_t j = 0; j < ends; ++j) {
        // An end without a path code has an empty path.
        const auto found = doc.m_endPaths.find(doc.m_ends[j]);
        const uint8_t* code = found == doc.m_endPaths.end() ? nullptr : found->second.get();
        // Eight bytes at a time, most significant first: the first byte's first bit is pipe
        // 0, so the set bits come out in ascending pipe order.
        for (size_t byte = 0; code && byte < bytes; byte += 8) {
            uint64_t word = 0;
            if (byte + 8 <= bytes) {
                std::memcpy(&word, code + byte, 8);
                if (word == 0)
                    continue;
                if constexpr (std::endian::native == std::endian::little)
                    word = __builtin_bswap64(word);
            } else {
                for (size_t b = 0; byte + b < bytes; ++b)
                    word |= uint64_t{code[byte + b]} << (56 - 8 * b);
            }
            while (word != 0) {
                const int bit = std::countl_zero(word);
                word &= ~(uint64_t{1} << (63 - bit));
                const size_t l = byte * 8 + static_cast<size_t>(bit);
                if (l >= pipes)
                    break;
                m_pathPipes.push_back(static_cast<int32_t>(l));
                ++m_pipeStart[l + 1];
            }
        }
        m_pathStart[j + 1] = static_cast<int32_t>(m_pathPipes.size());
    }
    for (size_t l = 0; l < pipes; ++l)
        m_pipeStart[l + 1] += m_pipeStart[l];
    m_pipeEnds.resize(m_pathPipes.size());
    std::vector<int32_t> fill(m_pipeStart.begin(), m_pipeStart.end() - 1);
    for (size_t j = 0; j < ends; ++j)
        for (int32_t l : PathOf(static_cast<int>(j)))
            m_pipeEnds[static_cast<size_t>(fill[static_cast<size_t>(l)]++)] =
                static_cast<int32_t>(j);
}

} // namespace sizing

} // namespace qx
