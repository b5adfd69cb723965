// qxbatch design: a network sized straight from its EPANET file, without a study, through the
// same check and sizing as a study's; past the study's 1500 rows without a table buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bench/lp_reference.h"
#include "exchange/epanet.h"
#include "tests/exchange/exchange_fixture.h"
#include "tools/network_file.h"

namespace qx::test {
namespace {

TEST(QxbatchDesignTest, AFiveThousandPipeNetworkIsSizedAsClpSizesIt) {
    TempFolder folder;
    tools::LargeTreeOptions tree;
    tree.pipes = 5000;
    tree.seed = 7;
    ASSERT_TRUE(tools::WriteLargeNetwork(tree, folder / "net.inp", folder / "catalogue.csv"));
    // The generated junctions carry the constraint flags of an export in their comments, 0
    // for most that draw water: a design that serves the ends alone leaves some of them
    // short, a failure unless that is asked for.
    const std::string network =
        "design " + Q(folder / "net.inp") + " --catalogue " + Q(folder / "catalogue.csv");
    ProgramOutput o = Qxbatch(network + " --output " + Q(folder / "refused.txt"));
    EXPECT_EQ(o.status, 1) << o.out;
    EXPECT_NE(o.out.find("junctions that draw water fall short"), std::string::npos) << o.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "refused.txt"));
    // Without the minimum-length correction, which moves the design off the programme's
    // optimum.
    o = Qxbatch(network + " --constrain ends --min-length 0 --output " + Q(folder / "report.txt") +
                " --inp " + Q(folder / "design.inp") + " --pipes-csv " + Q(folder / "pipes.csv"));
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("sized at the lowest feasible tank elevation"), std::string::npos)
        << o.out;

    // The independent answer: CLP on the programme of the same file, read in this process
    // through the model, the table buffers left as they were.
    const StudyTables before = CurrentTables(false);
    TestStudy s;
    exchange::ImportOptions options;
    options.cataloguePath = folder / "catalogue.csv";
    exchange::ImportReport read;
    std::string error;
    ASSERT_TRUE(exchange::LoadDesignNetwork(folder / "net.inp", options, s.doc, read, error))
        << error;
    EXPECT_EQ(s.doc.m_tubes.size(), 5000u);
    const StudyTables after = CurrentTables(false);
    EXPECT_EQ(after.pipes, before.pipes);
    EXPECT_EQ(after.nodes, before.nodes);
    s.doc.m_bDataOK = s.doc.RunNetworkCheck();
    ASSERT_TRUE(s.doc.m_bDataOK);
    const double z = s.doc.MinimumTankElevation();
    const bench::LpSolution clp = bench::LpReference(s.doc).Solve(z);
    ASSERT_TRUE(clp.optimal);

    const std::string design = ReadBytes(folder / "design.inp");
    double head = 0;
    ASSERT_EQ(std::sscanf(Section(design, "[RESERVOIRS]").c_str(),
                          "[RESERVOIRS]\n;%*[^\n]\n %*s %lf", &head),
              1);
    EXPECT_NEAR(head, z, 1e-9 * z);
    std::string failure;
    const double cost = DesignCost(design, s.doc.m_diameters, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_NEAR(cost, clp.cost, 1e-7 * clp.cost);
    // The pipes' CSV: its segments' costs add up to CLP's least cost (each to the cent; the
    // few millimetres of a remnant the report leaves out are left out there too).
    std::istringstream rows(ReadBytes(folder / "pipes.csv"));
    std::string row;
    std::getline(rows, row);
    double csvCost = 0;
    size_t segments = 0;
    while (std::getline(rows, row)) {
        csvCost += std::atof(row.substr(row.rfind(',') + 1).c_str());
        ++segments;
    }
    EXPECT_GE(segments, 5000u);
    EXPECT_NEAR(csvCost, clp.cost, 1e-6 * clp.cost + 0.005 * static_cast<double>(segments));

    // The report: the program's layout in the code page, every pipe and node in it, the
    // least cost to the Euro.
    const std::string report = ReadBytes(folder / "report.txt");
    EXPECT_NE(report.find(Utf8ToCp1253(
                  FormatC("ΒΕΛΤΙΣΤΗ ΔΙΑΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ ΓΙΑ ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ %.3f (m)", z))),
              std::string::npos);
    EXPECT_NE(report.find("\r\n    5000 "), std::string::npos);
    const std::string total = Utf8ToCp1253("Συνολικό κόστος ");
    const size_t at = report.find(total);
    ASSERT_NE(at, std::string::npos);
    std::string digits;
    for (size_t i = at + total.size(); i < report.size() && report[i] != ' '; ++i)
        if (report[i] != ',')
            digits += report[i];
    EXPECT_NEAR(std::atof(digits.c_str()), std::floor(clp.cost), 1.0) << digits;
}

