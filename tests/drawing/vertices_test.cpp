// The inner points of the pipes kept beside a study: drawn in the plan on the pipe they were
// written for, moved with it when the pipe table's rows move, dropped with it.
#include <gtest/gtest.h>

#include "drawing/plan.h"
#include "exchange/epanet.h"
#include "exchange/files.h"
#include "study/commands.h"
#include "tests/study/study_fixture.h"
#include "tests/tabread/table_fixture.h"

namespace {

using namespace qx;
using exchange::PipeEnds;
using exchange::PipeNodes;
using exchange::PipeVertices;

TEST(PipeVerticesMatch, FollowTheirPipeAcrossRowsOrGo) {
    const PipeVertices written = {{2, {{1, 1}, {2, 2}}}, {3, {{5, 5}}}, {4, {{7, 7}, {8, 8}}}};
    struct Case {
        const char* what;
        PipeEnds ends;
        PipeNodes now;
        PipeVertices expected;
    };
    const Case cases[] = {
        {"unchanged",
         {{2, {2, 3}}, {3, {2, 10}}, {4, {4, 10}}},
         {{1, 2}, {2, 3}, {2, 10}, {4, 10}},
         written},
        // Row 2 deleted: the pipes below move up a row, their points with them.
        {"a row deleted above",
         {{2, {2, 3}}, {3, {2, 10}}, {4, {4, 10}}},
         {{1, 2}, {2, 10}, {4, 10}},
         {{2, {{5, 5}}}, {3, {{7, 7}, {8, 8}}}}},
        // Pipe 4 entered the other way round: its points run from its new first node.
        {"a pipe turned",
         {{4, {4, 10}}},
         {{1, 2}, {2, 3}, {2, 10}, {10, 4}},
         {{2, {{1, 1}, {2, 2}}}, {3, {{5, 5}}}, {4, {{8, 8}, {7, 7}}}}},
        // A pipe that now joins other nodes is not the one the points were drawn for.
        {"a pipe's node changed",
         {{2, {2, 3}}, {3, {2, 10}}, {4, {4, 10}}},
         {{1, 2}, {2, 3}, {2, 11}, {4, 10}},
         {{2, {{1, 1}, {2, 2}}}, {4, {{7, 7}, {8, 8}}}}},
        // An older file says no ends: by row, while the table has the row.
        {"an older file", {}, {{1, 2}, {2, 3}, {2, 10}}, {{2, {{1, 1}, {2, 2}}}, {3, {{5, 5}}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exchange::MatchVertices(written, c.ends, c.now), c.expected) << c.what;
}

// The inner points of a pipe's line in the plan, world coordinates.
std::vector<drawing::Point> InnerPoints(const drawing::Drawing& plan, int row) {
    for (const drawing::Item& item : plan.items)
        if (const auto* l = std::get_if<drawing::Line>(&item);
            l && l->id == drawing::PipeId(row, 0, 1))
            return {l->points.begin() + 1, l->points.end() - 1};
    ADD_FAILURE() << "no line for pipe " << row;
    return {};
}

TEST(PipeVerticesInThePlan, OnTheirPipeAfterARowAboveIsDeleted) {
    test::TempFolder folder;
    const std::string study = folder / "branch.qx";
    exchange::ImportOptions options;
    options.minPressure = 20;
    exchange::ImportReport report;
    std::string error;
    ASSERT_TRUE(exchange::ImportStudy(std::string(QX_EXCHANGE_DATA) + "/si-lps.inp", options, study,
                                      report, error))
        << error;
    // The file leaves node 4 without coordinates: placed here, so that the plan is drawn at them.
    const std::string xy = exchange::CoordinatesPath(study);
    test::WriteBytes(xy, test::ReadBytes(xy) + "4 100 -80\n");

    test::TestStudy s;
    ASSERT_TRUE(s.Open(study));
    const auto geometry = [&] {
        drawing::NetworkDesign d;
        EXPECT_TRUE(drawing::ReadDesign(s.doc, d, error)) << error;
        const drawing::PlanGeometry g = drawing::StudyGeometry(d, study);
        EXPECT_TRUE(g.fromCoordinates);
        return std::make_pair(d, g);
    };
    // Pipes 1-2, 2-3, 2-10, 4-10: the inner points of 2-3 and 4-10, drawn on them.
    {
        const auto [d, g] = geometry();
        ASSERT_EQ(g.bends.size(), 4u);
        EXPECT_EQ(g.bends[1], (std::vector<drawing::Point>{{150, 0}, {180, 30}}));
        EXPECT_TRUE(g.bends[2].empty());
        EXPECT_EQ(g.bends[3], (std::vector<drawing::Point>{{120, -60}}));
        const drawing::Drawing plan = drawing::PlanDrawing(d, g, 1000, 700);
        EXPECT_EQ(InnerPoints(plan, 2), g.bends[1]);
        EXPECT_EQ(InnerPoints(plan, 4), g.bends[3]);
    }
    // Row 2 (2-3, a branch to an end) deleted in the grid: 4-10 becomes row 3 and keeps its
    // point; 2-10, now row 2, has none; 2-3's points go with it.
    s.ui.tableAnswer = 1;
    s.ui.onTable = [](TableDialog) {
        test::ElemsRow(1, {"2", "10", "80.25"});
        test::ElemsRow(2, {"4", "10", "60"});
        test::ElemsRow(3, {"", "", ""});
    };
    s.doc.OnCommand(cmd::ID_PIPES);
    ASSERT_EQ(s.doc.m_tubes.size(), 3u);
    {
        const auto [d, g] = geometry();
        ASSERT_EQ(g.bends.size(), 3u);
        EXPECT_TRUE(g.bends[1].empty());
        EXPECT_EQ(g.bends[2], (std::vector<drawing::Point>{{120, -60}}));
        const drawing::Drawing plan = drawing::PlanDrawing(d, g, 1000, 700);
        EXPECT_TRUE(InnerPoints(plan, 2).empty());
        EXPECT_EQ(InnerPoints(plan, 3), g.bends[2]);
    }
}

// The coordinates' units an EPANET file names in [BACKDROP] reach the plan: feet as metres,
// degrees and none as no length; metres (or none named) leave the file as it always was.
TEST(CoordinateUnitsInThePlan, FromTheBackdropToTheGeometry) {
    struct Case {
        const char* backdrop;
        const char* line; // in the coordinates file
        double metresPerUnit;
    };
    const Case cases[] = {
        {"", nullptr, 1},
        {"[BACKDROP]\n UNITS Meters\n", nullptr, 1},
        {"[BACKDROP]\n DIMENSIONS 0 0 100 100\n UNITS Feet\n", "u FEET\n", 0.3048},
        {"[BACKDROP]\n UNITS DEGREES\n", "u DEGREES\n", 0},
        {"[BACKDROP]\n UNITS None\n", "u NONE\n", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backdrop);
        test::TempFolder folder;
        const std::string inp = folder / "net.inp";
        std::string text = test::ReadBytes(std::string(QX_EXCHANGE_DATA) + "/si-lps.inp");
        text.insert(text.find("[END]"), std::string(c.backdrop) + "[COORDINATES]\n 4 100 -80\n");
        test::WriteBytes(inp, text);
        const std::string study = folder / "net.qx";
        exchange::ImportOptions options;
        options.minPressure = 20;
        exchange::ImportReport report;
        std::string error;
        ASSERT_TRUE(exchange::ImportStudy(inp, options, study, report, error)) << error;
        const std::string xy = test::ReadBytes(exchange::CoordinatesPath(study));
        EXPECT_EQ(xy.find("\nu "),
                  c.line ? xy.find(std::string("\n") + c.line) : std::string::npos);
        test::TestStudy s;
        ASSERT_TRUE(s.Open(study));
        drawing::NetworkDesign d;
        ASSERT_TRUE(drawing::ReadDesign(s.doc, d, error)) << error;
        const drawing::PlanGeometry g = drawing::StudyGeometry(d, study);
        EXPECT_TRUE(g.fromCoordinates);
        EXPECT_EQ(g.metresPerUnit, c.metresPerUnit);
    }
}

} // namespace
