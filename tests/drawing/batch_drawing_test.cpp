// qxbatch plan and qxbatch profile as a user runs them: the SVG's elements and ids against the
// report of qxbatch size on the same study, the profile's points against that report, and
// every refusal writing nothing.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/batch/batch_fixture.h"
#include "tests/drawing/drawing_fixture.h"

namespace {

using namespace qx::test;

// Arguments reach the command line as they stand, so callers wrap each path in Q first.
ProgramOutput Qxbatch(const std::string& arguments) {
    return RunProgram(std::string(QXBATCH) + " " + arguments);
}

// Every element of an SVG with an id: id to its tag and class. Empty when it is no SVG.
std::map<std::string, std::pair<std::string, std::string>> SvgIds(const std::string& svg) {
    // Keyed by id, so the tests can look one up with count and compare the map's size with the
    // number of elements the report calls for.
    std::map<std::string, std::pair<std::string, std::string>> ids;
    QXmlStreamReader xml(QString::fromStdString(svg));
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The flag limits this test to the first start element. Another root gives an empty map,
        // on which the callers' count assertions then fail.
        if (root && xml.name() != QStringLiteral("svg"))
            return {};
        root = false;
        const QString id = xml.attributes().value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        // emplace keeps the first entry and returns false for a repeated id. Without that flag a
        // duplicate would vanish in the map and the size comparisons would miss it.
        const bool first =
            ids.emplace(
                   id.toStdString(),
                   std::pair{
                       xml.name().toString().toStdString(),
                       xml.attributes().value(QStringLiteral("class")).toString().toStdString()})
                .second;
        EXPECT_TRUE(first) << "two elements " << id.toStdString();
    }
    // atEnd also turns true at a parse error, so a truncated SVG leaves the loop quietly with the
    // ids read so far. This check tells it from a complete one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return ids;
}

// The sample study copied into a folder, and its report from qxbatch size.
struct SampleFolder {
    // gtest's fatal assertions cannot be used in a constructor, so a failure here does not stop
    // the test. Tests that loop over the report must first assert that it holds something.
    SampleFolder() {
        WriteBytes(folder / "net.qx", ReadBytes(std::string(QX_EXAMPLES "/network-100.qx")));
        const ProgramOutput o =
            Qxbatch("size " + Q(folder / "net.qx") + " --output " + Q(folder / "net-report.txt"));
        EXPECT_EQ(o.status, 0) << o.out;
        // True selects the node rows of seven numbers, with head, minimum level and ground taken
        // from the third on. With false those rows would be skipped and the node map left empty.
        report = ReadSizingReport(ReadBytes(folder / "net-report.txt"), true);
    }
    TempFolder folder;
    SizingReport report;
};

} // namespace