// A network a study can hold: the design straight from the file is the import's study sized
// and exported, to the byte but for the line that names the file.
TEST(QxbatchDesignTest, ASmallNetworkGivesTheReportAndFileOfItsStudy) {
    TempFolder folder;
    const std::string examples = QX_EXAMPLES;
    const std::string common =
        " --catalogue " + Q(examples + "/catalogue.csv") + " --min-pressure 25";
    ProgramOutput o =
        Qxbatch("import " + Q(examples + "/branch.inp") + " " + Q(folder / "b.qx") + common);
    ASSERT_EQ(o.status, 0) << o.out;
    o = Qxbatch("size " + Q(folder / "b.qx") + " --elevation 185 --output " +
                Q(folder / "study.txt") + " --pipes-csv " + Q(folder / "study-pipes.csv") +
                " --nodes-csv " + Q(folder / "study-nodes.csv"));
    ASSERT_EQ(o.status, 0) << o.out;
    o = Qxbatch("export " + Q(folder / "b.qx") + " " + Q(folder / "study.inp") +
                " --elevation 185");
    ASSERT_EQ(o.status, 0) << o.out;
    o = Qxbatch("design " + Q(examples + "/branch.inp") + common + " --elevation 185 --output " +
                Q(folder / "design.txt") + " --inp " + Q(folder / "design.inp") + " --pipes-csv " +
                Q(folder / "design-pipes.csv") + " --nodes-csv " + Q(folder / "design-nodes.csv"));
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out.find("lowest feasible"), std::string::npos) << o.out;
    auto withoutFileLine = [](std::string text) {
        const size_t at = text.find("FILE  :");
        return text.erase(at, text.find('\r', at) - at);
    };
    EXPECT_EQ(withoutFileLine(ReadBytes(folder / "design.txt")),
              withoutFileLine(ReadBytes(folder / "study.txt")));
    EXPECT_EQ(ReadBytes(folder / "design.inp"), ReadBytes(folder / "study.inp"));
    EXPECT_EQ(ReadBytes(folder / "design-pipes.csv"), ReadBytes(folder / "study-pipes.csv"));
    EXPECT_EQ(ReadBytes(folder / "design-nodes.csv"), ReadBytes(folder / "study-nodes.csv"));
    // "-" is standard output: the design there, the report in its file (standard output takes
    // one of them).
    std::string toStandardOutput = "(";
    toStandardOutput += QXBATCH;
    toStandardOutput += " design " + Q(examples + "/branch.inp") + common +
                        " --elevation 185 --output " + Q(folder / "again.txt") + " --inp - >" +
                        Q(folder / "standard.inp") + ")";
    o = RunProgram(toStandardOutput);
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(ReadBytes(folder / "standard.inp"), ReadBytes(folder / "study.inp"));
    EXPECT_EQ(ReadBytes(folder / "again.txt"), ReadBytes(folder / "design.txt"));
}

TEST(QxbatchDesignTest, BadInputIsRefusedWithStatus2AndNothingWritten) {
    TempFolder folder;
    const std::string examples = QX_EXAMPLES;
    const std::string branch = Q(examples + "/branch.inp");
    const std::string catalogue = " --catalogue " + Q(examples + "/catalogue.csv");
    const std::string outputs =
        " --output " + Q(folder / "r.txt") + " --inp " + Q(folder / "d.inp");
    std::string loop = ReadBytes(examples + "/branch.inp");
    loop.insert(loop.find("[PIPES]") + 8, " x 3 5 10 100 0.1\n");
    WriteBytes(folder / "loop.inp", loop);
    struct Case {
        const char* name;
        std::string arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no catalogue", branch + " --min-pressure 25", "missing --catalogue FILE"},
        {"no pressure", branch + catalogue, "--min-pressure M"},
        {"no demands", Q(DataFile("no-demands.inp")) + catalogue + " --min-pressure 20",
         "draw no water"},
        {"unknown IDs in the demand file",
         Q(DataFile("no-demands.inp")) + catalogue + " --min-pressure 20 --demands " +
             Q(DataFile("unknown-ids.csv")),
         "unknown-ids.csv line 4: \"H9\" is no junction of the network"},
        {"P without the probabilistic mode",
         branch + catalogue + " --min-pressure 25 --operating-probability 0.5",
         "needs the probabilistic flow mode"},
        {"P out of its range",
         branch + catalogue + " --min-pressure 25 --probabilistic --operating-probability 1.5",
         "--operating-probability"},
        {"an unknown encoding", branch + catalogue + " --min-pressure 25 --encoding latin-1",
         "--encoding: \"latin-1\" is not an encoding"},
        {"a tank below the lowest elevation",
         branch + catalogue + " --min-pressure 25 --elevation 100",
         "the lowest accepted tank elevation for this network is"},
        {"a loop", Q(folder / "loop.inp") + catalogue + " --min-pressure 25", "closes a loop"},
        {"no network", Q(folder / "none.inp") + catalogue, "none.inp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutput o = Qxbatch("design " + c.arguments + outputs);
        EXPECT_EQ(o.status, 2) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "r.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder / "d.inp"));
    }
}

} // namespace
} // namespace qx::test
