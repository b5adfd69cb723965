// Helpers of the exchange tests: the study tables as numbers, input files written on the spot.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "support/support.h"
#include "tests/study/study_fixture.h"
#include "text/c_locale.h"

namespace qx::test {

using Table = std::vector<std::vector<double>>;

// The non-empty rows of a table buffer, each cell read as a number (an empty cell as 0).
inline Table TableNumbers(const char* data, const int32_t* widths, int columns, int rows) {
    Table table;
    int rowBytes = 0;
    for (int c = 0; c < columns; ++c)
        rowBytes += widths[c];
    for (int r = 0; r < rows; ++r) {
        const char* row = data + r * rowBytes;
        bool empty = true;
        for (int b = 0; b < rowBytes; ++b)
            empty = empty && row[b] == 0;
        if (empty)
            continue;
        std::vector<double> values;
        for (int c = 0, offset = 0; c < columns; offset += widths[c++]) {
            const std::string cell(row + offset,
                                   strnlen(row + offset, static_cast<size_t>(widths[c])));
            values.push_back(StrtodC(cell.c_str(), nullptr));
        }
        table.push_back(values);
    }
    return table;
}

struct StudyTables {
    Table diameters, pipes, nodes;
};

// The tables of the study whose buffers are loaded, for its flow mode.
inline StudyTables CurrentTables(bool probabilistic) {
    StudyTables t;
    t.diameters =
        TableNumbers(InqDataTubes(nullptr), InqBytesTubes(), InqColumnsTubes(), InqMaxRowsTubes());
    t.pipes = probabilistic ? TableNumbers(InqDataElems1(nullptr), InqBytesElems1(),
                                           InqColumnsElems1(), InqMaxRowsElems1())
                            : TableNumbers(InqDataElems(nullptr), InqBytesElems(),
                                           InqColumnsElems(), InqMaxRowsElems());
    t.nodes = probabilistic ? TableNumbers(InqDataNodes1(nullptr), InqBytesNodes1(),
                                           InqColumnsNodes1(), InqMaxRowsNodes1())
                            : TableNumbers(InqDataNodes(nullptr), InqBytesNodes(),
                                           InqColumnsNodes(), InqMaxRowsNodes());
    return t;
}

inline std::string DataFile(const std::string& name) {
    return std::string(QX_EXCHANGE_DATA) + "/" + name;
}

} // namespace qx::test

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "exchange/epanet.h"
#include "exchange/files.h"
#include "tests/common/run_program.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {

// A path quoted for the shell.
inline std::string Q(const std::string& path) {
    return "'" + path + "'";
}

// qxbatch run as a user runs it, with these arguments.
inline ProgramOutput Qxbatch(const std::string& arguments) {
    return RunProgram(std::string(QXBATCH) + " " + arguments);
}

// A generated study, checked, saved at path and sized at its lowest tank elevation plus
// above metres.
struct SizedStudy : GeneratedStudy {
    SizedStudy(const tools::StudyOptions& options, const std::string& path, double above)
        : GeneratedStudy(options) {
        doc.NewResultsFile();
        if (!doc.m_bDataOK || !doc.OnSaveDocument(path))
            return;
        z = doc.MinimumTankElevation() + above;
        doc.m_pProcessDlg = &run;
        sized = doc.RunSizing(z) == 1;
        doc.m_pProcessDlg = nullptr;
    }
    RecordingRun run;
    double z = 0;
    bool sized = false;
};

// The section of an EPANET file from its heading to the next blank line.
inline std::string Section(const std::string& text, const std::string& heading) {
    const size_t at = text.find(heading + "\n");
    if (at == std::string::npos)
        return {};
    return text.substr(at, text.find("\n\n", at) - at);
}

// The cost of the design in an EPANET file: every segment's length at its diameter's cost.
inline double DesignCost(const std::string& inp, const std::vector<tagDiam>& catalogue,
                         std::string& failure) {
    std::istringstream lines(Section(inp, "[PIPES]"));
    std::string line;
    double cost = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '[' || line[0] == ';')
            continue;
        char id[32], from[32], to[32];
        double length = 0, diameter = 0;
        if (std::sscanf(line.c_str(), "%31s %31s %31s %lf %lf", id, from, to, &length, &diameter) !=
            5) {
            failure = "not a pipe line: " + line;
            return 0;
        }
        const auto d = std::find_if(catalogue.begin(), catalogue.end(), [&](const tagDiam& c) {
            return std::fabs(c.diameter * 1000 - diameter) < 1e-6;
        });
        if (d == catalogue.end()) {
            failure = "a diameter not in the catalogue: " + line;
            return 0;
        }
        cost += length * d->cost;
    }
    return cost;
}

// The sample branch with names a GIS gives: Greek, blanks (quoted), 31 characters, and IDs
// that an export's made IDs would take ("p4~" for pipe p4's split junction, "p5a" for p5's
// first segment), a pipe of 31 bytes whose parts take made IDs.
inline constexpr char kNamedBranch[] = R"([TITLE]
Сеть Δίκτυο 1

[JUNCTIONS]
 "p4~"        130.0   0
 "Hydrant A"  130.5   4.5
 Κόμβος_4     131.0   0
 ABCDEFGHIJKLMNOPQRSTUVWXYZ12345 131.5 6.0
 "main line~" 131.2   5.5
 H7           132.0   3.0
 H8           131.8   7.5
 H9           130.4   0
 H10          130.8   4.0
 H11          131.5   6.5
 H12          131.0   3.5
 13           132.5   5.0

[RESERVOIRS]
 Δεξαμενή     180

[PIPES]
 p1           Δεξαμενή "p4~"  420 250 0.01
 "main line"  "p4~" "Hydrant A" 180 200 0.01
 ΑγωγόςΑγωγόςΑγωγόςΑγωγόςΑγωγός1 "Hydrant A" Κόμβος_4 210 200 0.01
 p4           Κόμβος_4 ABCDEFGHIJKLMNOPQRSTUVWXYZ12345 150 125 0.01
 p5           Κόμβος_4 "main line~" 190 150 0.01
 p6           "main line~" H7 160 110 0.01
 p7           Κόμβος_4 H8 240 150 0.01
 p8           H8 13 130 100 0.01
 p9_long_name_0123456789ABCDEFGH "p4~" H9 260 200 0.01
 p10          H9 H10 170 150 0.01
 p5a          H10 H11 200 110 0.01
 p1a          H9 H12 140 100 0.01

[OPTIONS]
 Units LPS
 Headloss D-W

[END]
)";

inline tools::StudyOptions Generated(int pipes, uint32_t seed, bool probabilistic) {
    tools::StudyOptions options;
    options.pipes = pipes;
    options.seed = seed;
    options.probabilistic = probabilistic;
    return options;
}

} // namespace qx::test
