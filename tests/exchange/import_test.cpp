// Imports of EPANET input files written by hand from the manual's format description, and of
// damaged or unsuitable ones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "exchange/epanet.h"
#include "tests/exchange/exchange_fixture.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

using exchange::ImportOptions;
using exchange::ImportReport;

// Units worked out from their definitions, apart from the code under test.
const double kGpm = 3.785411784 / 60;                      // l/s
const double kPsi = 0.45359237 / (0.0254 * 0.0254) / 1000; // m of water
const double kFoot = 0.3048;

void ExpectTable(const Table& actual, const Table& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(actual[r].size(), expected[r].size()) << what << " row " << r + 1;
        for (size_t c = 0; c < expected[r].size(); ++c)
            EXPECT_NEAR(actual[r][c], expected[r][c],
                        1e-8 * std::max(1.0, std::fabs(expected[r][c])))
                << what << " row " << r + 1 << " column " << c + 1;
    }
}

struct Imported {
    bool ok = false;
    std::string error;
    ImportReport report;
    StudyTables tables;
    std::string description; // UTF-8
    double viscosity = 0;
};

// Imports into a new study in folder, then opens it as the program does.
Imported Import(const TempFolder& folder, const std::string& inp, const ImportOptions& options) {
    Imported result;
    const std::string study = folder / "imported.qx";
    std::filesystem::remove(study);
    result.ok = exchange::ImportStudy(inp, options, study, result.report, result.error);
    if (!result.ok) {
        EXPECT_FALSE(std::filesystem::exists(study)) << "a refused import wrote " << study;
        return result;
    }
    TestStudy s;
    EXPECT_TRUE(s.Open(study));
    result.tables = CurrentTables(s.doc.IsProbabilistic());
    result.description = Cp1253ToUtf8(s.doc.m_strDescription);
    result.viscosity = s.doc.m_dViscosity;
    return result;
}

TEST(ImportTest, SiFileWithTabsCommentsAndRenamedNodes) {
    for (const bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CR LF lines" : "LF lines");
        TempFolder folder;
        std::string text = ReadBytes(DataFile("si-lps.inp"));
        if (crlf)
            for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
                text.insert(at, "\r");
        WriteBytes(folder / "net.inp", text);
        ImportOptions options;
        options.minPressure = 20;
        const Imported i = Import(folder, folder / "net.inp", options);
        ASSERT_TRUE(i.ok) << i.error;
        // Src is the tank, J7 takes the lowest free number; 2, 4 and 10 keep theirs.
        ExpectTable(i.tables.pipes, {{1, 2, 250.5}, {2, 3, 120}, {2, 10, 80.25}, {4, 10, 60}},
                    "pipes");
        ExpectTable(
            i.tables.nodes,
            {{1.5, 115.5, 95.5, 0}, {2.25, 110, 90, 0}, {3, 112, 92, 0}, {0, 108.25, 88.25, 0}},
            "nodes");
        EXPECT_TRUE(i.tables.diameters.empty());
        ASSERT_EQ(i.report.renumbered.size(), 2u);
        EXPECT_EQ(i.report.renumbered[0].id, "Src");
        EXPECT_EQ(i.report.renumbered[0].node, 1);
        EXPECT_EQ(i.report.renumbered[1].id, "J7");
        EXPECT_EQ(i.report.renumbered[1].node, 3);
        EXPECT_EQ(i.report.pipes, 4);
        EXPECT_EQ(i.report.nodes, 5);
        EXPECT_EQ(i.description, "Κλάδος Α: test branch");
        EXPECT_DOUBLE_EQ(i.viscosity, 0.0131); // the file gives none: the study's default
        const std::map<int32_t, std::pair<double, double>> xy = {
            {1, {0, 0}}, {2, {100, 0}}, {3, {200, 50}}, {10, {150, -40.5}}};
        EXPECT_EQ(i.report.coordinates, xy);
        EXPECT_EQ(ReadBytes(exchange::CoordinatesPath(folder / "imported.qx")),
                  "# Qx node coordinates: node X Y\n1 0 0\n2 100 0\n3 200 50\n10 150 -40.5\n");
    }
}