TEST(QxbatchPlan, EveryPipePartAndNodeIsAnElementWithItsId) {
    SampleFolder s;
    ASSERT_FALSE(s.report.pipes.empty());
    ProgramOutput o = Qxbatch("plan " + Q(s.folder / "net.qx") + " " + Q(s.folder / "plan.svg"));
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("plan.svg: the plan of the design, 100 pipes, drawn as a tree from the "
                         "tank"),
              std::string::npos)
        << o.out;
    const auto ids = SvgIds(ReadBytes(s.folder / "plan.svg"));
    size_t lines = 0, split = 0;
    for (const auto& [row, pipe] : s.report.pipes) {
        const std::string id = "pipe-" + std::to_string(row);
        // A pipe sized in two diameters is drawn as two polylines and its plain id must be gone:
        // row 12 would give pipe-12a and pipe-12b but no pipe-12.
        if (pipe.segments.size() == 2) {
            ++split;
            EXPECT_EQ(ids.count(id), 0u);
            for (const char* part : {"a", "b"}) {
                ASSERT_EQ(ids.count(id + part), 1u) << id << part;
                EXPECT_EQ(ids.at(id + part),
                          (std::pair<std::string, std::string>{"polyline", "pipe"}));
            }
            lines += 2;
        } else {
            ASSERT_EQ(ids.count(id), 1u) << id;
            EXPECT_EQ(ids.at(id).first, "polyline");
            ++lines;
        }
    }
    // Makes sure the sample has a pipe in two diameters. Otherwise the branch for the a and b
    // parts would pass without having run.
    EXPECT_GT(split, 0u);
    size_t nodes = 0;
    for (const auto& [number, node] : s.report.nodes) {
        const std::string id = "node-" + std::to_string(number);
        ASSERT_EQ(ids.count(id), 1u) << id;
        // rfind from position 0 is a prefix test, so "node" followed by further classes passes
        // too.
        EXPECT_EQ(ids.at(id).second.rfind("node", 0), 0u) << id;
        ++nodes;
    }
    // The tank is asserted apart from the report's nodes and is the one added to the total below.
    ASSERT_EQ(ids.count("node-1"), 1u);
    EXPECT_EQ(ids.at("node-1").second, "node tank");
    // Nothing else carries an id.
    EXPECT_EQ(ids.size(), lines + nodes + 1);

    // The network alone: one grey line per pipe.
    o = Qxbatch("plan " + Q(s.folder / "net.qx") + " " + Q(s.folder / "alone.svg") + " --no-size");
    ASSERT_EQ(o.status, 0) << o.out;
    const std::string alone = ReadBytes(s.folder / "alone.svg");
    const auto aloneIds = SvgIds(alone);
    // Without sizing no pipe is split, so the count takes one id per pipe, where the sized plan
    // counted two for a pipe in two diameters.
    EXPECT_EQ(aloneIds.size(), s.report.pipes.size() + s.report.nodes.size() + 1);
    for (const auto& [row, pipe] : s.report.pipes)
        EXPECT_EQ(aloneIds.count("pipe-" + std::to_string(row)), 1u);
    // The word heads the legend of diameters, which an unsized plan must not show.
    EXPECT_EQ(alone.find("Διάμετροι"), std::string::npos);
}

TEST(QxbatchProfile, ThePointsAgreeWithTheReport) {
    SampleFolder s;
    // The node furthest along a path: the profile runs through its every node.
    const int node = 42;
    ASSERT_EQ(s.report.nodes.count(node), 1u);
    ProgramOutput o = Qxbatch("profile " + Q(s.folder / "net.qx") + " 42 --svg " +
                              Q(s.folder / "p.svg") + " --csv " + Q(s.folder / "p.csv"));
    ASSERT_EQ(o.status, 0) << o.out;
    const std::string csv = ReadBytes(s.folder / "p.csv");
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "distance_m,node,ground_m,min_level_m,grade_line_m");
    // Starting values that the first row passes: its distance 0.000 is greater than -1, and its
    // head lies below 1e9. From then on distance must strictly grow, while the grade line may stay
    // level but not rise.
    double distance = -1, head = 1e9;
    int rows = 0, last = 0;
    while (std::getline(lines, line)) {
        ++rows;
        std::vector<std::string> f;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            f.push_back(cell);
        // getline yields no cell after a final comma, so "5.000,,,," splits into four cells and
        // the empty fifth is added here.
        if (line.back() == ',')
            f.push_back("");
        ASSERT_EQ(f.size(), 5u) << line;
        // Column 1 is left out because it holds a node number. For "12.345" the size 6 less the
        // point's position 2 gives 4: the point and three digits.
        for (const size_t i : {0u, 2u, 3u, 4u})
            if (!f[i].empty()) {
                EXPECT_EQ(f[i].size() - f[i].find('.'), 4u) << line; // three decimals
            }
        const double d = std::stod(f[0]), h = std::stod(f[4]);
        EXPECT_GT(d, distance) << line;
        EXPECT_LE(h, head) << line;
        distance = d;
        head = h;
        // The tank's row has a distance and a head but no ground or minimum level, so it must be
        // skipped before the conversions below, as stod throws on an empty cell.
        if (rows == 1) {
            EXPECT_EQ(line.substr(0, 10), "0.000,1,,,") << line;
            continue;
        }
        // Such a row has no node to look up in the report, but its distance and head have already
        // been checked for order.
        if (f[1].empty()) // where a diameter changes
            continue;
        last = std::stoi(f[1]);
        const ReportNode& r = s.report.nodes.at(last);
        // The tolerance is just over half a hundredth: 12.345 against 12.35 passes, against 12.36
        // it fails.
        EXPECT_NEAR(std::stod(f[2]), r.ground, 0.0051) << line;
        EXPECT_NEAR(std::stod(f[3]), r.minLevel, 0.0051) << line;
        EXPECT_NEAR(h, r.head, 0.0051) << line;
    }
    // The path must end at the node asked for. With no node row after the tank, last would still
    // be 0.
    EXPECT_EQ(last, node);
    const auto ids = SvgIds(ReadBytes(s.folder / "p.svg"));
    EXPECT_EQ(ids.count("node-42"), 1u);
    EXPECT_EQ(ids.count("node-1"), 1u);

    // Without an output named, the points go to standard output.
    o = RunProgram("(" + std::string(QXBATCH) + " profile " + Q(s.folder / "net.qx") +
                   " 42 2>/dev/null)");
    // Standard error is discarded in the command above, so the output can be compared byte for
    // byte with the CSV file.
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.out, csv);
}

