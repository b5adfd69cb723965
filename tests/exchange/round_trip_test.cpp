// A sized study exported and imported again gives the same tables; what an export writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/exchange/exchange_fixture.h"

namespace qx::test {
namespace {

// Allows each cell an error of 1e-7 of the original value, but at least 1e-7: 250 may be off by
// 2.5e-5, 0.01 by 1e-7. A different row count ends only this function, and the calling test goes
// on. The rows of back must be as wide as the original's.
void ExpectSameTable(const Table& back, const Table& original, const char* what) {
    ASSERT_EQ(back.size(), original.size()) << what;
    for (size_t r = 0; r < original.size(); ++r)
        for (size_t c = 0; c < original[r].size(); ++c)
            EXPECT_NEAR(back[r][c], original[r][c], 1e-7 * std::max(1.0, std::fabs(original[r][c])))
                << what << " row " << r + 1 << " column " << c + 1;
}

// Writes the study's diameter table in the form the import reads as a catalogue. Diameter and
// roughness are held in metres and go out in millimetres, so 0.0664 becomes 66.4. Ten significant
// digits stay well inside the tolerance of ExpectSameTable.
std::string CatalogueCsv(const CQxDoc& doc) {
    std::string csv = "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm\n";
    for (const tagDiam& d : doc.m_diameters)
        csv += FormatC("%.10g,%.10g,%.10g,%.10g,%.10g\n", d.diameter * 1000, d.cost, d.minVelocity,
                       d.maxVelocity, d.roughness * 1000);
    return csv;
}

TEST(RoundTripTest, ExportedAndImportedAgainGivesTheSameTables) {
    for (const bool probabilistic : {false, true}) {
        SCOPED_TRACE(probabilistic ? "probabilistic" : "cumulative");
        TempFolder folder;
        const std::string study = folder / "net.qx";
        SizedStudy s(Generated(120, probabilistic ? 11 : 12, probabilistic), study, 3);
        ASSERT_TRUE(s.sized);
        // The study came from a file with coordinates for most of its nodes.
        exchange::Coordinates xy;
        // The step depends on i: the loop visits 0, 1, 3, 4, 6, 7 and leaves out every third node.
        // The values are multiples of a quarter, which a double holds exactly, so they can be
        // compared for equality after the import.
        for (size_t i = 0; i < s.doc.m_nodeList.size(); i += 1 + i % 3)
            xy[s.doc.m_nodeList[i]] = {1000.5 + 7 * static_cast<double>(i),
                                       20.25 * static_cast<double>(i)};
        // and the inner points of some pipes, split by the design or not.
        exchange::PipeVertices vertices;
        for (int k = 1; k <= static_cast<int>(s.doc.m_tubes.size()); k += 1 + k % 4)
            for (int v = 0; v <= k % 3; ++v)
                vertices[k].push_back({500.5 + k + 0.25 * v, -3.75 * k - v});
        std::string error;
        // This has to come before the export, which is given only the document and finds the
        // coordinates in the file beside the study.
        ASSERT_TRUE(exchange::WriteCoordinates(study, xy, vertices, {},
                                               exchange::CoordinateUnits::Metres, error))
            << error;
        // Taken before the second study is opened, since CurrentTables is told the flow mode but
        // not which study to read.
        const StudyTables original = CurrentTables(probabilistic);
        const std::string description = s.doc.m_strDescription;
        const double viscosity = s.doc.m_dViscosity;
        ASSERT_TRUE(exchange::ExportDesign(s.doc, folder / "net.inp", error)) << error;
        WriteBytes(folder / "catalogue.csv", CatalogueCsv(s.doc));

        exchange::ImportOptions options;
        options.probabilistic = probabilistic;
        options.cataloguePath = folder / "catalogue.csv";
        exchange::ImportReport report;
        ASSERT_TRUE(
            exchange::ImportStudy(folder / "net.inp", options, folder / "back.qx", report, error))
            << error;
        EXPECT_TRUE(report.renumbered.empty()); // the reservoir is "1", the junctions their numbers
        // Equality also shows that the junctions added where a pipe changes diameter are not taken
        // over. The import has to join the two segments into one pipe again, or the tables below
        // would have extra rows.
        EXPECT_EQ(report.coordinates, xy);
        EXPECT_EQ(report.vertices, vertices);
        TestStudy back;
        ASSERT_TRUE(back.Open(folder / "back.qx"));
        const StudyTables again = CurrentTables(probabilistic);
        ExpectSameTable(again.diameters, original.diameters, "diameters");
        ExpectSameTable(again.pipes, original.pipes, "pipes");
        ExpectSameTable(again.nodes, original.nodes, "nodes");
        EXPECT_EQ(back.doc.m_strDescription, description);
        EXPECT_NEAR(back.doc.m_dViscosity, viscosity, 1e-12);
        EXPECT_EQ(back.doc.m_nFlowMode, s.doc.m_nFlowMode);
    }
}

// The segments of the design in the file: per pipe, the lengths by diameter.
TEST(RoundTripTest, TheFileHoldsEachPipesSegmentsAndTheTankAtTheElevation) {
    TempFolder folder;
    SizedStudy s(Generated(60, 21, false), folder / "net.qx", 4);
    ASSERT_TRUE(s.sized);
    std::string error;
    ASSERT_TRUE(exchange::ExportDesign(s.doc, folder / "net.inp", error)) << error;
    const std::string text = ReadBytes(folder / "net.inp");
    EXPECT_NE(
        text.find(FormatC("[RESERVOIRS]\n;ID              Head\n 1               %.12g\n", s.z)),
        std::string::npos);
    EXPECT_NE(text.find(" HEADLOSS        D-W\n"), std::string::npos);
    EXPECT_EQ(text.find("[COORDINATES]"), std::string::npos); // no coordinates file
    // Every pipe's segments add up to its length; a pipe of two diameters has a split point.
    const size_t from = text.find("[PIPES]"), to = text.find("[OPTIONS]");
    ASSERT_LT(from, to);
    const std::string pipes = text.substr(from, to - from);
    size_t splits = 0;
    for (size_t k = 0; k < s.doc.m_tubes.size(); ++k) {
        double total = 0;
        int parts = 0;
        // Pipe 7 is written as 7, or as 7a and 7b when it has two diameters. The blanks around the
        // ID in the search keep 7 from matching 17 or 7a.
        for (const std::string& id :
             {std::to_string(k + 1), FormatC("%zua", k + 1), FormatC("%zub", k + 1)}) {
            const size_t at = pipes.find("\n " + id + " ");
            if (at == std::string::npos)
                continue;
            char from[32], to[32];
            double length = 0;
            // at is the line break before the ID. The offset skips the break, the blank and the
            // ID, so reading starts at the two end nodes.
            ASSERT_EQ(std::sscanf(pipes.c_str() + at + 1 + id.size() + 1, "%31s %31s %lf", from, to,
                                  &length),
                      3);
            total += length;
            ++parts;
        }
        EXPECT_TRUE(parts == 1 || parts == 2) << "pipe " << k + 1;
        EXPECT_NEAR(total, s.doc.m_tubes[k].length, 1e-9) << "pipe " << k + 1;
        splits += parts == 2 && text.find(FormatC("\n QxSplit%zu ", k + 1)) != std::string::npos;
    }
    EXPECT_GT(splits, 0u); // the sizing split some pipes
}

// Each pipe bends once: along x from its first node, then along y to its second. A junction
// where the design changes diameter lies on that course at its share of the pipe's length,
// and the bend goes with the segment that holds it.
TEST(RoundTripTest, SplitJunctionsLieOnThePipesCourse) {
    TempFolder folder;
    const std::string study = folder / "net.qx";
    SizedStudy s(Generated(60, 21, false), study, 4);
    ASSERT_TRUE(s.sized);
    exchange::Coordinates xy;
    // Each node gets its own x, so every pipe has a horizontal leg. Node 10 lies at (100, 9),
    // since 100 % 97 is 3, and node 11 at (110, 72).
    for (int32_t n : s.doc.m_nodeList)
        xy[n] = {10.0 * n, 3.0 * (n * n % 97)};
    exchange::PipeVertices vertices;
    // The bend takes x from the second node and y from the first. Tubes are indexed from 0, but
    // pipe numbers start at 1.
    for (size_t k = 0; k < s.doc.m_tubes.size(); ++k)
        vertices[static_cast<int>(k) + 1] = {
            {xy[s.doc.m_tubes[k].secondNode].first, xy[s.doc.m_tubes[k].firstNode].second}};
    std::string error;
    ASSERT_TRUE(exchange::WriteCoordinates(study, xy, vertices, {},
                                           exchange::CoordinateUnits::Metres, error))
        << error;
    ASSERT_TRUE(exchange::ExportDesign(s.doc, folder / "net.inp", error)) << error;
    const std::string text = ReadBytes(folder / "net.inp");
    // Each text runs from its section to the end of the file, so a search in points finds the
    // coordinates line of a split junction, not its line in an earlier section.
    const std::string pipes = text.substr(text.find("[PIPES]"));
    const std::string points = text.substr(text.find("[COORDINATES]"));
    const std::string bends = text.substr(text.find("[VERTICES]"));
    int splits = 0;
    for (size_t k = 0; k < s.doc.m_tubes.size(); ++k) {
        const size_t at = points.find(FormatC("\n QxSplit%zu ", k + 1));
        if (at == std::string::npos) {
            EXPECT_NE(bends.find(FormatC("\n %zu ", k + 1)), std::string::npos) << k + 1;
            continue;
        }
        ++splits;
        double x = 0, y = 0, first = 0;
        ASSERT_EQ(std::sscanf(points.c_str() + at + 1, "%*s %lf %lf", &x, &y), 2);
        const size_t segment = pipes.find(FormatC("\n %zua ", k + 1));
        ASSERT_NE(segment, std::string::npos);
        ASSERT_EQ(std::sscanf(pipes.c_str() + segment + 1, "%*s %*s %*s %lf", &first), 1);
        const tagTube& t = s.doc.m_tubes[k];
        const auto [x1, y1] = xy[t.firstNode];
        const auto [x2, y2] = xy[t.secondNode];
        const double legX = std::fabs(x2 - x1), legY = std::fabs(y2 - y1);
        // The share applies to the drawn course, which need not be as long as the pipe. From (100,
        // 9) to (110, 72) the course is 10 + 63 = 73. If 50 of 200 m belong to the first segment,
        // along is 18.25: past the bend, so the junction is at (110, 17.25) and segment a holds
        // the bend. With 20 of 200 m, along is 7.3, the junction is at (107.3, 9) and b holds it.
        const double along = first / t.length * (legX + legY);
        const double ex = along <= legX ? x1 + std::copysign(along, x2 - x1) : x2;
        const double ey = along <= legX ? y1 : y1 + std::copysign(along - legX, y2 - y1);
        EXPECT_NEAR(x, ex, 1e-9 * (1 + std::fabs(ex))) << "pipe " << k + 1;
        EXPECT_NEAR(y, ey, 1e-9 * (1 + std::fabs(ey))) << "pipe " << k + 1;
        const char part = legX <= along ? 'a' : 'b';
        EXPECT_NE(bends.find(FormatC("\n %zu%c ", k + 1, part)), std::string::npos)
            << "pipe " << k + 1;
    }
    EXPECT_GT(splits, 0);
}

// The design keeps the elevation it was sized at until something replaces it: a data change,
// a characteristic or a failed run. A new check of the same data keeps it, with the result
// text that reports it.
TEST(RoundTripTest, TheDesignKeepsItsElevationUntilItIsReplaced) {
    for (const bool probabilistic : {false, true}) {
        SCOPED_TRACE(probabilistic ? "probabilistic" : "cumulative");
        TempFolder folder;
        SizedStudy s(Generated(50, 31, probabilistic), folder / "net.qx", 2.5);
        ASSERT_TRUE(s.sized);
        ASSERT_TRUE(s.doc.CurrentDesign());
        EXPECT_EQ(s.doc.CurrentDesign()->elevation, s.z);
        std::string error;
        ASSERT_TRUE(exchange::ExportDesign(s.doc, folder / "net.inp", error)) << error;
        EXPECT_NE(ReadBytes(folder / "net.inp")
                      .find(FormatC("[RESERVOIRS]\n;ID              Head\n 1               %.12g\n",
                                    s.z)),
                  std::string::npos);

        // The runs below use s.run through this pointer, which is cleared at the end of the loop
        // body, before s is destroyed.
        s.doc.m_pProcessDlg = &s.run;
        s.doc.CheckNetwork(false);
        ASSERT_TRUE(s.doc.CurrentDesign());
        EXPECT_EQ(s.doc.CurrentDesign()->elevation, s.z);
        // A characteristic drops the design even though it succeeds and uses the very elevation
        // the design was sized at.
        ASSERT_EQ(s.doc.RunCharacteristic(s.z), 1);
        EXPECT_FALSE(s.doc.CurrentDesign());
        ASSERT_EQ(s.doc.RunSizing(s.z + 1), 1);
        ASSERT_TRUE(s.doc.CurrentDesign());
        EXPECT_EQ(s.doc.CurrentDesign()->elevation, s.z + 1);
        // The design records the change count it was made at. A node change raises the document's
        // count, so the design is no longer current, and export refuses without creating a file.
        const uint64_t changes = s.doc.ChangeCount();
        EXPECT_EQ(s.doc.CurrentDesign()->changeCount, changes);
        s.doc.OnNodesChanged();
        EXPECT_GT(s.doc.ChangeCount(), changes);
        EXPECT_FALSE(s.doc.CurrentDesign());
        EXPECT_FALSE(exchange::ExportDesign(s.doc, folder / "again.inp", error));
        EXPECT_NE(error.find("check and size it first"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(folder / "again.inp"));
        s.doc.m_pProcessDlg = nullptr;
    }
    TestStudy empty;
    EXPECT_FALSE(empty.doc.CurrentDesign());
}

TEST(RoundTripTest, CoordinatesFilesBesideStudies) {
    TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // An empty study path with the extension added would give the relative name .XY, so such a
    // file is planted in the working folder to show that it is not read. The working folder
    // belongs to the whole process and is put back afterwards.
    std::filesystem::current_path(folder.path);
    // A study never saved has no file beside it, whatever lies in the working folder.
    WriteBytes(".XY", "# Qx node coordinates: node X Y\n2 1 1\n");
    exchange::Coordinates xy;
    std::string error;
    EXPECT_TRUE(exchange::ReadCoordinates("", xy, error));
    EXPECT_TRUE(xy.empty());
    std::filesystem::current_path(before);
    struct Case {
        const char* study;
        const char* coordinates;
    };
    // Only the last extension is replaced, and a dot in a folder name does not start one.
    for (const Case& c : {Case{"net.qx", "net.XY"}, Case{"net", "net.XY"},
                          Case{"a.b/net", "a.b/net.XY"}, Case{"net.v2.qx", "net.v2.XY"}})
        EXPECT_EQ(exchange::CoordinatesPath(c.study), c.coordinates);
    // Files written before pipes had inner points read as they did.
    WriteBytes(folder / "old.XY", "# Qx node coordinates: node X Y\n1 0 0\n2 1.5 -2\r\n");
    exchange::PipeVertices vertices;
    EXPECT_TRUE(exchange::ReadCoordinates(folder / "old.qx", xy, error)) << error;
    EXPECT_EQ(xy, (exchange::Coordinates{{1, {0, 0}}, {2, {1.5, -2}}}));
    EXPECT_TRUE(exchange::ReadPipeVertices(folder / "old.qx", vertices, error)) << error;
    EXPECT_TRUE(vertices.empty());
    // A missing file is not an error: the study simply has no inner points.
    EXPECT_TRUE(exchange::ReadPipeVertices(folder / "none.qx", vertices, error)) << error;
    EXPECT_TRUE(vertices.empty());
    // In order: a word for a number, a missing Y, a pipe number too low and one too high, a value
    // too many, a node number too high, and a number that overflows a double.
    for (const char* bad : {"2 1 one\n", "2 1\n", "v 0 1 2\n", "v 1501 1 2\n", "v 3 1 2 4\n",
                            "10000 1 2\n", "2 1 1e999\n"}) {
        SCOPED_TRACE(bad);
        WriteBytes(folder / "bad.XY", std::string("# Qx node coordinates: node X Y\n") + bad);
        // Both readers refuse the file for any bad line, even one of the other's kind, and leave
        // their output empty; xy still held two nodes before the first case.
        EXPECT_FALSE(exchange::ReadCoordinates(folder / "bad.qx", xy, error));
        EXPECT_NE(error.find("bad.XY line 2"), std::string::npos) << error;
        EXPECT_TRUE(xy.empty());
        EXPECT_FALSE(exchange::ReadPipeVertices(folder / "bad.qx", vertices, error));
        EXPECT_TRUE(vertices.empty());
    }
}

TEST(RoundTripTest, AStudyWithoutADesignIsNotExported) {
    TempFolder folder;
    SizedStudy s(Generated(30, 5, false), folder / "net.qx", 4);
    ASSERT_TRUE(s.sized);
    std::string error;
    // A study whose check has not passed has no design at all.
    s.doc.m_bDataOK = 0;
    EXPECT_FALSE(exchange::ExportDesign(s.doc, folder / "net.inp", error));
    EXPECT_NE(error.find("check and size it first"), std::string::npos) << error;
    // An unwritable place leaves the old file whole.
    s.doc.m_bDataOK = 1;
    WriteBytes(folder / "old.inp", "old");
    // A folder in the place of the file and a path through a missing folder must both fail, while
    // an existing file is replaced.
    std::filesystem::create_directory(folder / "sub");
    EXPECT_FALSE(exchange::ExportDesign(s.doc, folder / "sub", error));
    EXPECT_FALSE(exchange::ExportDesign(s.doc, folder / "none/net.inp", error));
    EXPECT_TRUE(exchange::ExportDesign(s.doc, folder / "old.inp", error)) << error;
    EXPECT_NE(ReadBytes(folder / "old.inp").find("[END]"), std::string::npos);
}

} // namespace
} // namespace qx::test
