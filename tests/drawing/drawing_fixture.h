// A sample study opened, checked and sized as the program does it, and its report read back
// as the independent account of the design: each pipe's segments and each node's levels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/design.h"
#include "tests/study/study_fixture.h"
#include "text/codepage.h"

namespace qx::test {

struct ReportPipe {
    int first = 0, second = 0;
    std::vector<std::pair<double, double>> segments; // diameter (mm), length (m)
};

struct ReportNode {
    double head = 0, minLevel = 0, ground = 0;
};

struct SizingReport {
    std::map<int, ReportPipe> pipes; // by row
    std::map<int, ReportNode> nodes; // by node
};

// The numbers of a line, or none when it holds anything else.
inline std::vector<double> Numbers(const std::string& line) {
    std::vector<double> out;
    const char* p = line.c_str();
    while (*p) {
        while (*p == ' ' || *p == '\r')
            ++p;
        if (!*p)
            break;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p)
            return {};
        out.push_back(v);
        p = end;
    }
    return out;
}

// The pipe and node tables of a sizing report (the results file's bytes).
inline SizingReport ReadSizingReport(const std::string& cp1253, bool cumulative) {
    SizingReport r;
    std::istringstream lines(Cp1253ToUtf8(cp1253));
    std::string line;
    enum { Before, Pipes, Between, Nodes, After } part = Before;
    while (std::getline(lines, line)) {
        if (line.find("ΒΕΛΤΙΣΤΗ ΔΙΑΜΕΤΡΗΣΗ") != std::string::npos)
            part = Pipes;
        else if (line.find("Συνολικό κόστος") != std::string::npos)
            part = Between;
        else if (part == Between && line.find("Κόμβος") != std::string::npos)
            part = Nodes;
        else if (line.find("ΠΡΟΜΕΤΡΗΣΗ") != std::string::npos)
            part = After;
        const std::vector<double> v = Numbers(line);
        if (part == Pipes && v.size() >= 7 && (v.size() - 4) % 3 == 0) {
            ReportPipe& p = r.pipes[static_cast<int>(v[0])];
            p.first = static_cast<int>(v[1]);
            p.second = static_cast<int>(v[2]);
            for (size_t i = 4; i + 2 < v.size(); i += 3)
                p.segments.push_back({v[i], v[i + 1]});
        } else if (part == Nodes && v.size() == (cumulative ? 7u : 6u)) {
            const size_t h = cumulative ? 2 : 1;
            r.nodes[static_cast<int>(v[0])] = {v[h], v[h + 1], v[h + 2]};
        }
    }
    return r;
}

// A copy of a sample study, opened (so checked) and sized at the proposed elevation.
struct SizedSample : TestStudy {
    explicit SizedSample(const char* name = "network-100.qx") {
        path = folder / name;
        WriteBytes(path, ReadBytes(std::string(QX_EXAMPLES "/") + name));
        opened = Open(path) && doc.m_bDataOK;
        if (!opened)
            return;
        elevation = doc.DefaultTankElevation();
        sized = doc.SizeNetwork(elevation) == 1;
        report = ReadSizingReport(ReadBytes(doc.m_strResultsFile), !doc.IsProbabilistic());
    }
    drawing::NetworkDesign Design() {
        drawing::NetworkDesign d;
        std::string error;
        EXPECT_TRUE(drawing::ReadDesign(doc, d, error)) << error;
        return d;
    }

    TempFolder folder;
    std::string path;
    bool opened = false, sized = false;
    double elevation = 0;
    SizingReport report;
};

} // namespace qx::test