TEST(QxbatchPlanAndProfile, ARefusalWritesNothing) {
    SampleFolder s;
    TempFolder& folder = s.folder;
    // The only pipe on offer is 500 mm wide and needs 0.5 m/s, which takes about 98 litres a
    // second. Import must accept this study, while plan and profile must refuse it.
    WriteBytes(folder / "slow.csv",
               "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm\n"
               "500,100,0.5,2,0.01\n");
    ASSERT_EQ(Qxbatch("import " + Q(std::string(QX_EXAMPLES) + "/branch.inp") + " " +
                      Q(folder / "slow.qx") + " --min-pressure 20 --catalogue " +
                      Q(folder / "slow.csv"))
                  .status,
              0);
    const std::string net = Q(folder / "net.qx");
    // Every case shares this folder and nothing is deleted between them, so a file written by one
    // case also fails those after it.
    const std::string outputs = " --svg " + Q(folder / "o.svg") + " --csv " + Q(folder / "o.csv");
    struct Case {
        const char* name;
        std::string arguments;
        // Among the cases 1 stands for a failed network check, and 2 for bad arguments, a tank set
        // too low or an output that cannot be opened.
        int status;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"unknown node", "profile " + net + " 7777" + outputs, 2,
         "node 7777 is not in the network"},
        {"the tank", "profile " + net + " 1" + outputs, 2, "is not a node number from 2 to 9999"},
        {"no number", "profile " + net + " x2" + outputs, 2, "is not a node number"},
        {"check fails, profile", "profile " + Q(folder / "slow.qx") + " 3" + outputs, 1,
         "the network check did not pass"},
        {"check fails, plan", "plan " + Q(folder / "slow.qx") + " " + Q(folder / "o.svg"), 1,
         "the network check did not pass"},
        {"below the lowest tank", "plan " + net + " " + Q(folder / "o.svg") + " --elevation 100", 2,
         "the lowest accepted tank elevation for this network is"},
        {"elevation without sizing",
         "plan " + net + " " + Q(folder / "o.svg") + " --no-size --elevation 300", 2, "--no-size"},
        {"unwritable", "plan " + net + " " + Q(folder / "none/o.svg"), 2,
         "No such file or directory"},
        {"both to standard output", "profile " + net + " 42 --svg - --csv -", 2,
         "standard output takes one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutput o = Qxbatch(c.arguments);
        EXPECT_EQ(o.status, c.status) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "o.svg"));
        EXPECT_FALSE(std::filesystem::exists(folder / "o.csv"));
    }
}