TEST(ImportTest, UsUnitsDemandsSectionMultiplierAndRequiredPressure) {
    TempFolder folder;
    ImportOptions options;
    // A pressure-driven analysis's own required pressure goes before the one given here.
    options.minPressure = 5;
    const Imported i = Import(folder, DataFile("us-gpm.inp"), options);
    ASSERT_TRUE(i.ok) << i.error;
    const double ground2 = 328.084 * kFoot, ground3 = 300 * kFoot;
    ExpectTable(i.tables.pipes, {{1, 2, 1000 * kFoot}, {2, 3, 500 * kFoot}}, "pipes");
    ExpectTable(i.tables.nodes,
                {{10 * 2 * kGpm, ground2 + 20 * kPsi, ground2, 0},
                 {(15.850323 + 5) * 2 * kGpm, ground3 + 20 * kPsi, ground3, 0}},
                "nodes");
    EXPECT_TRUE(i.report.renumbered.empty());
    EXPECT_TRUE(i.report.coordinates.empty());
    EXPECT_FALSE(std::filesystem::exists(exchange::CoordinatesPath(folder / "imported.qx")));
    EXPECT_EQ(i.description, "us-gpm.inp"); // no title: the file's name
}

TEST(ImportTest, ProbabilisticFlowsAreTheDemandsDownstream) {
    TempFolder folder;
    ImportOptions options;
    options.minPressure = 20;
    options.probabilistic = true;
    options.description = "probabilistic branch";
    const Imported i = Import(folder, DataFile("si-lps.inp"), options);
    ASSERT_TRUE(i.ok) << i.error;
    // Pipe 4 is entered from node 4, which node 10 feeds with 3 l/s.
    ExpectTable(i.tables.pipes,
                {{1, 2, 250.5, 6.75}, {2, 3, 120, 2.25}, {2, 10, 80.25, 3}, {4, 10, 60, 3}},
                "pipes");
    ExpectTable(i.tables.nodes, {{115.5, 95.5, 0}, {110, 90, 0}, {112, 92, 0}, {108.25, 88.25, 0}},
                "nodes");
    EXPECT_EQ(i.description, "probabilistic branch");
}

const char kTree[] = "[JUNCTIONS]\n 2 10 1\n 3 10 1\n[RESERVOIRS]\n 1 50\n[PIPES]\n a 1 2 100 100 "
                     "0.1\n b 2 3 100 100 0.1\n[OPTIONS]\n UNITS LPS\n REQUIRED PRESSURE 10\n";

TEST(ImportTest, TheSmallTreeOfTheRefusalCasesImports) {
    TempFolder folder;
    WriteBytes(folder / "tree.inp", kTree);
    const Imported i = Import(folder, folder / "tree.inp", {});
    ASSERT_TRUE(i.ok) << i.error;
    ExpectTable(i.tables.pipes, {{1, 2, 100}, {2, 3, 100}}, "pipes");
    ExpectTable(i.tables.nodes, {{1, 20, 10, 0}, {1, 20, 10, 0}}, "nodes");
}

struct Refusal {
    const char* name;
    std::string text;    // the whole file
    const char* message; // a part of the reason
};

std::string Chain(int pipes) {
    std::string text = "[RESERVOIRS]\n 1 50\n[JUNCTIONS]\n";
    for (int n = 2; n <= pipes + 1; ++n)
        text += FormatC(" %d 10 0.01\n", n);
    text += "[PIPES]\n";
    for (int n = 2; n <= pipes + 1; ++n)
        text += FormatC(" p%d %d %d 10 100 0.1\n", n, n - 1, n);
    return text + "[OPTIONS]\n UNITS LPS\n REQUIRED PRESSURE 10\n";
}

std::string With(const std::string& section, const std::string& line) {
    std::string text = kTree;
    const size_t at = text.find(section);
    if (at == std::string::npos)
        return text + section + "\n" + line + "\n";
    text.insert(text.find('\n', at) + 1, line + "\n");
    return text;
}

std::string Replaced(const std::string& part, const std::string& by) {
    std::string text = kTree;
    text.replace(text.find(part), part.size(), by);
    return text;
}

std::string Without(const std::string& part) {
    return Replaced(part, "");
}

