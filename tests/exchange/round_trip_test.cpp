// A sized study exported and imported again gives the same tables; what an export writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/exchange/exchange_fixture.h"

namespace qx::test {
namespace {

void ExpectSameTable(const Table& back, const Table& original, const char* what) {
    ASSERT_EQ(back.size(), original.size()) << what;
    for (size_t r = 0; r < original.size(); ++r)
        for (size_t c = 0; c < original[r].size(); ++c)
            EXPECT_NEAR(back[r][c], original[r][c], 1e-7 * std::max(1.0, std::fabs(original[r][c])))
                << what << " row " << r + 1 << " column " << c + 1;
}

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
        for (size_t i = 0; i < s.doc.m_nodeList.size(); i += 1 + i % 3)
            xy[s.doc.m_nodeList[i]] = {1000.5 + 7 * static_cast<double>(i),
                                       20.25 * static_cast<double>(i)};
        std::string error;
        ASSERT_TRUE(exchange::WriteCoordinates(study, xy, error)) << error;
        const StudyTables original = CurrentTables(probabilistic);
        const std::string description = s.doc.m_strDescription;
        const double viscosity = s.doc.m_dViscosity;
        ASSERT_TRUE(exchange::ExportDesign(s.doc, s.z, folder / "net.inp", error)) << error;
        WriteBytes(folder / "catalogue.csv", CatalogueCsv(s.doc));

        exchange::ImportOptions options;
        options.probabilistic = probabilistic;
        options.cataloguePath = folder / "catalogue.csv";
        exchange::ImportReport report;
        ASSERT_TRUE(
            exchange::ImportStudy(folder / "net.inp", options, folder / "back.qx", report, error))
            << error;
        EXPECT_TRUE(report.renumbered.empty()); // the reservoir is "1", the junctions their numbers
        EXPECT_EQ(report.coordinates, xy);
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
    ASSERT_TRUE(exchange::ExportDesign(s.doc, s.z, folder / "net.inp", error)) << error;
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
        for (const std::string& id :
             {std::to_string(k + 1), FormatC("%zua", k + 1), FormatC("%zub", k + 1)}) {
            const size_t at = pipes.find("\n " + id + " ");
            if (at == std::string::npos)
                continue;
            char from[32], to[32];
            double length = 0;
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

TEST(RoundTripTest, TheElevationOfTheDesignIsReadBackFromItsGradeLine) {
    for (const bool probabilistic : {false, true}) {
        TempFolder folder;
        SizedStudy s(Generated(50, 31, probabilistic), folder / "net.qx", 2.5);
        ASSERT_TRUE(s.sized);
        double z = 0;
        ASSERT_TRUE(exchange::DesignElevation(s.doc, z));
        EXPECT_NEAR(z, s.z, 1e-9);
        s.doc.m_bDataOK = 0;
        EXPECT_FALSE(exchange::DesignElevation(s.doc, z));
    }
    TestStudy empty;
    double z = 0;
    EXPECT_FALSE(exchange::DesignElevation(empty.doc, z));
}

TEST(RoundTripTest, CoordinatesFilesBesideStudies) {
    TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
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
    for (const Case& c : {Case{"net.qx", "net.XY"}, Case{"net", "net.XY"},
                          Case{"a.b/net", "a.b/net.XY"}, Case{"net.v2.qx", "net.v2.XY"}})
        EXPECT_EQ(exchange::CoordinatesPath(c.study), c.coordinates);
    WriteBytes(folder / "bad.XY", "# Qx node coordinates: node X Y\n2 1 one\n");
    EXPECT_FALSE(exchange::ReadCoordinates(folder / "bad.qx", xy, error));
    EXPECT_NE(error.find("bad.XY line 2"), std::string::npos) << error;
    EXPECT_TRUE(xy.empty());
}

TEST(RoundTripTest, ADesignNotSizedAtTheElevationIsNotExported) {
    TempFolder folder;
    SizedStudy s(Generated(30, 5, false), folder / "net.qx", 4);
    ASSERT_TRUE(s.sized);
    std::string error;
    EXPECT_FALSE(exchange::ExportDesign(s.doc, s.z + 1, folder / "net.inp", error));
    EXPECT_NE(error.find("size it there first"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "net.inp"));
    // A study whose check has not passed has no design at all.
    s.doc.m_bDataOK = 0;
    EXPECT_FALSE(exchange::ExportDesign(s.doc, s.z, folder / "net.inp", error));
    EXPECT_NE(error.find("check and size it first"), std::string::npos) << error;
    // An unwritable place leaves the old file whole.
    s.doc.m_bDataOK = 1;
    WriteBytes(folder / "old.inp", "old");
    std::filesystem::create_directory(folder / "sub");
    EXPECT_FALSE(exchange::ExportDesign(s.doc, s.z, folder / "sub", error));
    EXPECT_FALSE(exchange::ExportDesign(s.doc, s.z, folder / "none/net.inp", error));
    EXPECT_TRUE(exchange::ExportDesign(s.doc, s.z, folder / "old.inp", error)) << error;
    EXPECT_NE(ReadBytes(folder / "old.inp").find("[END]"), std::string::npos);
}

} // namespace
} // namespace qx::test
