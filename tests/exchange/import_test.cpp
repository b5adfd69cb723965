// Imports of EPANET input files written by hand from the manual's format description, and of
// damaged or unsuitable ones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "exchange/epanet.h"
#include "exchange/network.h"
#include "tests/exchange/exchange_fixture.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

using exchange::ImportOptions;
using exchange::ImportReport;

// Units worked out from their definitions, apart from the code under test.
const double kGpm = 3.785411784 / 60;                      // l/s
// A pound per square inch in kg/m2, which equals millimetres of water, over 1000 gives metres:
// 0.45359237 / 0.00064516 is about 703.07, so 1 psi is about 0.70307 m and the 20 psi used below
// about 14.06 m.
const double kPsi = 0.45359237 / (0.0254 * 0.0254) / 1000; // m of water
const double kFoot = 0.3048;

// Compares cell by cell, after asserting the row count and then each row's width, so no index runs
// past the end. The tolerance is 1e-8 of the expected value but at least 1e-8 in itself: 250.5 may
// differ by 2.5e-6, while 0 and 0.01 may differ by 1e-8. A failed ASSERT leaves this function but
// not the test that called it. Rows and columns are counted from 1 in the messages.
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

// What a test needs from one import, copied out of the study so that it can be checked after
// Import has returned and its document is gone. After a refusal just error and report carry what
// ImportStudy left; the tables, description and viscosity keep their initial values.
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
    // Several tests import more than once into the same folder. A study left by an earlier
    // accepted import would make the check below fail for a refused one, and leftover side files
    // could be taken for results of the new import. Removing a file that does not exist is no
    // error.
    std::filesystem::remove(study);
    std::filesystem::remove(exchange::CoordinatesPath(study)); // a new study each time
    std::filesystem::remove(NamesPath(study));
    result.ok = exchange::ImportStudy(inp, options, study, result.report, result.error);
    if (!result.ok) {
        // EXPECT rather than ASSERT here and below, because the ASSERT macros return without a
        // value and do not compile in a function that returns one. The tests therefore check ok
        // themselves before they look at the tables.
        EXPECT_FALSE(std::filesystem::exists(study)) << "a refused import wrote " << study;
        return result;
    }
    TestStudy s;
    EXPECT_TRUE(s.Open(study));
    // CurrentTables reads the shared table buffers, so it has to follow Open, which loads them
    // from the file just written. The flow mode comes from the opened study and not from the
    // options, so a mode that was not saved shows up as rows of the wrong width.
    result.tables = CurrentTables(s.doc.IsProbabilistic());
    // The document keeps its description in windows-1253; it is converted so that tests can
    // compare it with UTF-8 literals.
    result.description = Cp1253ToUtf8(s.doc.m_strDescription);
    result.viscosity = s.doc.m_dViscosity;
    return result;
}