TEST(ImportTest, AFullSizeTreeKeepsEveryNode) {
    TempFolder folder;
    WriteBytes(folder / "chain.inp", Chain(1500));
    const Imported i = Import(folder, folder / "chain.inp", {});
    ASSERT_TRUE(i.ok) << i.error;
    ASSERT_EQ(i.tables.pipes.size(), 1500u);
    ASSERT_EQ(i.tables.nodes.size(), 1500u);
    // The last node of the list has its own row, not zeros or a neighbour's data.
    EXPECT_DOUBLE_EQ(i.tables.nodes.back()[0], 0.01);
    EXPECT_DOUBLE_EQ(i.tables.nodes.back()[1], 20);
    EXPECT_DOUBLE_EQ(i.tables.nodes.back()[2], 10);
}

TEST(ImportTest, RefusesWhatAStudyCannotHoldAndDamagedFiles) {
    const std::vector<Refusal> cases = {
        {"loop", With("[PIPES]", " c 1 3 50 100 0.1"), "closes a loop"},
        {"parallel pipes", With("[PIPES]", " c 2 1 50 100 0.1"), "closes a loop"},
        {"two reservoirs", With("[RESERVOIRS]", " R2 60"), "a second reservoir"},
        {"no reservoir", Without(" 1 50\n"), "no reservoir"},
        {"tank", With("[TANKS]", " T1 10 5 0 10 20 0"), "a tank"},
        {"pump", With("[PUMPS]", " P1 2 3 HEAD C1"), "\"P1\" is a pump"},
        {"valve", With("[VALVES]", " V1 2 3 100 PRV 30 0"), "\"V1\" is a valve"},
        {"emitter", With("[EMITTERS]", " 3 0.5"), "an emitter"},
        {"unknown flow units", Replaced("UNITS LPS", "UNITS GALLONS"),
         "unknown flow units \"GALLONS\""},
        {"unknown pressure units", With("[OPTIONS]", " PRESSURE PASCAL"),
         "unknown pressure units \"PASCAL\""},
        {"closed pipe", With("[PIPES]", " c 3 4 50 100 0.1 0 Closed") + "[JUNCTIONS]\n 4 1 1\n",
         "\"c\" is closed"},
        {"closed by status", With("[STATUS]", " b Closed"), "\"b\" is closed"},
        {"check valve", With("[PIPES]", " c 3 4 50 100 0.1 0 CV") + "[JUNCTIONS]\n 4 1 1\n",
         "a check valve"},
        {"unknown node", With("[PIPES]", " c 3 9 50 100 0.1"), "ends at \"9\""},
        {"pipe on itself", With("[PIPES]", " c 3 3 50 100 0.1"), "begins and ends at \"3\""},
        {"unconnected junction", With("[JUNCTIONS]", " 4 10 1"), "\"4\" is not connected"},
        {"two parts", With("[JUNCTIONS]", " 4 10 1\n 5 10 1") + "[PIPES]\n d 4 5 10 100 0.1\n",
         "\"4\" is not connected"},
        {"not a number", With("[PIPES]", " c 3 4 1O0 100 0.1"),
         "the length \"1O0\" is not a number"},
        {"too few fields", With("[PIPES]", " c 3 4 100"), "too few fields for [PIPES]"},
        {"unknown section", With("[CURVE]", " C1 0 10"), "unknown section [CURVE]"},
        {"data before a section", " 2 10 1\n" + std::string(kTree),
         "line 1: data before the first"},
        {"duplicate node", With("[JUNCTIONS]", " 2 11 1"), "node ID \"2\" is used twice"},
        {"demand of no junction", With("[DEMANDS]", " 7 2"), "\"7\", which is not a junction"},
        {"negative demand", With("[JUNCTIONS]", " 4 10 -1") + "[PIPES]\n c 3 4 10 100 0.1\n",
         "negative demand"},
        {"short pipe", With("[PIPES]", " c 3 4 0.5 100 0.1") + "[JUNCTIONS]\n 4 1 1\n",
         "0.5 m long"},
        {"ground out of range", With("[JUNCTIONS]", " 4 20000 1") + "[PIPES]\n c 3 4 10 100 0.1\n",
         "lies at 20000 m"},
        {"no required pressure", Without(" REQUIRED PRESSURE 10\n"), "--min-pressure"},
        {"zero byte", std::string(kTree) + std::string(1, '\0'), "zero byte"},
        {"empty file", "", "no reservoir"},
        {"more pipes than a study holds", Chain(1501), "1501 pipes: a study holds at most 1500"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder / "bad.inp", c.text);
        const Imported i = Import(folder, folder / "bad.inp", {});
        EXPECT_FALSE(i.ok);
        EXPECT_NE(i.error.find(c.message), std::string::npos) << i.error;
    }
    TempFolder folder;
    const Imported missing = Import(folder, folder / "missing.inp", {});
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;
}

