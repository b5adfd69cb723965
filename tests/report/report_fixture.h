// A study document in the state a finished run leaves it (its design given as a value), a
// progress log that records, and the helpers that assemble expected report text.
#pragma once

#include <cstdio>
#include <functional>
#include <numbers>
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

// A segment of a design: catalogue row, diameter (m) and length (m) in a pipe of flow (m3/s).
inline sizing::DesignSegment Segment(int32_t row, double diameter, double length, double flow) {
    sizing::DesignSegment s;
    s.catalogueRow = row;
    s.diameter = diameter;
    s.length = length;
    s.velocity = 4.0 * flow / (std::numbers::pi * diameter * diameter);
    return s;
}

// A design pipe from first to second carrying flow (m3/s), with its segments in list order.
inline sizing::DesignPipe Pipe(int32_t first, int32_t second, double flow,
                               std::vector<sizing::DesignSegment> segments) {
    sizing::DesignPipe p;
    p.firstNode = first;
    p.secondNode = second;
    p.flow = flow;
    p.segments = std::move(segments);
    for (const sizing::DesignSegment& s : p.segments)
        p.length += s.length;
    return p;
}

// Gives the document design as its current design (it reads it while the check stands).
inline void SetDesign(CQxDoc& doc, sizing::Design design) {
    doc.m_design = std::move(design);
    doc.m_bDataOK = 1;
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
    doc.m_dViscosity = 0;
    doc.m_dLossIncrease = 10;
    // Pipe 1 is split, 150 m of 90.4 mm (the list's first) and 100 m of 70.4 mm.
    sizing::Design design;
    design.elevation = 150;
    design.pipes = {
        Pipe(1, 2, 0.012, {Segment(2, 0.0904, 150.0, 0.012), Segment(1, 0.0704, 100.0, 0.012)}),
        Pipe(2, 3, 0.005, {Segment(0, 0.050, 180.0, 0.005)}),
        Pipe(4, 2, -0.004, {Segment(1, 0.0704, 120.4, -0.004)}),
    };
    design.cost = 150 * 16.20 + 100 * 9.75 + 180 * 5.40 + 120.4 * 9.75; // 5550.9
    for (const int32_t n : {2, 3, 4}) {
        const tagNode& node = doc.m_nodes[n];
        design.nodes.push_back({n, node.computedHead, node.computedHead - node.ground,
                                design.elevation - node.ground});
    }
    SetDesign(doc, std::move(design));
}

} // namespace qx::test
