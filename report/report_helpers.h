// What the report's sections share: the abort test, the disk-error line, the end-of-report
// flush, and the node records.
#pragma once

#include <cstdint>
#include <cstdio>

#include "study/qxdoc.h"

namespace qx::report {

// Polls for an abort request; on one, writes the abort line and returns true.
bool Aborted(CQxDoc7& doc);

// Writes the disk-error progress line; returns 0 for the caller to pass on.
int WriteFailed(CQxDoc7& doc);

// Pushes what the stream still buffers to the file, so that a full disk is noticed while
// the report is still being written; 1 on success, else the disk-error line and 0.
int FlushReport(CQxDoc7& doc, std::FILE* file);

// The record of node n, or a zero record when the node has none.
const tagNode& NodeRecord(const CQxDoc7& doc, int32_t node);

} // namespace qx::report
