// qxbatch's design as CSV (--pipes-csv, --nodes-csv): the same files from size and export at
// one elevation, read against the report's tables and the EPANET network the export writes;
// standard output and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/batch/batch_fixture.h"
#include "text/c_locale.h"

namespace qx::test {
namespace {

using Row = std::vector<std::string>;

// The rows of a CSV text without quoted fields, the header left out.
std::vector<Row> CsvRows(const std::string& text) {
    std::vector<Row> rows;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        Row fields;
        std::istringstream values(line);
        std::string field;
        while (std::getline(values, field, ','))
            fields.push_back(field);
        if (!line.empty() && line.back() == ',')
            fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

double Num(const std::string& text) {
    return StrtodC(text.c_str(), nullptr);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool AllNumbers(const std::vector<std::string>& words) {
    return !words.empty() && std::all_of(words.begin(), words.end(), [](const std::string& w) {
        char* end = nullptr;
        StrtodC(w.c_str(), &end);
        return *end == '\0';
    });
}

// The report's pipe lines (row, first node, second node, flow, then diameter, length and
// velocity of each segment), node lines and total cost.
struct ReportTables {
    std::vector<std::vector<double>> pipes, nodes;
    double cost = -1;
};

ReportTables ReadReport(const std::string& report) {
    ReportTables t;
    enum { Before, Pipes, Between, Nodes, After } at = Before;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        std::vector<double> values;
        for (const std::string& w : words)
            values.push_back(Num(w));
        if (at == Before && line.find("(l/s)") != std::string::npos &&
            line.find("(m/s)") != std::string::npos)
            at = Pipes;
        else if (at == Pipes && line.find("(Euro)") != std::string::npos) {
            std::string money = words[words.size() - 2];
            money.erase(std::remove(money.begin(), money.end(), ','), money.end());
            t.cost = Num(money);
            at = Between;
        } else if (at == Between && line.find("(m)") != std::string::npos)
            at = Nodes;
        else if (at == Pipes && AllNumbers(words))
            t.pipes.push_back(values);
        else if (at == Nodes && AllNumbers(words))
            t.nodes.push_back(values);
        else if (at == Nodes && !words.empty())
            at = After;
    }
    return t;
}

// The [PIPES] (id to length and diameter) and [JUNCTIONS] (id to their line's words) of an
// EPANET file the export wrote, and its reservoir's head.
struct Exported {
    std::map<std::string, std::pair<double, double>> pipes;
    std::map<std::string, std::string> junctions;
    double tank = 0;
};

Exported ReadExport(const std::string& text) {
    Exported e;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == ';')
            continue;
        if (words[0][0] == '[')
            section = words[0];
        else if (section == "[PIPES]")
            e.pipes[words[0]] = {Num(words[3]), Num(words[4])};
        else if (section == "[JUNCTIONS]" && words[0].rfind("QxSplit", 0) != 0)
            e.junctions[words[0]] = line;
        else if (section == "[RESERVOIRS]")
            e.tank = Num(words[1]);
    }
    return e;
}

// A number in a junction's comment, after the words before it.
double CommentNumber(const std::string& line, const std::string& before) {
    const size_t at = line.find(before);
    return at == std::string::npos ? NAN : Num(line.substr(at + before.size()));
}

class DesignCsv : public ::testing::Test {
protected:
    static tools::StudyOptions Hard() {
        tools::StudyOptions options = StudyOf(120, 5);
        options.hard = true;
        return options;
    }

    void SetUp() override {
        // The lowest elevation, then one 2 m above it for every run.
        const ProgramOutput first = f.Run("size S.qx --output r0.txt --nodes-csv n0.csv");
        ASSERT_EQ(first.status, 0) << first.out;
        const std::vector<Row> tank = CsvRows(ReadBytes(f / "n0.csv"));
        ASSERT_FALSE(tank.empty());
        z = FormatC("%.3f", Num(tank[0][4]) + 2);
    }