// Runs the same network with both line endings and expects identical tables, coordinates and side
// file, so a carriage return that stuck to the last field of a line would show.
TEST(ImportTest, SiFileWithTabsCommentsAndRenamedNodes) {
    for (const bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CR LF lines" : "LF lines");
        TempFolder folder;
        std::string text = ReadBytes(DataFile("si-lps.inp"));
        // Each step inserts the CR before the LF it found and moves on by two, past both. Moving
        // by one would find the same LF again without end. In "a\nb" the LF is at 1; after the
        // insertion the search goes on at 3, the "b".
        if (crlf)
            for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
                text.insert(at, "\r");
        WriteBytes(folder / "net.inp", text);
        ImportOptions options;
        // The required head of a node is its ground elevation plus this pressure: 95.5 + 20 =
        // 115.5 in the first node row below.
        options.minPressure = 20;
        const Imported i = Import(folder, folder / "net.inp", options);
        ASSERT_TRUE(i.ok) << i.error;
        // Src is the tank, J7 takes the lowest free number; 2, 4 and 10 keep theirs.
        ExpectTable(i.tables.pipes, {{1, 2, 250.5}, {2, 3, 120}, {2, 10, 80.25}, {4, 10, 60}},
                    "pipes");
        // Cumulative node rows hold demand, required head, ground elevation and a flag that is 1
        // where water is drawn. They stand in the order of the node numbers, here 2, 3, 4 and 10;
        // the source, node 1, has no row.
        ExpectTable(
            i.tables.nodes,
            {{1.5, 115.5, 95.5, 1}, {2.25, 110, 90, 1}, {3, 112, 92, 1}, {0, 108.25, 88.25, 0}},
            "nodes");
        // No catalogue was named in the options, so the study has no diameters yet.
        EXPECT_TRUE(i.tables.diameters.empty());
        ASSERT_EQ(i.report.renumbered.size(), 2u);
        EXPECT_EQ(i.report.renumbered[0].id, "Src");
        EXPECT_EQ(i.report.renumbered[0].node, 1);
        EXPECT_EQ(i.report.renumbered[1].id, "J7");
        EXPECT_EQ(i.report.renumbered[1].node, 3);
        // The node count includes the source, so it is one more than the four rows of the node
        // table.
        EXPECT_EQ(i.report.pipes, 4);
        EXPECT_EQ(i.report.nodes, 5);
        EXPECT_EQ(i.description, "Κλάδος Α: test branch");
        EXPECT_DOUBLE_EQ(i.viscosity, 0.0131); // the file gives none: the study's default
        // Node 4 has no entry: a node without coordinates is left out, not placed at 0, 0.
        const std::map<int32_t, std::pair<double, double>> xy = {
            {1, {0, 0}}, {2, {100, 0}}, {3, {200, 50}}, {10, {150, -40.5}}};
        EXPECT_EQ(i.report.coordinates, xy);
        // The inner points of pipes 2 and 4 in their file order, under the pipes' rows.
        const exchange::PipeVertices vertices = {{2, {{150, 0}, {180, 30}}}, {4, {{120, -60}}}};
        EXPECT_EQ(i.report.vertices, vertices);
        // Ends are kept for the pipes that have inner points, so that the direction in which the
        // points run is known: pipe 4 runs from node 4 to node 10.
        const exchange::PipeEnds ends = {{2, {2, 3}}, {4, {4, 10}}};
        EXPECT_EQ(i.report.ends, ends);
        // Compared byte for byte, which fixes the layout of the side file: the nodes first, then
        // for each pipe with inner points a "p" line with its row and two ends, followed by its
        // "v" lines in order.
        EXPECT_EQ(ReadBytes(exchange::CoordinatesPath(folder / "imported.qx")),
                  "# Qx node coordinates: node X Y\n1 0 0\n2 100 0\n3 200 50\n10 150 -40.5\n"
                  "# Qx pipe vertices: v pipe X Y, from the pipe's first node to its second\n"
                  "p 2 2 3\nv 2 150 0\nv 2 180 30\np 4 4 10\nv 4 120 -60\n");
        // The vertices are read back from the file, so the writer and the reader are held to the
        // same format.
        exchange::PipeVertices read;
        std::string error;
        ASSERT_TRUE(exchange::ReadPipeVertices(folder / "imported.qx", read, error)) << error;
        EXPECT_EQ(read, vertices);
    }
}

// Shows the conversion of feet, gallons per minute and psi to the study's metres and litres per
// second. The expected values use the constants at the top of the tests, so a wrong factor in the
// import cannot confirm itself.
TEST(ImportTest, UsUnitsDemandsSectionMultiplierAndRequiredPressure) {
    TempFolder folder;
    ImportOptions options;
    // A pressure-driven analysis's own required pressure goes before the one given here.
    options.minPressure = 5;
    const Imported i = Import(folder, DataFile("us-gpm.inp"), options);
    ASSERT_TRUE(i.ok) << i.error;
    // About 100 m and exactly 91.44 m. With the file's 20 psi the required heads become about
    // 114.06 m and 105.50 m; the 5 given in the options would have shown as 105 m and 96.44 m.
    const double ground2 = 328.084 * kFoot, ground3 = 300 * kFoot;
    ExpectTable(i.tables.pipes, {{1, 2, 1000 * kFoot}, {2, 3, 500 * kFoot}}, "pipes");
    // The factor 2 is the demand multiplier: 10 gpm becomes 20 gpm, about 1.262 l/s. The second
    // junction sums two demands before the multiplier: 15.850323 gpm is 1 l/s, so the row expects
    // about 2.631 l/s.
    ExpectTable(i.tables.nodes,
                {{10 * 2 * kGpm, ground2 + 20 * kPsi, ground2, 1},
                 {(15.850323 + 5) * 2 * kGpm, ground3 + 20 * kPsi, ground3, 1}},
                "nodes");
    EXPECT_TRUE(i.report.renumbered.empty());
    EXPECT_TRUE(i.report.coordinates.empty());
    // A network without coordinates gets no side file at all, not an empty one.
    EXPECT_FALSE(std::filesystem::exists(exchange::CoordinatesPath(folder / "imported.qx")));
    EXPECT_EQ(i.description, "us-gpm.inp"); // no title: the file's name
}

