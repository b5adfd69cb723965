// The path index and the triangular substitution shared by the Simplex steps.
#include "engine/sizing/path_index.h"

#include <algorithm>
#include <functional>

#include "study/qxdoc.h"

namespace qx::sizing {

namespace {

const uint8_t* PathCode(const CQxDoc7& doc, size_t end) {
    const auto found = doc.m_endPaths.find(doc.m_ends[end]);
    return found == doc.m_endPaths.end() ? nullptr : found->second.get();
}

} // namespace

void PathIndex::Build(const CQxDoc7& doc) {
    m_pipes = doc.m_tubes.size();
    m_bytes = (m_pipes + 7) / 8;
    m_candidates = doc.m_candidates.size();
    m_endNodes = doc.m_ends;
    const size_t ends = m_endNodes.size();
    // The index keeps its own copy of the path codes: it tells whether the document's codes
    // are still the ones it was built from, and an end without a code reads as empty.
    m_codes.assign(ends * m_bytes + 1, 0);
    m_bits.resize(ends);
    for (size_t j = 0; j < ends; ++j) {
        const uint8_t* code = PathCode(doc, j);
        if (code)
            std::copy(code, code + m_bytes, m_codes.begin() + static_cast<ptrdiff_t>(j * m_bytes));
        m_bits[j] = m_codes.data() + j * m_bytes;
    }
    m_pathStart.assign(ends + 1, 0);
    m_pathPipes.clear();
    m_pipeStart.assign(m_pipes + 1, 0);
    for (size_t j = 0; j < ends; ++j) {
        for (size_t byte = 0; byte < m_bytes; ++byte) {
            if (m_bits[j][byte] == 0)
                continue;
            for (size_t l = byte * 8; l < std::min(m_pipes, byte * 8 + 8); ++l)
                if (On(static_cast<int>(j), static_cast<int>(l))) {
                    m_pathPipes.push_back(static_cast<int32_t>(l));
                    ++m_pipeStart[l + 1];
                }
        }
        m_pathStart[j + 1] = static_cast<int32_t>(m_pathPipes.size());
    }
    for (size_t l = 0; l < m_pipes; ++l)
        m_pipeStart[l + 1] += m_pipeStart[l];
    m_pipeEnds.resize(m_pathPipes.size());
    std::vector<int32_t> fill(m_pipeStart.begin(), m_pipeStart.end() - 1);
    for (size_t j = 0; j < ends; ++j)
        for (int32_t l : PathOf(static_cast<int>(j)))
            m_pipeEnds[static_cast<size_t>(fill[static_cast<size_t>(l)]++)] =
                static_cast<int32_t>(j);

    SimplexScratch& s = Scratch();
    s.pipePosition.assign(m_pipes, -1);
    s.endPosition.assign(ends, -1);
    s.orderPosition.assign(ends, -1);
    s.unplaced.assign(ends, 0);
    s.unplacedSum.assign(ends, 0);
    s.queued.assign(ends, 0);
    s.endSums.assign(ends, 0);
    s.pairCost.assign(ends, 0.0);
    s.pairLoss.assign(ends, 0.0);
    s.firstRow.assign(m_candidates, -1);
    s.heap.clear();
    s.heap.reserve(ends);
    s.touched.clear();
    s.touched.reserve(ends);
    s.nonzero.clear();
    s.nonzero.reserve(ends);
}

bool PathIndex::Fits(const CQxDoc7& doc) const {
    if (m_pipes != doc.m_tubes.size() || m_candidates != doc.m_candidates.size() ||
        m_endNodes != doc.m_ends)
        return false;
    for (size_t j = 0; j < m_endNodes.size(); ++j) {
        const uint8_t* code = PathCode(doc, j);
        if (code ? !std::equal(code, code + m_bytes, m_bits[j])
                 : std::any_of(m_bits[j], m_bits[j] + m_bytes, [](uint8_t b) { return b; }))
            return false;
    }
    return true;
}

SimplexScratch& Scratch() {
    static SimplexScratch scratch;
    return scratch;
}

const PathIndex& Paths(const CQxDoc7& doc, bool rebuild) {
    SimplexScratch& s = Scratch();
    if (rebuild || !s.paths.Fits(doc))
        s.paths.Build(doc);
    return s.paths;
}

void IndexPairs(const CQxDoc7& doc, SimplexScratch& s) {
    std::fill(s.pipePosition.begin(), s.pipePosition.end(), -1);
    std::fill(s.endPosition.begin(), s.endPosition.end(), -1);
    for (int k = doc.m_nPairs - 1; k >= 0; --k) {
        s.pipePosition[static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(k)])] = k;
        s.endPosition[static_cast<size_t>(doc.m_pairEnds[static_cast<size_t>(k)])] = k;
    }
}

void IndexOrder(const CQxDoc7& doc, SimplexScratch& s) {
    std::fill(s.orderPosition.begin(), s.orderPosition.end(), -1);
    for (int i = doc.m_nPairs - 1; i >= 0; --i)
        s.orderPosition[static_cast<size_t>(doc.m_orderEnds[static_cast<size_t>(i)])] = i;
}

void ClearCoefficients(CQxDoc7& doc, SimplexScratch& s) {
    for (int32_t i : s.touched) {
        doc.m_coeffs[static_cast<size_t>(i)] = 0;
        s.queued[static_cast<size_t>(i)] = 0;
    }
    s.touched.clear();
    s.heap.clear();
    s.nonzero.clear();
}

namespace {

void Queue(SimplexScratch& s, int position) {
    uint8_t& queued = s.queued[static_cast<size_t>(position)];
    if (queued)
        return;
    queued = 1;
    s.touched.push_back(position);
    s.heap.push_back(position);
    std::push_heap(s.heap.begin(), s.heap.end(), std::greater<>());
}

} // namespace

void SeedPosition(SimplexScratch& s, int position) {
    Queue(s, position);
}

bool SeedPipe(const CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths, int pipe) {
    bool any = false;
    for (int32_t j : paths.EndsBelow(pipe)) {
        const int i = s.orderPosition[static_cast<size_t>(j)];
        if (i < 0 || i >= doc.m_nPairs)
            continue;
        Queue(s, i);
        any = true;
    }
    return any;
}

// y[i] = b[i] - sum of y[m] over the positions m < i whose pair pipe lies on the path of the
// end ordered at i. Only positions reachable from the seeds can become nonzero, and every
// contribution to a position comes from a smaller one, so the positions are settled in
// ascending order from a heap. The coefficients are integers: the order of the sums does
// not change them.
void SubstituteForward(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths) {
    // The seeds' right-hand side.
    for (int32_t i : s.touched)
        doc.m_coeffs[static_cast<size_t>(i)] = 1;
    while (!s.heap.empty()) {
        std::pop_heap(s.heap.begin(), s.heap.end(), std::greater<>());
        const int m = s.heap.back();
        s.heap.pop_back();
        const int32_t y = doc.m_coeffs[static_cast<size_t>(m)];
        if (y == 0)
            continue;
        s.nonzero.push_back(m);
        for (int32_t j : paths.EndsBelow(doc.m_pairPipes[static_cast<size_t>(m)])) {
            const int i = s.orderPosition[static_cast<size_t>(j)];
            if (i <= m || i >= doc.m_nPairs)
                continue;
            if (!s.queued[static_cast<size_t>(i)]) {
                Queue(s, i);
                doc.m_coeffs[static_cast<size_t>(i)] = 0;
            }
            doc.m_coeffs[static_cast<size_t>(i)] -= y;
        }
    }
}

} // namespace qx::sizing