    BatchFolder f{Hard()};
    std::string z;
};

TEST_F(DesignCsv, SizeAndExportWriteTheFilesOfTheReportAndTheNetwork) {
    ProgramOutput o =
        f.Run("size S.qx --elevation " + z + " --output r.txt --pipes-csv p.csv --nodes-csv n.csv");
    ASSERT_EQ(o.status, 0) << o.out;
    o = f.Run("export S.qx d.inp --elevation " + z + " --pipes-csv p2.csv --nodes-csv n2.csv");
    ASSERT_EQ(o.status, 0) << o.out;
    const std::string pipesText = ReadBytes(f / "p.csv"), nodesText = ReadBytes(f / "n.csv");
    EXPECT_EQ(pipesText, ReadBytes(f / "p2.csv"));
    EXPECT_EQ(nodesText, ReadBytes(f / "n2.csv"));
    EXPECT_EQ(pipesText.substr(0, pipesText.find('\n')),
              "pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,"
              "flow_l_s,velocity_m_s,head_loss_m,cost");
    EXPECT_EQ(nodesText.substr(0, nodesText.find('\n')),
              "node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained");
    const std::vector<Row> pipes = CsvRows(pipesText), nodes = CsvRows(nodesText);

    // Against the report: a pipe line per pipe with its segments, a node line per node.
    const ReportTables report = ReadReport(ReadBytes(f / "r.txt"));
    std::map<int, std::vector<const Row*>> byPipe;
    for (const Row& r : pipes) {
        ASSERT_EQ(r.size(), 13u);
        byPipe[std::stoi(r[0])].push_back(&r);
    }
    ASSERT_EQ(report.pipes.size(), byPipe.size());
    int splits = 0;
    double cost = 0;
    for (const std::vector<double>& line : report.pipes) {
        SCOPED_TRACE(line[0]);
        const std::vector<const Row*>& rows = byPipe[static_cast<int>(line[0])];
        ASSERT_EQ(rows.size() * 3 + 4, line.size());
        splits += rows.size() > 1;
        // The report lists the segments most expensive first, the CSV along the pipe.
        std::vector<std::vector<double>> shown, written;
        for (size_t i = 4; i < line.size(); i += 3)
            shown.push_back({line[i], line[i + 1], line[i + 2]});
        for (const Row* r : rows) {
            EXPECT_EQ(Num((*r)[3]), line[1]);
            EXPECT_EQ(Num((*r)[4]), line[2]);
            EXPECT_NEAR(Num((*r)[9]), line[3], 0.05 + 1e-9);
            EXPECT_EQ((*r)[5], (*r)[7]); // nominal size: the diameter, for now
            EXPECT_EQ((*r)[6], "");
            written.push_back({Num((*r)[7]), Num((*r)[8]), Num((*r)[10])});
            cost += Num((*r)[12]);
        }
        std::sort(shown.rbegin(), shown.rend());
        std::sort(written.rbegin(), written.rend());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(written[i][0], shown[i][0], 0.5);
            EXPECT_NEAR(written[i][1], shown[i][1], 0.5 + 1e-9);
            EXPECT_NEAR(written[i][2], shown[i][2], 0.005 + 1e-9);
        }
    }
    EXPECT_GT(splits, 0) << "a study whose design splits pipes";
    EXPECT_NEAR(cost, report.cost, 1 + 0.005 * static_cast<double>(pipes.size()));
    ASSERT_EQ(nodes.size(), report.nodes.size() + 1);
    for (size_t i = 0; i < report.nodes.size(); ++i) {
        const std::vector<double>& line = report.nodes[i];
        const Row& r = nodes[i + 1];
        SCOPED_TRACE(r[0]);
        ASSERT_EQ(line.size(), 7u); // cumulative: with the demand
        EXPECT_EQ(Num(r[0]), line[0]);
        EXPECT_NEAR(Num(r[4]), line[2], 0.005 + 1e-9);
        EXPECT_NEAR(Num(r[3]), line[3], 0.005 + 1e-9);
        EXPECT_NEAR(Num(r[2]), line[4], 0.005 + 1e-9);
        EXPECT_NEAR(Num(r[5]), line[5], 0.005 + 1e-9);
    }

