// What the sizing steps share: the abort test with its progress line, the solver steps that
// work on a path index the caller already holds.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/sizing/path_index.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx::sizing {

// True, after the line "Διακοπή υπολογισμού", when the user has asked to abort.
inline bool AbortRequested(CQxDoc7& doc) {
    if (!doc.PumpMessages())
        return false;
    doc.WriteProgress(Text(2011), false);
    return true;
}

inline const tagDiaCFloss& Candidate(const CQxDoc7& doc, int32_t v) {
    return doc.m_candidates[static_cast<size_t>(v)];
}
inline double UnitLoss(const CQxDoc7& doc, int32_t v) {
    return doc.m_candidates[static_cast<size_t>(v)].unitLoss;
}
inline double Cost(const CQxDoc7& doc, int32_t v) {
    return doc.m_candidates[static_cast<size_t>(v)].cost;
}

// The triangular order of the pairs (m_orderEnds, with m_pairPipes and m_pairEnds moved to
// match); leaves s.orderPosition indexing it.
void Triangularize(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths);

// m_coeffs for the pipe's right-hand side; s.nonzero lists the nonzero positions. Needs
// s.orderPosition for the present order.
void SolveForPipe(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths, int pipe);
void SolveForPosition(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths, int position);

// Pricing, direction and release on a path index that fits the document.
double Price(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths);
void Direction(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths);
int Release(CQxDoc7& doc, SimplexScratch& s, const PathIndex& paths);

// The ratio test over every row: the first row with the smallest positive-direction
// quotient; leave when no direction is positive.
int RatioTest(const CQxDoc7& doc, int leave);

// Pivots on row o: the entering variable already stands in m_basis[o].
void PivotOnRow(CQxDoc7& doc, int o);

// The error code of a results file that cannot be opened.
constexpr int kResultsFileError = 702;

// Writes the document's results file (emptied first, held exclusively) with write. When the
// file cannot be opened (said in a progress line and an error line with kResultsFileError),
// written or closed, no partial report stays behind and the result is false.
bool WriteResultsFile(CQxDoc7& doc, const std::function<int(std::FILE*)>& write);

// Swaps two rows of the basis and the basic values (and of the direction when asked).
void SwapRows(CQxDoc7& doc, size_t a, size_t b, bool direction);

// The first pair position with that pipe, or with that end; -1 when there is none.
int FirstPairOfPipe(const CQxDoc7& doc, int32_t pipe);
int FirstPairOfEnd(const CQxDoc7& doc, int32_t end);
int FirstPosition(const std::vector<int32_t>& list, int count, int32_t value);

} // namespace qx::sizing