// In this mode the pipe rows gain a fourth column, the flow, and the node rows lose their demand.
// Without an operating probability a pipe's flow is the plain sum of the demands below it: 1.5 +
// 2.25 + 3 = 6.75 l/s in pipe 1.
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
    ExpectTable(i.tables.nodes, {{115.5, 95.5, 1}, {110, 90, 1}, {112, 92, 1}, {108.25, 88.25, 0}},
                "nodes");
    EXPECT_EQ(i.description, "probabilistic branch");
}

// The smallest valid network, which the refusal cases edit. It states its own required pressure,
// so it imports with default options. It ends inside [OPTIONS], so whatever a case appends has to
// begin with a section heading.
const char kTree[] = "[JUNCTIONS]\n 2 10 1\n 3 10 1\n[RESERVOIRS]\n 1 50\n[PIPES]\n a 1 2 100 100 "
                     "0.1\n b 2 3 100 100 0.1\n[OPTIONS]\n UNITS LPS\n REQUIRED PRESSURE 10\n";

// The control for the refusals: since the unedited tree imports, a refused variant is refused for
// its edit. The required head is 10 m of ground plus 10 m of pressure.
TEST(ImportTest, TheSmallTreeOfTheRefusalCasesImports) {
    TempFolder folder;
    WriteBytes(folder / "tree.inp", kTree);
    const Imported i = Import(folder, folder / "tree.inp", {});
    ASSERT_TRUE(i.ok) << i.error;
    ExpectTable(i.tables.pipes, {{1, 2, 100}, {2, 3, 100}}, "pipes");
    ExpectTable(i.tables.nodes, {{1, 20, 10, 1}, {1, 20, 10, 1}}, "nodes");
}

// One input that must be refused. The same type serves network files, catalogues and demand files;
// message is searched for anywhere in the error, so a case can pin just the part that matters to
// it.
struct Refusal {
    const char* name;
    std::string text;    // the whole file
    const char* message; // a part of the reason
};

// A line of pipes from reservoir 1 through junctions 2 to pipes + 1, pipe pN joining node N - 1 to
// node N. Chain(2) has junctions 2 and 3 and the pipes p2 (1 to 2) and p3 (2 to 3). It gives a
// tree of a chosen size at and just beyond the limit.
std::string Chain(int pipes) {
    std::string text = "[RESERVOIRS]\n 1 50\n[JUNCTIONS]\n";
    for (int n = 2; n <= pipes + 1; ++n)
        text += FormatC(" %d 10 0.01\n", n);
    text += "[PIPES]\n";
    for (int n = 2; n <= pipes + 1; ++n)
        text += FormatC(" p%d %d %d 10 100 0.1\n", n, n - 1, n);
    return text + "[OPTIONS]\n UNITS LPS\n REQUIRED PRESSURE 10\n";
}

// The small tree with line added directly under the section's heading, ahead of the rows already
// there. That order shows in messages: R2 put into [RESERVOIRS] is read before reservoir 1, so "1"
// is reported as the second source.
std::string With(const std::string& section, const std::string& line) {
    std::string text = kTree;
    const size_t at = text.find(section);
    // A section the tree lacks, such as [PUMPS], is opened at the end of the file.
    if (at == std::string::npos)
        return text + section + "\n" + line + "\n";
    text.insert(text.find('\n', at) + 1, line + "\n");
    return text;
}

// Replaces the first occurrence of part, which must be in the tree. If the tree is changed and
// part is no longer found, std::string::replace throws std::out_of_range, so the case cannot pass
// on by testing the unedited tree.
std::string Replaced(const std::string& part, const std::string& by) {
    std::string text = kTree;
    text.replace(text.find(part), part.size(), by);
    return text;
}

