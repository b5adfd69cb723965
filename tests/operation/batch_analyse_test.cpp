// qxbatch analyse as a user runs it: its outputs with their headers and rows, the same output
// for the same seed, the configurations a file gives, the summary, and what it refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/batch/batch_fixture.h"
#include "tests/sizing/sizing_fixture.h"

namespace {

using namespace qx::test;

// The newlines are dropped, and one at the very end adds no empty element, so the size of a CSV
// read this way is its header plus its rows. Blank lines elsewhere stay as empty strings.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The hydrants of the study: its nodes with a demand, from the hydrants CSV of a first run.
std::vector<std::string> HydrantNodes(const BatchFolder& f) {
    // With probability 0 no hydrant opens, yet the table still has a row for each one, so a single
    // configuration is enough to learn their numbers. The run leaves h.csv in the folder.
    const ProgramOutput o = f.Run("analyse S.qx --operating-probability 0 --configurations 1 "
                                  "--hydrants h.csv");
    EXPECT_EQ(o.status, 0) << o.out;
    std::vector<std::string> nodes;
    const std::vector<std::string> lines = Lines(ReadBytes(f / "h.csv"));
    // Starts at 1 to pass over the header; the text before a row's first comma is the node number.
    for (size_t i = 1; i < lines.size(); ++i)
        nodes.push_back(lines[i].substr(0, lines[i].find(',')));
    return nodes;
}

TEST(BatchAnalyse, OutputsWithTheirHeaders) {
    const BatchFolder f(StudyOf(30));
    const ProgramOutput o =
        f.Run("analyse S.qx --operating-probability 0.4 --configurations 25 --hydrants h.csv "
              "--configurations-csv c.csv --plan-svg plan.svg --scatter-svg scatter.svg",
              false);
    ASSERT_EQ(o.status, 0) << o.out;
    const std::vector<std::string> hydrants = Lines(ReadBytes(f / "h.csv"));
    // More than the header alone: the study must have at least one hydrant, and index 0 must exist
    // for the next check.
    ASSERT_GT(hydrants.size(), 1u);
    EXPECT_EQ(hydrants[0], "node,discharge_l_s,open_count,satisfied_count,reliability,lowest_"
                           "pressure_m,mean_pressure_m,worst_relative_deficit");
    const std::vector<std::string> configurations = Lines(ReadBytes(f / "c.csv"));
    // The header and one row for each of the 25 configurations.
    ASSERT_EQ(configurations.size(), 26u);
    EXPECT_EQ(configurations[0],
              "configuration,open_hydrants,flow_l_s,unsatisfied,required_elevation_m");
    // Configurations are numbered from 1. The comma in the expected prefix keeps a row numbered 10
    // from passing as row 1.
    EXPECT_EQ(configurations[1].substr(0, 2), "1,");
    EXPECT_EQ(configurations[25].substr(0, 3), "25,");
    for (const char* svg : {"plan.svg", "scatter.svg"})
        EXPECT_NE(ReadBytes(f / svg).find("<svg"), std::string::npos) << svg;
    // The summary on standard output.
    for (const char* line :
         {"25 configurations (each hydrant open with probability 0.4, seed 59)",
          "the hydrants' discharges: the study's node demands\n",
          "configurations with every open hydrant satisfied: ", "hydrants under 95 % reliability: ",
          "required tank elevation: ", "pipes above their velocity limit in some configuration: "})
        EXPECT_NE(o.out.find(line), std::string::npos) << line << "\n" << o.out;
}

TEST(BatchAnalyse, ASeedGivesTheSameOutput) {
    const BatchFolder f(StudyOf(30));
    std::string first;
    // The first two runs name no seed and the third names the default, 59, so these three must
    // agree byte for byte; only seed 60 must differ.
    for (const char* seed : {"", "", " --seed 59", " --seed 60"}) {
        const ProgramOutput o = f.Run(std::string("analyse S.qx --open-count 3 --configurations 40 "
                                                  "--configurations-csv -") +
                                          seed,
                                      false);
        ASSERT_EQ(o.status, 0) << o.out;
        // Only the first pass finds this empty; its output becomes the reference for the other
        // three.
        if (first.empty()) {
            first = o.out;
        } else if (std::string(seed) == " --seed 60") {
            EXPECT_NE(o.out, first);
        } else {
            EXPECT_EQ(o.out, first);
        }
    }
    // The header is passed over by its initial c. In every other row the second field is the
    // number of open hydrants: in "12,3,..." the two characters after the first comma are "3,". A
    // blank line would fail here too.
    for (const std::string& row : Lines(first)) {
        if (row[0] != 'c') {
            EXPECT_EQ(row.substr(row.find(',') + 1, 2), "3,") << row;
        }
    }
}

TEST(BatchAnalyse, GivenConfigurations) {
    const BatchFolder f(StudyOf(30));
    const std::vector<std::string> nodes = HydrantNodes(f);
    ASSERT_GE(nodes.size(), 3u);
    // Three configurations, one to a line: two nodes parted by a space, a blank line that stands
    // for no hydrant open, and two nodes parted by a comma.
    WriteBytes(f / "open.txt",
               nodes[0] + " " + nodes[1] + "\n\n" + nodes[2] + "," + nodes[0] + "\n");
    const ProgramOutput o = f.Run("analyse S.qx --open open.txt --configurations-csv -", false);
    ASSERT_EQ(o.status, 0) << o.out;
    const std::vector<std::string> rows = Lines(o.out);
    ASSERT_EQ(rows.size(), 4u) << o.out;
    // Configuration number, then its open hydrants: "1,2," is the first configuration with two
    // open.
    EXPECT_EQ(rows[1].substr(0, 4), "1,2,");
    EXPECT_EQ(rows[2].substr(0, 4), "2,0,");
    EXPECT_EQ(rows[2].back(), ','); // no required elevation with none open
    EXPECT_EQ(rows[3].substr(0, 4), "3,2,");

    const struct {
        std::string text, message;
    } refused[] = {
        {nodes[0] + "\n" + nodes[1] + " " + nodes[1] + "\n",
         "open.txt line 2: node " + nodes[1] + " is named twice"},
        {"1\n", "open.txt line 1: node 1 is no hydrant"},
        {"\n\nabc\n", "open.txt line 3: \"abc\" is not a node number"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        WriteBytes(f / "open.txt", r.text);
        const ProgramOutput bad = f.Run("analyse S.qx --open open.txt --hydrants h2.csv");
        EXPECT_EQ(bad.status, 2) << bad.out;
        EXPECT_NE(bad.out.find(r.message), std::string::npos) << bad.out;
        // A refused run must leave no output behind. The name differs from h.csv, which
        // HydrantNodes has already written to this folder.
        EXPECT_FALSE(std::filesystem::exists(f / "h2.csv"));
    }
}

TEST(BatchAnalyse, Refusals) {
    const BatchFolder f(StudyOf(20));
    // The first two cases give none and then two of the exclusive options. In the fifth, S.qx
    // merely serves as a file that exists: the clash of --open with --seed is reported, not its
    // content.
    const struct {
        std::string arguments, message;
    } cases[] = {
        {"analyse S.qx", "give one of --operating-probability P, --open-count K and --open FILE"},
        {"analyse S.qx --operating-probability 0.5 --open-count 2", "give one of"},
        {"analyse S.qx --operating-probability 1.5", "--operating-probability"},
        {"analyse S.qx --open-count 2.5", "--open-count"},
        {"analyse S.qx --open S.qx --seed 3", "--configurations and --seed draw"},
        {"analyse S.qx --open missing.txt", "missing.txt"},
    };
    for (const auto& c : cases)
        ExpectRefusedBeforeAnyWork(f, c.arguments, c.message);
    // Run apart from the cases above because the refusal quotes how many hydrants the network has,
    // which is known only once the study is read.
    const ProgramOutput many = f.Run("analyse S.qx --open-count 1500");
    EXPECT_EQ(many.status, 2);
    EXPECT_NE(many.out.find("1500 hydrants to open in each configuration: the network has "),
              std::string::npos)
        << many.out;
    // The file itself is well formed; its node is refused only when looked up in the network.
    WriteBytes(f / "q.csv", "node,discharge_l_s\n9999,3\n");
    const ProgramOutput unknown = f.Run("analyse S.qx --open-count 1 --discharges q.csv");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.out.find("node 9999 is no node of the network"), std::string::npos)
        << unknown.out;
}

// A probabilistic study has no node demands: its hydrants come from a discharge file.
TEST(BatchAnalyse, ProbabilisticStudyWithDischarges) {
    qx::tools::StudyOptions options = StudyOf(20);
    // Set before the folder is built, since both the folder and the study generated below take
    // these options.
    options.probabilistic = true;
    const BatchFolder f(options);
    const ProgramOutput without = f.Run("analyse S.qx --open-count 1");
    EXPECT_EQ(without.status, 2);
    EXPECT_NE(without.out.find("give the hydrants' discharges with a discharge file"),
              std::string::npos)
        << without.out;
    // Two of its nodes, as the same study generated here numbers them.
    const std::vector<int32_t> nodes = GeneratedStudy(options).doc.NodesByNumber();
    // Indexes 1 and 4 are used below; index 0 is left out because the tank, node 1, cannot be a
    // hydrant.
    ASSERT_GE(nodes.size(), 5u);
    const std::string a = std::to_string(nodes[1]), b = std::to_string(nodes[4]);
    // The higher number is written first on purpose: the rows checked below come in node order,
    // not in the order of the file.
    WriteBytes(f / "q.csv", "node,discharge_l_s\n" + b + ",2.5\n" + a + ",5\n");
    const ProgramOutput o = f.Run(
        "analyse S.qx --open-count 1 --configurations 10 --discharges q.csv --hydrants -", false);
    // The second run happens only if this assertion fails, to put the program's output in the
    // message.
    ASSERT_EQ(o.status, 0) << f.Run("analyse S.qx --open-count 1 --discharges q.csv").out;
    const std::vector<std::string> rows = Lines(o.out);
    // The header and the two nodes of the file, which are the only hydrants here.
    ASSERT_EQ(rows.size(), 3u) << o.out;
    // The 7 is the length of ",5.000,": for a node 12 the first 9 characters must be "12,5.000,".
    // Discharges are written with three decimals however the file gave them.
    EXPECT_EQ(rows[1].substr(0, a.size() + 7), a + ",5.000,");
    EXPECT_EQ(rows[2].substr(0, b.size() + 7), b + ",2.500,");
}

} // namespace
