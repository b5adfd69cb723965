// The profile of a sized sample study against its report and its node table: distances along
// the pipes, the levels, the grade line with its points where a diameter changes; the default
// node; the CSV; the drawing's ids.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <set>
#include <sstream>

#include "drawing/profile.h"
#include "tests/drawing/drawing_fixture.h"

namespace {

using namespace qx::drawing;
using qx::test::SizedSample;

// A chain 1 -(100 m)- 2 -(200 m, 150 m of D 0.2 then 50 m of D 0.1)- 3, the second pipe
// listed from its downstream node.
NetworkDesign Chain() {
    NetworkDesign d;
    d.sized = true;
    d.elevation = 150;
    d.catalogue = {0.1, 0.2};
    d.nodes.resize(3);
    d.nodes[0].number = 1;
    d.nodes[0].head = 150;
    d.nodes[1] = {2, true, 100, 120, 148, 0, false, false, false, false, 0, 0, 100, {}};
    d.nodes[2] = {3, true, 90, 110, 110, 0, false, true, true, false, 1, 1, 300, {}};
    for (size_t i = 0; i < 3; ++i)
        d.place[d.nodes[i].number] = static_cast<int>(i);
    DesignPipe a;
    a.row = 1;
    a.firstNode = 1;
    a.secondNode = 2;
    a.first = 0;
    a.second = 1;
    a.length = 100;
    a.parts = {{1, 0.2, 100, 1, 0.02}};
    DesignPipe b;
    b.row = 2;
    b.firstNode = 3;
    b.secondNode = 2;
    b.first = 2;
    b.second = 1;
    b.firstUpstream = false;
    b.length = 200;
    // From the first node (3) to the second (2): the small diameter first.
    b.parts = {{0, 0.1, 50, 1, 0.56}, {1, 0.2, 150, 1, 0.06}};
    d.pipes = {a, b};
    return d;
}

} // namespace

TEST(Profile, AChainWithASplitPipe) {
    const NetworkDesign d = Chain();
    EXPECT_EQ(DefaultProfileNode(d), 3);
    Profile p;
    std::string error;
    ASSERT_TRUE(BuildProfile(d, 3, p, error)) << error;
    ASSERT_EQ(p.points.size(), 4u);
    // The tank, node 2, the change of diameter 150 m down the second pipe, node 3.
    EXPECT_EQ(p.points[0].node, 1);
    EXPECT_FALSE(p.points[0].hasLevels);
    EXPECT_DOUBLE_EQ(p.points[0].gradeLine, 150);
    EXPECT_DOUBLE_EQ(p.points[1].distance, 100);
    EXPECT_DOUBLE_EQ(p.points[2].distance, 250);
    EXPECT_EQ(p.points[2].node, 0);
    EXPECT_DOUBLE_EQ(p.points[2].gradeLine, 148 - 0.06 * 150);
    EXPECT_DOUBLE_EQ(p.points[2].ground, 100 - 10 * 0.75);
    EXPECT_DOUBLE_EQ(p.points[2].minLevel, 120 - 10 * 0.75);
    EXPECT_DOUBLE_EQ(p.points[3].distance, 300);
    EXPECT_DOUBLE_EQ(p.points[3].gradeLine, 110);
    // Three stretches; the last two are the parts b (at node 2) and a (at node 3).
    ASSERT_EQ(p.stretches.size(), 3u);
    EXPECT_EQ(p.stretches[1].part, 1);
    EXPECT_EQ(p.stretches[1].diameterIndex, 1);
    EXPECT_EQ(p.stretches[2].part, 0);
    EXPECT_DOUBLE_EQ(p.stretches[2].diameter, 0.1);

    EXPECT_EQ(ProfileCsv(p), "distance_m,node,ground_m,min_level_m,grade_line_m\n"
                             "0.000,1,,,150.000\n"
                             "100.000,2,100.000,120.000,148.000\n"
                             "250.000,,92.500,112.500,139.000\n"
                             "300.000,3,90.000,110.000,110.000\n");

    EXPECT_FALSE(BuildProfile(d, 1, p, error));
    EXPECT_NE(error.find("tank"), std::string::npos);
    EXPECT_FALSE(BuildProfile(d, 4, p, error));
    EXPECT_EQ(error, "node 4 is not in the network");

    // Before a sizing: no grade line in the CSV, no stretch of the grade line drawn.
    NetworkDesign plain = Chain();
    plain.sized = false;
    for (DesignPipe& pipe : plain.pipes)
        pipe.parts.clear();
    ASSERT_TRUE(BuildProfile(plain, 3, p, error));
    EXPECT_EQ(p.points.size(), 3u);
    std::istringstream csv(ProfileCsv(p));
    std::string line;
    std::getline(csv, line);
    while (std::getline(csv, line))
        EXPECT_EQ(line.back(), ',') << line;
    const Drawing drawing = ProfileDrawing(plain, p, 900, 500);
    for (const Item& item : drawing.items)
        if (const Line* l = std::get_if<Line>(&item)) {
            EXPECT_TRUE(l->id.empty()) << l->id;
        }
}