    // Against the network the export wrote: pipe k's segment a is its piece "ka" from the
    // pipe's first node, or the whole pipe "k"; the junctions' levels and constraint flags,
    // the grade line of the import's comment; the tank at the elevation.
    const Exported inp = ReadExport(ReadBytes(f / "d.inp"));
    EXPECT_EQ(nodes[0][0], "1");
    EXPECT_NEAR(Num(nodes[0][4]), inp.tank, 0.0005);
    for (const auto& [k, rows] : byPipe) {
        SCOPED_TRACE(k);
        const std::string id = std::to_string(k);
        if (rows.size() == 1 && !inp.pipes.count(id))
            continue; // a remnant the report leaves out and the export keeps
        for (const Row* r : rows) {
            const auto piece = inp.pipes.find(rows.size() == 1 ? id : id + (*r)[2]);
            ASSERT_NE(piece, inp.pipes.end());
            EXPECT_NEAR(Num((*r)[8]), piece->second.first, 0.0005 + 1e-9);
            EXPECT_NEAR(Num((*r)[7]), piece->second.second, 0.0005 + 1e-9);
        }
    }
    // The ends: the nodes at one pipe only, and the ones flagged as constraints.
    std::map<std::string, int> pipesAt;
    for (const auto& [k, rows] : byPipe) {
        ++pipesAt[(*rows[0])[3]];
        ++pipesAt[(*rows[0])[4]];
    }
    int constrained = 0;
    for (size_t i = 1; i < nodes.size(); ++i) {
        const Row& r = nodes[i];
        SCOPED_TRACE(r[0]);
        const auto junction = inp.junctions.find(r[0]);
        ASSERT_NE(junction, inp.junctions.end());
        const std::vector<std::string> words = Words(junction->second);
        EXPECT_NEAR(Num(r[2]), Num(words[1]), 0.0005 + 1e-9);
        EXPECT_NEAR(Num(r[3]), CommentNumber(junction->second, "pressure level "), 0.0005 + 1e-9);
        EXPECT_NEAR(Num(r[4]), CommentNumber(junction->second, "grade line "), 0.00055);
        const bool flagged = CommentNumber(junction->second, "constraint ") == 1;
        EXPECT_EQ(r[6], flagged || pipesAt[r[0]] == 1 ? "1" : "0");
        constrained += flagged && pipesAt[r[0]] > 1;
    }
    EXPECT_GT(constrained, 0) << "a study with ticked intermediate nodes";
}

TEST_F(DesignCsv, StandardOutputTakesOneOutput) {
    const std::string at = " --elevation " + z;
    ProgramOutput o = f.Run("size S.qx" + at + " --output r.txt --pipes-csv p.csv", false);
    ASSERT_EQ(o.status, 0) << o.out;
    o = f.Run("size S.qx" + at + " --output r.txt --pipes-csv - --quiet", false);
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, ReadBytes(f / "p.csv"));
    o = f.Run("export S.qx d.inp" + at + " --nodes-csv n.csv", false);
    ASSERT_EQ(o.status, 0) << o.out;
    o = f.Run("export S.qx d.inp" + at + " --nodes-csv -", false);
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, ReadBytes(f / "n.csv")) << "the export's note goes to standard error";

    ExpectRefusedBeforeAnyWork(f, "size S.qx --pipes-csv -", "standard output takes the report");
    ExpectRefusedBeforeAnyWork(f, "size S.qx --output r.txt --pipes-csv - --nodes-csv -",
                               "standard output takes one of them");
    ExpectRefusedBeforeAnyWork(f, "export S.qx - --nodes-csv -",
                               "standard output takes one of them");
    ExpectRefusedBeforeAnyWork(f, "size S.qx --output r.txt --pipes-csv r.txt",
                               "give each output a file of its own");
    o = f.Run("size S.qx" + at + " --output r.txt --nodes-csv /dev/full");
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.out.find("/dev/full"), std::string::npos) << o.out;
}

} // namespace
} // namespace qx::test