TEST(ImportTest, TheTablesOfTheOpenStudyStayAsTheyWere) {
    TempFolder folder;
    TestStudy s;
    tools::StudyOptions options;
    options.pipes = 30;
    tools::FillStudy(s.doc, options);
    const StudyTables before = CurrentTables(false);
    WriteBytes(folder / "tree.inp", kTree);
    ImportReport report;
    std::string error;
    ASSERT_TRUE(exchange::ImportStudy(folder / "tree.inp", {}, folder / "a.qx", report, error))
        << error;
    WriteBytes(folder / "loop.inp", With("[PIPES]", " c 1 3 50 100 0.1"));
    EXPECT_FALSE(exchange::ImportStudy(folder / "loop.inp", {}, folder / "b.qx", report, error));
    const StudyTables after = CurrentTables(false);
    EXPECT_EQ(after.diameters, before.diameters);
    EXPECT_EQ(after.pipes, before.pipes);
    EXPECT_EQ(after.nodes, before.nodes);
}

TEST(ImportTest, CatalogueFromCsvAndItsFaults) {
    const std::string header =
        "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm\n";
    {
        TempFolder folder;
        WriteBytes(folder / "tree.inp", kTree);
        WriteBytes(folder / "cat.csv",
                   header + "110.2, 12.5, 0.3, 1.8, 0.01\r\n90,9.75,0,2,0.0075\n");
        ImportOptions options;
        options.cataloguePath = folder / "cat.csv";
        const Imported i = Import(folder, folder / "tree.inp", options);
        ASSERT_TRUE(i.ok) << i.error;
        ExpectTable(i.tables.diameters, {{110.2, 12.5, 0.3, 1.8, 0.01}, {90, 9.75, 0, 2, 0.0075}},
                    "diameters");
    }
    std::string many = header;
    for (int d = 0; d < 21; ++d)
        many += FormatC("%d,%d,0,2,0.01\n", 100 + 10 * d, 10 + d);
    const std::vector<Refusal> cases = {
        {"wrong header", "diameter,cost,vmin,vmax,roughness\n100,10,0,2,0.01\n",
         "first line must be"},
        {"no rows", header, "no diameters"},
        {"four values", header + "100,10,0,2\n", "line 2: five values"},
        {"six values", header + "100,10,0,2,0.01,7\n", "more than five"},
        {"not a number", header + "100,ten,0,2,0.01\n", "the cost per metre \"ten\""},
        {"diameter out of range", header + "40,10,0,2,0.01\n", "the diameter (mm) 40 is outside"},
        {"roughness out of range", header + "100,10,0,2,11\n", "roughness (mm) 11"},
        {"diameters too close", header + "100,10,0,2,0.01\n104,12,0,2,0.01\n", "5 mm from"},
        {"costs too close", header + "100,10,0,2,0.01\n110,10.01,0,2,0.01\n", "0.02 from"},
        {"velocities", header + "100,10,2,2,0.01\n", "maximum velocity must be above"},
        {"more than twenty", many, "at most 20"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder / "tree.inp", kTree);
        WriteBytes(folder / "cat.csv", c.text);
        ImportOptions options;
        options.cataloguePath = folder / "cat.csv";
        const Imported i = Import(folder, folder / "tree.inp", options);
        EXPECT_FALSE(i.ok);
        EXPECT_NE(i.error.find(c.message), std::string::npos) << i.error;
    }
}

} // namespace
} // namespace qx::test
