// What the report's sections share: the abort test, the disk-error line, the end-of-report
// flush, the rows of the basis that hold each candidate, and the node visit by number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "study/qxdoc.h"

namespace qx::report {

// Polls for an abort request; on one, writes the abort line and returns true.
bool Aborted(CQxDoc7& doc);

// Writes the disk-error progress line; returns 0 for the caller to pass on.
int WriteFailed(CQxDoc7& doc);

// Pushes what the stream still buffers to the file, so that a full disk is noticed while
// the report is still being written; 1 on success, else the disk-error line and 0.
int FlushReport(CQxDoc7& doc, std::FILE* file);

// For every candidate number v, the first row r with m_basis[r] == v, or -1 when no row
// holds v.
std::vector<int32_t> FirstRowOfCandidates(const CQxDoc7& doc);

// The candidates of pipe l: [first, last).
struct CandidateRange {
    int32_t first;
    int32_t last;
};
CandidateRange CandidatesOf(const CQxDoc7& doc, size_t pipe);

// One commercial diameter built in a pipe: its candidate and its length (m).
struct BuiltSegment {
    int32_t candidate;
    double length;
};

// The segments of pipe l as the report shows them, in candidate-list order (the most
// expensive first): every candidate some row holds (rowOf as FirstRowOfCandidates gives it),
// and of two segments, one of at most 0.05 m is a rounding remnant and is left out.
std::vector<BuiltSegment> BuiltSegments(const CQxDoc7& doc, const std::vector<int32_t>& rowOf,
                                        size_t pipe);

// The record of node n, or a zero record when the node has none.
const tagNode& NodeRecord(const CQxDoc7& doc, int32_t node);

} // namespace qx::report