// A study with a names file: each node's label on the profile gives its own ID beside its
// number, unless the ID is the number.
TEST(Profile, NodeLabelsWithTheNetworksOwnIds) {
    NetworkDesign d = Chain();
    d.nodes[1].id = "Κρουνός Β";
    d.nodes[2].id = "3";
    Profile p;
    std::string error;
    ASSERT_TRUE(BuildProfile(d, 3, p, error)) << error;
    std::vector<std::string> texts;
    for (const Item& item : ProfileDrawing(d, p, 900, 500).items)
        if (const Label* l = std::get_if<Label>(&item))
            texts.push_back(l->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2 (Κρουνός Β)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "3 (3)"), texts.end());
}

TEST(Profile, ASizedStudyAgainstItsReport) {
    SizedSample s;
    ASSERT_TRUE(s.opened && s.sized);
    const NetworkDesign d = s.Design();
    const int32_t node = DefaultProfileNode(d);
    // The default: a binding end, and none binding lies further from the tank.
    const DesignNode& chosen = d.nodes[static_cast<size_t>(d.Place(node))];
    EXPECT_TRUE(chosen.binding && chosen.end);
    for (const DesignNode& n : d.nodes)
        if (n.binding) {
            EXPECT_LE(n.distance, chosen.distance);
        }

    // Every node to its profile: the report's grade line, the study's levels, the pipes'
    // lengths.
    int splits = 0;
    for (const auto& [number, reported] : s.report.nodes) {
        Profile p;
        std::string error;
        ASSERT_TRUE(BuildProfile(d, number, p, error)) << error;
        EXPECT_EQ(p.points.back().node, number);
        EXPECT_DOUBLE_EQ(p.points.front().gradeLine, s.elevation);
        double distance = 0;
        int32_t previous = 1;
        for (const ProfilePoint& q : p.points) {
            if (q.node == 0) {
                ++splits;
                continue;
            }
            if (q.node != 1) {
                // The pipe between the previous node and this one, as the table lists it.
                bool found = false;
                for (const auto& t : s.doc.m_tubes)
                    if ((t.firstNode == previous && t.secondNode == q.node) ||
                        (t.secondNode == previous && t.firstNode == q.node)) {
                        distance += t.length;
                        found = true;
                    }
                ASSERT_TRUE(found);
                const qx::tagNode& record = s.doc.m_nodes.at(q.node);
                EXPECT_EQ(q.ground, record.ground);
                EXPECT_EQ(q.minLevel, record.minPressure);
                EXPECT_EQ(q.gradeLine, record.computedHead);
                EXPECT_NEAR(q.gradeLine, s.report.nodes.at(q.node).head, 0.0051);
            }
            EXPECT_NEAR(q.distance, distance, 1e-9);
            previous = q.node;
        }
        // The grade line falls from point to point.
        for (size_t i = 1; i < p.points.size(); ++i) {
            EXPECT_LE(p.points[i].gradeLine, p.points[i - 1].gradeLine + 1e-12);
        }
    }
    EXPECT_GT(splits, 0);

    // The drawing of the default profile: every node on the path marked under its id, the
    // grade line's stretches under their pipes' ids.
    Profile p;
    std::string error;
    ASSERT_TRUE(BuildProfile(d, node, p, error));
    const Drawing drawing = ProfileDrawing(d, p, 1000, 600);
    EXPECT_FALSE(drawing.hasWorld);
    std::set<std::string> ids;
    for (const Item& item : drawing.items) {
        if (const Line* l = std::get_if<Line>(&item); l && !l->id.empty())
            ids.insert(l->id);
        if (const Mark* m = std::get_if<Mark>(&item); m && !m->id.empty())
            ids.insert(m->id);
    }
    for (const ProfilePoint& q : p.points)
        if (q.node != 0) {
            EXPECT_EQ(ids.count("node-" + std::to_string(q.node)), 1u) << q.node;
        }
    EXPECT_EQ(ids.size(),
              (p.points.size() - static_cast<size_t>(std::count_if(
                                     p.points.begin(), p.points.end(),
                                     [](const ProfilePoint& q) { return q.node == 0; }))) +
                  p.stretches.size());

    // On a narrow page the key goes on in rows: every entry within the page, above the frame.
    for (const double width : {1000.0, 320.0}) {
        SCOPED_TRACE(width);
        const Drawing narrow = ProfileDrawing(d, p, width, 600);
        int keys = 0;
        double lowestKey = 0, highestLine = 600;
        for (const Item& item : narrow.items) {
            if (const Label* l = std::get_if<Label>(&item);
                l && l->halign == HAlign::Left && l->valign == VAlign::Middle && !l->optional) {
                ++keys;
                EXPECT_LE(l->at.x + TextWidth(l->text, l->size, l->bold), width) << l->text;
                lowestKey = std::max(lowestKey, l->at.y);
            }
            if (const Line* l = std::get_if<Line>(&item); l && !l->id.empty())
                for (const Point& q : l->points)
                    highestLine = std::min(highestLine, q.y);
        }
        EXPECT_EQ(keys, 4);
        EXPECT_LT(lowestKey + 10, highestLine);
        // The caption's two lines fit too, in a smaller type where they must.
        int captions = 0;
        for (const Item& item : narrow.items)
            if (const Label* l = std::get_if<Label>(&item);
                l && l->halign == HAlign::Left && l->valign == VAlign::Top) {
                ++captions;
                EXPECT_LE(l->at.x + TextWidth(l->text, l->size, l->bold), width + 1e-9) << l->text;
            }
        EXPECT_EQ(captions, 2);
    }
}