std::string Without(const std::string& part) {
    return Replaced(part, "");
}

// 1500 pipes is the most a study holds; Chain(1501) is refused in the next test. The highest node
// number is then 1501, one above the pipe count, which is where a table or loop sized by pipes
// would lose the last node.
TEST(ImportTest, AFullSizeTreeKeepsEveryNode) {
    TempFolder folder;
    WriteBytes(folder / "chain.inp", Chain(1500));
    const Imported i = Import(folder, folder / "chain.inp", {});
    ASSERT_TRUE(i.ok) << i.error;
    ASSERT_EQ(i.tables.pipes.size(), 1500u);
    // 1501 nodes less the source, which has no row.
    ASSERT_EQ(i.tables.nodes.size(), 1500u);
    // The last node of the list has its own row, not zeros or a neighbour's data.
    EXPECT_DOUBLE_EQ(i.tables.nodes.back()[0], 0.01);
    EXPECT_DOUBLE_EQ(i.tables.nodes.back()[1], 20);
    EXPECT_DOUBLE_EQ(i.tables.nodes.back()[2], 10);
}

// Cases with a new pipe to node 4 also append a second [JUNCTIONS] section that defines it, so the
// refusal is for the closed pipe, check valve or short length and not for an unknown node.
// Sections may thus appear more than once and in any order.
TEST(ImportTest, RefusesWhatAStudyCannotHoldAndDamagedFiles) {
    const std::vector<Refusal> cases = {
        {"loop", With("[PIPES]", " c 1 3 50 100 0.1"), "closes a loop"},
        {"parallel pipes", With("[PIPES]", " c 2 1 50 100 0.1"), "closes a loop"},
        {"two reservoirs", With("[RESERVOIRS]", " R2 60"),
         "a second source, a reservoir (\"1\") after a reservoir (\"R2\")"},
        {"no reservoir", Without(" 1 50\n"), "no reservoir"},
        {"a tank besides the reservoir", With("[TANKS]", " T1 10 5 0 10 20 0"),
         "a second source, a tank"},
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
        {"vertex of no link", With("[VERTICES]", " z 1 2"), "\"z\", which is not a link"},
        {"vertex without Y", With("[VERTICES]", " a 1"), "too few fields for [VERTICES]"},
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
        // Default options give no minimum pressure. The case that cuts REQUIRED PRESSURE from the
        // tree relies on this: with neither source of a pressure, the error has to point to
        // --min-pressure.
        const Imported i = Import(folder, folder / "bad.inp", {});
        EXPECT_FALSE(i.ok);
        EXPECT_NE(i.error.find(c.message), std::string::npos) << i.error;
    }
    TempFolder folder;
    // A file that cannot be opened must give the system's reason in the error, and Import checks
    // here too that no study was written.
    const Imported missing = Import(folder, folder / "missing.inp", {});
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;
}

// ImportStudy builds its study while another one may be open, and both use the shared table
// buffers. The buffers must therefore hold the open study's rows again afterwards, whether the
// import succeeds or is refused.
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
    // The loop is refused after an import that succeeded, so the one comparison below covers both
    // ways out of ImportStudy.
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
        // The first row has blanks after its commas and ends in CR LF, the second has neither:
        // both forms are accepted in one file. The rows stay in file order, 110.2 before 90, and
        // are not sorted by diameter.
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
    // One row more than the 20 allowed. The diameters run from 100 to 300 mm in steps of 10 and
    // the costs from 10 to 30 in steps of 1, well clear of the 5 mm and 0.02 spacing rules, so the
    // count is what gets refused.
    std::string many = header;
    for (int d = 0; d < 21; ++d)
        many += FormatC("%d,%d,0,2,0.01\n", 100 + 10 * d, 10 + d);
    // The near misses sit just inside the refused side of each rule: 100 and 104 mm are 4 mm
    // apart, costs 10 and 10.01 differ by 0.01, and a maximum velocity equal to the minimum is
    // refused as well.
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
        // The network is the valid small tree in each case, so a refusal can come from the
        // catalogue alone.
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

