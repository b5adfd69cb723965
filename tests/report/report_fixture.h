// A study document in the state a finished run leaves it, a progress log that records, and
// the helpers that assemble expected report text.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "study/qxdoc.h"
#include "tests/common/cp.h"
#include "tests/common/recording_run.h"

namespace qx::test {

// Right-aligned in a field of width columns (the text is single-byte in the file; the
// texts passed here are ASCII).
inline std::string R(size_t width, std::string_view text) {
    std::string out(text.size() < width ? width - text.size() : 0, ' ');
    out += text;
    return out;
}

// Everything a stream receives, read back after it is closed.
inline std::string WriteToFile(const std::function<int(std::FILE*)>& write, int* result) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    *result = write(file);
    std::fflush(file);
    std::rewind(file);
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

// The sample network: three pipes from the tank at node 1, one of them split between two
// diameters, one whose first node is downstream; four catalogue diameters, one unused.
//
//   1 --(1: 250 m)-- 2 --(2: 180 m)-- 3
//                    |
//                    +--(3: 120.4 m, listed from 4 to 2)-- 4
inline void FillSampleNetwork(CQxDoc& doc) {
    doc.m_diameters = {
        {0.050, 5.40, 0.5, 1.5, 0.00007},
        {0.0704, 9.75, 0.5, 1.7, 0.00007},
        {0.0904, 16.20, 0.5, 2.0, 0.0015},
        {0.113, 24.80, 0.6, 2.0, 0.00007},
    };
    doc.m_tubes = {{1, 2, 250.0, 0.012}, {2, 3, 180.0, 0.005}, {4, 2, 120.4, -0.004}};
    doc.m_nodeList = {1, 2, 4, 3};
    doc.m_nodes[2] = {0.003, 130.0, 100.0, 0, 140.25, 50.0};
    doc.m_nodes[3] = {0.005, 125.0, 95.0, 0, 131.5, 55.0};
    doc.m_nodes[4] = {0.004, 128.0, 98.0, 0, 129.87, 52.0};
    doc.m_ends = {3, 4};
    // Most expensive first; the unit losses are not printed.
    doc.m_candidates = {
        {0.0904, 16.20, 0.004}, {0.0704, 9.75, 0.012}, // pipe 1: candidates 0, 1
        {0.0704, 9.75, 0.003},  {0.050, 5.40, 0.015},  // pipe 2: candidates 2, 3
        {0.0704, 9.75, 0.002},  {0.050, 5.40, 0.010},  // pipe 3: candidates 4, 5
    };
    doc.m_candidateStart = {0, 2, 4, 6};
    // Rows: three pipe rows, then the rows of ends 3 and 4. Pipe 1 is split: its row holds
    // candidate 1 (100 m), the row of end 3 candidate 0 (150 m). End 4 is free (slack 6 + 1).
    doc.m_basis = {1, 3, 4, 0, 7};
    doc.m_basicValues = {100.0, 180.0, 120.4, 150.0, 2.345};
    doc.m_nPairs = 1;
    doc.m_pairEnds = {0, 0};
    doc.m_pairPipes = {0, 0};
    doc.m_dCost = 150 * 16.20 + 100 * 9.75 + 180 * 5.40 + 120.4 * 9.75; // 5550.9
    doc.m_dViscosity = 0;
    doc.m_dLossIncrease = 10;
}

} // namespace qx::test
