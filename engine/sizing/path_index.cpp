// The path index, the solver's state and the triangular substitution shared by the Simplex
// steps.
#include "engine/sizing/path_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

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

void SolverState::Build(const CQxDoc7& doc) {
    paths.Build(doc);
    pipes = doc.m_tubes.size();
    ends = doc.m_ends.size();
    candidates = doc.m_candidates.size();
    const size_t rowCount = pipes + ends;
    pipePosition.assign(pipes, -1);
    endPosition.assign(ends, -1);
    orderPosition.assign(ends, -1);
    unplaced.assign(ends, 0);
    unplacedSum.assign(ends, 0);
    queued.assign(ends, 0);
    endSums.assign(ends, 0);
    endSeen.assign(ends, 0);
    pairCost.assign(ends, 0.0);
    pairLoss.assign(ends, 0.0);
    firstRow.assign(candidates, -1);
    heap.clear();
    heap.reserve(ends);
    touched.clear();
    touched.reserve(ends);
    nonzero.clear();
    nonzero.reserve(ends);
    columnStart.assign(pipes + 1, 0);
    columnFill.assign(pipes, 0);
    columns.clear();
    rows.clear();
    rows.reserve(rowCount);
    listed.assign(rowCount, 0);
    rowsKnown = false;
    bestProfit.assign(pipes, 0.0);
    bestVar.assign(pipes, -1);
    orderSensitive.assign(pipes, 0);
    pricesKnown = false;
    changedPipe = -1;
    pricedPipes.clear();
    pricedEnds.clear();
    pricedOrder.clear();
    pricedPipes.reserve(ends);
    pricedEnds.reserve(ends);
    pricedOrder.reserve(ends);
}

bool SolverState::Fits(const CQxDoc7& doc) const {
    return pipes == doc.m_tubes.size() && ends == doc.m_ends.size() &&
           candidates == doc.m_candidates.size() && pipePosition.size() == pipes &&
           listed.size() == doc.m_basis.size();
}

void IndexPairs(const CQxDoc7& doc, SolverState& s) {
    std::fill(s.pipePosition.begin(), s.pipePosition.end(), -1);
    std::fill(s.endPosition.begin(), s.endPosition.end(), -1);
    for (int k = doc.m_nPairs - 1; k >= 0; --k) {
        s.pipePosition[static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(k)])] = k;
        s.endPosition[static_cast<size_t>(doc.m_pairEnds[static_cast<size_t>(k)])] = k;
    }
}

void IndexOrder(const CQxDoc7& doc, SolverState& s) {
    std::fill(s.orderPosition.begin(), s.orderPosition.end(), -1);
    for (int i = doc.m_nPairs - 1; i >= 0; --i)
        s.orderPosition[static_cast<size_t>(doc.m_orderEnds[static_cast<size_t>(i)])] = i;
}

void ClearCoefficients(CQxDoc7& doc, SolverState& s) {
    for (int32_t i : s.touched) {
        doc.m_coeffs[static_cast<size_t>(i)] = 0;
        s.queued[static_cast<size_t>(i)] = 0;
    }
    s.touched.clear();
    s.heap.clear();
    s.nonzero.clear();
}

namespace {

void Queue(SolverState& s, int position) {
    uint8_t& queued = s.queued[static_cast<size_t>(position)];
    if (queued)
        return;
    queued = 1;
    s.touched.push_back(position);
    s.heap.push_back(position);
    std::push_heap(s.heap.begin(), s.heap.end(), std::greater<>());
}

} // namespace

void SeedPosition(SolverState& s, int position) {
    Queue(s, position);
}

bool SeedPipe(SolverState& s, int pipe) {
    const size_t l = static_cast<size_t>(pipe);
    for (int32_t k = s.columnStart[l]; k < s.columnStart[l + 1]; ++k)
        Queue(s, s.columns[static_cast<size_t>(k)]);
    return s.columnStart[l] < s.columnStart[l + 1];
}

void BuildColumns(const CQxDoc7& doc, SolverState& s) {
    std::fill(s.columnStart.begin(), s.columnStart.end(), 0);
    const int pairs = doc.m_nPairs;
    for (int i = 0; i < pairs; ++i)
        for (int32_t l : s.paths.PathOf(doc.m_orderEnds[static_cast<size_t>(i)]))
            ++s.columnStart[static_cast<size_t>(l) + 1];
    for (size_t l = 0; l < s.pipes; ++l)
        s.columnStart[l + 1] += s.columnStart[l];
    s.columns.resize(static_cast<size_t>(s.columnStart[s.pipes]));
    std::copy(s.columnStart.begin(), s.columnStart.end() - 1, s.columnFill.begin());
    for (int i = 0; i < pairs; ++i)
        for (int32_t l : s.paths.PathOf(doc.m_orderEnds[static_cast<size_t>(i)]))
            s.columns[static_cast<size_t>(s.columnFill[static_cast<size_t>(l)]++)] = i;
}

// y[i] = b[i] - sum of y[m] over the positions m < i whose pair pipe lies on the path of the
// end ordered at i. Only positions reachable from the seeds can become nonzero, and every
// contribution to a position comes from a smaller one, so the positions are settled in
// ascending order from a heap. The coefficients are integers: the order of the sums does
// not change them.
void SubstituteForward(CQxDoc7& doc, SolverState& s) {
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
        // The column of position m: the ordered ends whose path holds its pair pipe.
        const size_t q = static_cast<size_t>(doc.m_pairPipes[static_cast<size_t>(m)]);
        for (int32_t k = s.columnStart[q]; k < s.columnStart[q + 1]; ++k) {
            const int i = s.columns[static_cast<size_t>(k)];
            if (i <= m)
                continue;
            if (!s.queued[static_cast<size_t>(i)]) {
                Queue(s, i);
                doc.m_coeffs[static_cast<size_t>(i)] = 0;
            }
            doc.m_coeffs[static_cast<size_t>(i)] -= y;
        }
    }
}

} // namespace sizing

sizing::SolverState& CQxDoc7::Solver() {
    if (!m_solver)
        m_solver.reset(new sizing::SolverState);
    if (!m_solver->Fits(*this))
        m_solver->Build(*this);
    return *m_solver;
}

void sizing::SolverStateDeleter::operator()(SolverState* state) const {
    delete state;
}

} // namespace qx