namespace qx::test {
namespace {

// A network fed by a single tank imports like one fed by a reservoir: the tank becomes node 1, is
// reported as renumbered and gets no row in the node table. The refusals then show that it counts
// as a source, so a second source of either kind is one too many.
TEST(ImportTest, ATankFeedsTheStudyAsAReservoirDoes) {
    TempFolder folder;
    ImportOptions options;
    options.minPressure = 20;
    const Imported i = Import(folder, DataFile("tank-source.inp"), options);
    ASSERT_TRUE(i.ok) << i.error;
    ExpectTable(i.tables.pipes, {{1, 2, 300}, {2, 3, 150}, {2, 4, 200}}, "pipes");
    ExpectTable(i.tables.nodes, {{4, 115, 95, 1}, {2.5, 112, 92, 1}, {3, 110, 90, 1}}, "nodes");
    ASSERT_EQ(i.report.renumbered.size(), 1u);
    EXPECT_EQ(i.report.renumbered[0].id, "T1");
    EXPECT_EQ(i.report.renumbered[0].node, 1);
    EXPECT_EQ(i.report.coordinates.at(1), std::make_pair(0.0, 0.0));

    const std::string tank = ReadBytes(DataFile("tank-source.inp"));
    // Like With, but on the tank network, and the section has to exist in it. The line goes ahead
    // of the rows already in the section.
    auto with = [&](const std::string& section, const std::string& line) {
        std::string text = tank;
        text.insert(text.find('\n', text.find(section)) + 1, line + "\n");
        return text;
    };
    const std::vector<Refusal> cases = {
        {"a reservoir besides the tank", with("[TANKS]", "[RESERVOIRS]\n R 140\n[TANKS]"),
         "a second source, a tank (\"T1\") after a reservoir (\"R\")"},
        {"two tanks", with("[TANKS]", " T2 125 3 0.5 5 12 0"),
         "line 15: a second source, a tank (\"T1\") after a tank (\"T2\")"},
        {"a tank without its elevation", with("[TANKS]", " T2"), "too few fields for [TANKS]"},
        {"a tank's elevation not a number", with("[TANKS]", " T2 high 3 0.5 5 12 0"),
         "the elevation \"high\" is not a number"},
        {"no source at all", Replaced(" 1 50\n", ""), "no reservoir or tank"},
        {"a pressure-reducing valve", With("[VALVES]", " V1 2 3 100 PRV 30 0"),
         "\"V1\" is a valve: a study holds pipes only (a pressure-reducing valve breaks the "
         "grade line"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "bad.inp", c.text);
        // The folder still holds the study of the accepted import above; Import removes it first,
        // so its check that a refusal writes no study is valid for each case.
        const Imported bad = Import(folder, folder / "bad.inp", options);
        EXPECT_FALSE(bad.ok);
        EXPECT_NE(bad.error.find(c.message), std::string::npos) << bad.error;
    }
}

// A network whose demands are all absent or zero is refused, and the error has to name both ways
// out: a demand file with its header, or a default demand. The cases then take each way, and both
// together.
TEST(ImportTest, ANetworkThatDrawsNoWaterNeedsItsDemandsGiven) {
    TempFolder folder;
    ImportOptions options;
    options.minPressure = 20;
    const Imported none = Import(folder, DataFile("no-demands.inp"), options);
    EXPECT_FALSE(none.ok);
    for (const char* part :
         {"draw no water in all", "--demands FILE", "node_id,demand_l_s", "--default-demand Q"})
        EXPECT_NE(none.error.find(part), std::string::npos) << none.error;

    struct Case {
        const char* name;
        std::string demands; // the demand file, or none
        std::optional<double> fallback;
        exchange::DefaultDemandAt at;
        std::vector<double> expected; // by node number 2 (A), 3 (H1), 4 (H2), 5 (H3)
    };
    // Pipes A - H1, A - H2, H2 - H3: H1 and H3 are the branch ends.
    using At = exchange::DefaultDemandAt;
    // A default of 2 at the ends reaches H1 and H3, giving 0, 2, 0, 2. With the file as well, H1
    // and H3 keep its 12.5 and 7.25, and the default at every junction fills in A and H2 with 2.
    const std::vector<Case> cases = {
        {"a demand file", DataFile("no-demands.csv"), {}, At::Ends, {0, 12.5, 0, 7.25}},
        {"a default demand at the branch ends", "", 2, At::Ends, {0, 2, 0, 2}},
        {"a default demand at every junction", "", 2, At::All, {2, 2, 2, 2}},
        {"both: the default for the junctions the file leaves out",
         DataFile("no-demands.csv"),
         2,
         At::All,
         {2, 12.5, 2, 7.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that a demand file or default set by one case does not
        // carry over to the next.
        ImportOptions given = options;
        given.demandsPath = c.demands;
        given.defaultDemand = c.fallback;
        given.defaultDemandAt = c.at;
        const Imported i = Import(folder, DataFile("no-demands.inp"), given);
        ASSERT_TRUE(i.ok) << i.error;
        ExpectTable(i.tables.pipes, {{1, 2, 400}, {2, 3, 120}, {2, 4, 150}, {4, 5, 90}}, "pipes");
        // Every junction that draws water is a constraint.
        auto flag = [](double demand) { return demand > 0 ? 1.0 : 0.0; };
        ExpectTable(i.tables.nodes,
                    {{c.expected[0], 120, 100, flag(c.expected[0])},
                     {c.expected[1], 119, 99, flag(c.expected[1])},
                     {c.expected[2], 118, 98, flag(c.expected[2])},
                     {c.expected[3], 117, 97, flag(c.expected[3])}},
                    "nodes");
    }

    // The demand file's demands replace the file's, a junction it names with 0 included;
    // the default goes to the junctions without a demand of their own only: at the branch
    // end 4, which has one, to none; at every junction, to 10.
    WriteBytes(folder / "over.csv", "node_id , demand_l_s\r\n2,9\r\nJ7,0\r\n");
    ImportOptions over = options;
    over.demandsPath = folder / "over.csv";
    over.defaultDemand = 0.5;
    // The demand paired with each setting is the one expected at node 10, an inner junction
    // without a demand: 0 with the default at the ends, 0.5 with it everywhere.
    for (const auto& [at, demand] : {std::pair{At::Ends, 0.0}, std::pair{At::All, 0.5}}) {
        over.defaultDemandAt = at;
        const Imported i = Import(folder, DataFile("si-lps.inp"), over);
        ASSERT_TRUE(i.ok) << i.error;
        // Node 3 (J7) is a branch end and the demand file gives it 0. Its row stays 0 in both
        // rounds, so a demand given as 0 counts as given and does not attract the default of 0.5.
        ExpectTable(i.tables.nodes,
                    {{9, 115.5, 95.5, 1},
                     {0, 110, 90, 0},
                     {3, 112, 92, 1},
                     {demand, 108.25, 88.25, demand > 0 ? 1.0 : 0.0}},
                    "nodes");
    }
}

TEST(ImportTest, ADemandFileIsCheckedLineByLine) {
    TempFolder folder;
    const std::string header = "node_id,demand_l_s\n";
    const std::vector<Refusal> cases = {
        {"an unknown ID", ReadBytes(DataFile("unknown-ids.csv")),
         "demands.csv line 4: \"H9\" is no junction of the network"},
        {"the source", header + "R,2\n", "line 2: \"R\" is the network's source"},
        {"an ID twice", header + "H1,2\nH2,1\nH1,3\n",
         "line 4: \"H1\" has its demand on line 2 already"},
        {"not a number", header + "H1,2,5\n", "line 2: a line holds a node ID and its demand"},
        {"a demand not a number", header + "H1,two\n",
         "the demand \"two\" of \"H1\" is not a number"},
        {"a negative demand", header + "H1,-2\n", "the demand -2 l/s of \"H1\" is not from 0"},
        {"no ID", header + ",2\n", "line 2: a line holds a node ID"},
        {"another header", "id,q\nH1,2\n", "line 1: the first line must be node_id,demand_l_s"},
        {"an empty file", "", "demands.csv: empty; the first line must be node_id,demand_l_s"},
    };
    ImportOptions options;
    options.minPressure = 20;
    options.demandsPath = folder / "demands.csv";
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "demands.csv", c.text);
        const Imported i = Import(folder, DataFile("no-demands.inp"), options);
        EXPECT_FALSE(i.ok);
        EXPECT_NE(i.error.find(c.message), std::string::npos) << i.error;
    }
    // A demand file that is named but absent refuses the import; it is not treated as if no file
    // had been given.
    options.demandsPath = folder / "missing.csv";
    const Imported missing = Import(folder, DataFile("no-demands.inp"), options);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("missing.csv: No such file"), std::string::npos) << missing.error;
}

// Clement's first formula worked by hand over the hydrants of clement.inp: B 5, C 10, D 15
// and E 20 l/s. Below pipe P1 are all four: sum d = 50, sum d^2 = 25 + 100 + 225 + 400 = 750;
// below P2 are B, D and E: sum d = 40, sum d^2 = 650. P3, P4 and P5 feed one hydrant each.
TEST(ImportTest, ClementFlowsAreTheHandCalculation) {
    // An empty p or u leaves the option unset, which differs from setting it to 0: without p the
    // flows are plain sums, and p without u uses 1.645.
    struct Case {
        const char* name;
        std::optional<double> p, u;
        std::vector<double> flows; // P1 to P5, l/s
    };
    const std::vector<Case> cases = {
        {"without P: the sums of the demands below", {}, {}, {50, 40, 10, 15, 20}},
        // 0.4 x 50 + 1.645 sqrt(0.4 x 0.6 x 750); one hydrant alone: at most its discharge.
        {"P 0.4, U 1.645 by default",
         0.4,
         {},
         {20 + 1.645 * std::sqrt(180.0), 16 + 1.645 * std::sqrt(156.0), 10, 15, 20}},
        // One hydrant: 0.4 x 15 + 1 x sqrt(0.24 x 225) = 13.35, below its 15 l/s: 15 at least.
        {"P 0.4, U 1", 0.4, 1.0, {20 + std::sqrt(180.0), 16 + std::sqrt(156.0), 10, 15, 20}},
        // 0.1 x 50 + 1.645 sqrt(0.09 x 750) = 18.5 is below the largest hydrant below: 20.
        {"P 0.1: never below the largest hydrant", 0.1, {}, {20, 20, 10, 15, 20}},
        {"P 1: every hydrant open", 1.0, {}, {50, 40, 10, 15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ImportOptions options;
        options.probabilistic = true;
        options.operatingProbability = c.p;
        options.quality = c.u;
        const Imported i = Import(folder, DataFile("clement.inp"), options);
        ASSERT_TRUE(i.ok) << i.error;
        // For P 0.4 and the default U, pipe P1 carries 20 + 1.645 x 13.416 = 42.07 l/s and P2
        // carries 16 + 1.645 x 12.490 = 36.55 l/s. At P 0.1 the formula gives P2 about 16.58 l/s,
        // so it too is raised to its largest hydrant, 20. At P 1 the root is zero and the sums
        // return.
        ExpectTable(i.tables.pipes,
                    {{1, 2, 500, c.flows[0]},
                     {2, 3, 300, c.flows[1]},
                     {2, 4, 200, c.flows[2]},
                     {3, 5, 150, c.flows[3]},
                     {3, 6, 250, c.flows[4]}},
                    "pipes");
    }
    // The formula called directly with P, U, the sum of the discharges, the sum of their squares
    // and the largest discharge. It repeats pipe P1 of the P 0.4 case, with the result written out
    // as a number instead of recomputed by the same expression.
    EXPECT_NEAR(exchange::ClementFlow(0.4, 1.645, 50, 750, 20), 42.0699909, 1e-7);
}

// The network is the one that imports in the test before, so these refusals come from the options.
// P has to be above 0 and at most 1, U from 0 to 10; P needs the probabilistic mode and U needs P.
TEST(ImportTest, TheProbabilisticOptionsAreChecked) {
    struct Case {
        const char* name;
        bool probabilistic;
        std::optional<double> p, u;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"P without the probabilistic mode", false, 0.5, {}, "needs the probabilistic flow mode"},
        {"P 0", true, 0.0, {}, "--operating-probability: 0 is not above 0 and at most 1"},
        {"P above 1", true, 1.5, {}, "1.5 is not above 0"},
        {"U without P", true, {}, 1.0, "--quality is the quality of operation"},
        {"U negative", true, 0.5, -1.0, "--quality: -1 is not from 0 to 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ImportOptions options;
        options.probabilistic = c.probabilistic;
        options.operatingProbability = c.p;
        options.quality = c.u;
        const Imported i = Import(folder, DataFile("clement.inp"), options);
        EXPECT_FALSE(i.ok);
        EXPECT_NE(i.error.find(c.message), std::string::npos) << i.error;
    }
    // A hydrant's discharge cannot be negative.
    TempFolder folder;
    std::string text = ReadBytes(DataFile("clement.inp"));
    // The 8 is the length of the searched text, a blank, E, a tab, 96, a tab and 20. Hydrant E
    // then has -2 l/s in place of 20.
    text.replace(text.find(" E\t96\t20"), 8, " E\t96\t-2");
    WriteBytes(folder / "inflow.inp", text);
    ImportOptions options;
    options.probabilistic = true;
    options.operatingProbability = 0.5;
    const Imported i = Import(folder, folder / "inflow.inp", options);
    EXPECT_FALSE(i.ok);
    EXPECT_NE(i.error.find("\"E\" has a negative demand: a hydrant's discharge"), std::string::npos)
        << i.error;
}

// With no encoding asked for, a file that is not valid UTF-8 is read as windows-1253 and the
// report says so in a note. Title and node IDs must come out as proper Greek. The file brings its
// own required pressure, since the options give none.
TEST(ImportTest, AFileFromAGreekWindowsSystemIsReadInItsCodePage) {
    TempFolder folder;
    const Imported i = Import(folder, DataFile("greek-1253.inp"), {});
    ASSERT_TRUE(i.ok) << i.error;
    EXPECT_EQ(i.description, "Αρδευτικό δίκτυο Λάκκας");
    // None of the file's node IDs is a number, so all three nodes, the source included, get new
    // numbers.
    ASSERT_EQ(i.report.renumbered.size(), 3u);
    EXPECT_EQ(i.report.renumbered[0].id, "Δεξαμενή");
    EXPECT_EQ(i.report.renumbered[1].id, "Κόμβος1");
    EXPECT_EQ(i.report.renumbered[2].id, "Κόμβος2");
    ASSERT_EQ(i.report.notes.size(), 1u);
    EXPECT_NE(i.report.notes[0].find("read in the Greek Windows code page (windows-1253)"),
              std::string::npos);
    ExpectTable(i.tables.nodes, {{3, 120, 95, 1}, {4, 119, 94, 1}}, "nodes");

    // Forced: UTF-8 refuses the bytes with their line; the code page reads a UTF-8 file as
    // its bytes.
    ImportOptions utf8;
    utf8.encoding = exchange::InpEncoding::Utf8;
    const Imported refused = Import(folder, DataFile("greek-1253.inp"), utf8);
    EXPECT_FALSE(refused.ok);
    // In windows-1253 the byte 0xC1 is a capital alpha, while in UTF-8 it cannot occur at all, so
    // the first such letter stops the strict reading at once.
    EXPECT_NE(refused.error.find("line 3: the byte 0xC1 is not UTF-8"), std::string::npos)
        << refused.error;
    ImportOptions greek;
    greek.encoding = exchange::InpEncoding::Windows1253;
    greek.minPressure = 20;
    const Imported forced = Import(folder, DataFile("si-lps.inp"), greek);
    // A single-byte code page reads each two-byte Greek letter as two characters, so the import
    // succeeds but the title comes out garbled. A forced code page is obeyed even where the file
    // is plainly UTF-8, and the note tells that it was asked for.
    ASSERT_TRUE(forced.ok) << forced.error;
    EXPECT_NE(forced.description, "Κλάδος Α: test branch");
    ASSERT_EQ(forced.report.notes.size(), 1u);
    EXPECT_NE(forced.report.notes[0].find("as asked"), std::string::npos);
    // A UTF-8 file is read as UTF-8 without a word.
    ImportOptions detect;
    // The encoding stays at its default, so this is the detecting path again, now on a valid UTF-8
    // file: the right title and no note.
    detect.minPressure = 20;
    const Imported plain = Import(folder, DataFile("si-lps.inp"), detect);
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(plain.description, "Κλάδος Α: test branch");
    EXPECT_TRUE(plain.report.notes.empty());
}

} // namespace
} // namespace qx::test
