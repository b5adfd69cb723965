// Realistic random studies for tests, benchmarks and examples: a branched network grown from
// the tank at node 1, a plastic-pipe catalogue whose velocity limits admit every pipe's flow,
// and the nodes' elevations and minimum pressures. A hard study has a 20-size catalogue with
// wide velocity limits, so that a pipe keeps many usable diameters (7 to 11 on average at seed
// 2024), and long branches with hundreds of ends: the linear programme is then far from trivial.
// The study goes into the support library's table buffers (as the grid dialogs would leave them)
// and the document's scalar data.
//
// Real networks also hold ties, which a study can be asked for: dead-end branches without
// demand (stubs for future hydrants), whose pipes carry no flow and so lose nothing with any
// diameter; pipes in series with equal flows, whose candidates trade cost for head at equal
// rates; and intermediate nodes that the user ticked as design constraints after a sizing
// left them short of pressure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qx {
class CQxDoc;
}

namespace qx::tools {

struct StudyOptions {
    int pipes = 50;             // 1 to 1500
    bool probabilistic = false; // pipe flows instead of node demands
    uint32_t seed = 1;
    int diameters = 0;         // catalogue size, 0: chosen by the seed (at most 20)
    double constrained = 0.03; // share of the inner nodes whose pressure is a constraint
    std::string description;   // UTF-8, at most 79 characters; empty: one that names the study
    bool hard = false;         // many usable diameters per pipe, long paths
    // Dead-end branches of one to four pipes in series without demand, hanging from nodes
    // of the network (in the probabilistic mode their pipes carry 0.001 l/s, the least the
    // table shows). They take their pipes from the study's count.
    int deadEnds = 0;
    // No lower velocity limit, so that a pipe without flow keeps every diameter (candidates
    // that all lose nothing), and, in the probabilistic mode, some pipes with the flow of the
    // pipe below them (equal rates of cost to head along a path; in the cumulative mode a
    // node without demand whose other branches are dead ends gives the same).
    bool ties = false;
    // After the tables are made, the study is checked and sized at its lowest tank elevation,
    // and every intermediate node whose pressure falls short is ticked as a design constraint,
    // as the user answers the intermediate-node check; repeated while a sizing leaves some
    // short (at most three times).
    bool tickShortNodes = false;
    // The Hazen-Williams law: the catalogue's last column holds C (from 140 to 150, the
    // rougher the smaller) in place of the roughness; the network is the same.
    bool hazenWilliams = false;
};

// Fills the five table buffers (the unused ones emptied) and the document's description and
// flow mode; the general data keep the document's values.
void FillStudy(CQxDoc& doc, const StudyOptions& options);

// Writes a study file at path; false when it cannot be written.
bool WriteStudy(const std::string& path, const StudyOptions& options);

// The whole number from min to max that text writes as decimal number text, the only number
// text the project reads (an optional sign, digits with at most one point, an optional
// exponent, nothing before or after it): "1500", "+15e2"; nothing for "nan", "0x10", "12k",
// "1.5", "" or a number out of the range.
std::optional<int64_t> WholeNumber(const char* text, int64_t min, int64_t max);

} // namespace qx::tools
