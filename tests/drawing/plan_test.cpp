// The plan of a sized sample study against its report: every pipe drawn once, a split pipe as
// two parts in proportion to its lengths, the colours of the diameters, the node marks by the
// margin of the report's grade line; the plan before a sizing; coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "drawing/node_marks.h"
#include "drawing/palette.h"
#include "drawing/plan.h"
#include "tests/drawing/drawing_fixture.h"

namespace {

using namespace qx::drawing;
using qx::test::SizedSample;

double PathLength(const std::vector<Point>& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

int CatalogueIndex(const NetworkDesign& d, double mm) {
    for (size_t i = 0; i < d.catalogue.size(); ++i)
        if (std::fabs(d.catalogue[i] * 1000 - mm) < 0.5)
            return static_cast<int>(i);
    return -1;
}

// The scene's lines and marks by id.
struct SceneIds {
    explicit SceneIds(const Scene& scene) {
        for (const Item& item : scene.items) {
            if (const Line* l = std::get_if<Line>(&item); l && !l->id.empty()) {
                EXPECT_TRUE(lines.emplace(l->id, *l).second) << "two lines " << l->id;
            }
            if (const Mark* m = std::get_if<Mark>(&item); m && !m->id.empty()) {
                EXPECT_TRUE(marks.emplace(m->id, *m).second) << "two marks " << m->id;
            }
        }
    }
    std::map<std::string, Line> lines;
    std::map<std::string, Mark> marks;
};

bool Near(Colour a, Colour b, int slack) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack &&
           std::abs(a.b - b.b) <= slack;
}

} // namespace

TEST(Plan, ASizedStudyAgainstItsReport) {
    SizedSample s;
    ASSERT_TRUE(s.opened && s.sized);
    const NetworkDesign d = s.Design();
    ASSERT_TRUE(d.sized);
    EXPECT_NEAR(d.elevation, s.elevation, 1e-9);
    ASSERT_EQ(s.report.pipes.size(), d.pipes.size());
    const Drawing drawing = PlanDrawing(d, PlanGeometry(), 1600, 1200);
    // A large page, so that nothing of the network falls off it.
    const View view = FitView(drawing, 1600, 1200);
    const SceneIds ids(Compose(drawing, 1600, 1200, view));
    const int count = static_cast<int>(d.catalogue.size());

    int split = 0;
    for (const auto& [row, pipe] : s.report.pipes) {
        const std::string whole = "pipe-" + std::to_string(row);
        const bool two = pipe.segments.size() == 2;
        // Drawn once: as one line, or as its two parts, never both.
        EXPECT_EQ(ids.lines.count(whole), two ? 0u : 1u) << whole;
        EXPECT_EQ(ids.lines.count(whole + "a"), two ? 1u : 0u) << whole;
        EXPECT_EQ(ids.lines.count(whole + "b"), two ? 1u : 0u) << whole;
        const DesignPipe& p = d.pipes[static_cast<size_t>(row - 1)];
        EXPECT_EQ(p.firstNode, pipe.first);
        EXPECT_EQ(p.secondNode, pipe.second);
        // The line from the first node's mark to the second's.
        const Point from = ids.marks.at(NodeId(p.firstNode)).at;
        const Point to = ids.marks.at(NodeId(p.secondNode)).at;
        const Line& first = ids.lines.at(two ? whole + "a" : whole);
        const Line& last = ids.lines.at(two ? whole + "b" : whole);
        EXPECT_NEAR(first.points.front().x, from.x, 1e-9);
        EXPECT_NEAR(last.points.back().y, to.y, 1e-9);
        // Each part in the colour and width of its diameter; the report's length of that
        // diameter is the part's share of the drawn pipe.
        std::map<int, double> lengthOf;
        for (const auto& [mm, length] : pipe.segments)
            lengthOf[CatalogueIndex(d, mm)] = length;
        const double drawn = PathLength(first.points) + (two ? PathLength(last.points) : 0);
        for (const Line* part : {&first, &last}) {
            int index = -1;
            for (const auto& [i, length] : lengthOf)
                if (part->pen.colour == DiameterColour(i, count))
                    index = i;
            ASSERT_GE(index, 0) << part->id << " is not in the colour of a diameter it has";
            EXPECT_DOUBLE_EQ(part->pen.width, DiameterWidth(index, count));
            if (two) { // the report gives whole metres
                EXPECT_NEAR(PathLength(part->points) / drawn, lengthOf[index] / p.length,
                            0.5 / p.length + 1e-9)
                    << part->id;
            }
        }
        if (two) {
            ++split;
            // The larger diameter towards the tank.
            const bool firstUp = d.nodes[static_cast<size_t>(p.second)].parent == p.first;
            const Line& upstream = firstUp ? first : last;
            int larger = -1;
            for (const auto& [i, length] : lengthOf)
                larger = std::max(larger, i);
            EXPECT_EQ(upstream.pen.colour, DiameterColour(larger, count)) << whole;
        }
    }
    EXPECT_GT(split, 0) << "the sample should have split pipes";

    // The nodes: one mark each, filled by the margin of the report's grade line.
    const double top = MarginTop(d);
    ASSERT_EQ(s.report.nodes.size() + 1, d.nodes.size());
    int binding = 0;
    for (const auto& [number, node] : s.report.nodes) {
        const Mark& m = ids.marks.at(NodeId(number));
        const DesignNode& n = d.nodes[static_cast<size_t>(d.Place(number))];
        EXPECT_NEAR(n.head, node.head, 0.0051) << number;
        EXPECT_NEAR(n.minLevel, node.minLevel, 0.0051) << number;
        const double margin = node.head - node.minLevel;
        if (n.belowMinimum) {
            EXPECT_EQ(m.shape, MarkShape::TriangleDown);
            EXPECT_LT(margin, -0.04);
            continue;
        }
        // The report rounds to centimetres: a colour a step or two away on the scale.
        EXPECT_TRUE(Near(m.fill, MarginColour(margin, top), 3)) << number;
        if (n.binding) {
            ++binding;
            EXPECT_EQ(m.shape, MarkShape::Diamond) << number;
            EXPECT_NEAR(margin, 0, 0.0101) << number; // two roundings
        } else {
            EXPECT_EQ(m.shape, MarkShape::Circle) << number;
        }
    }
    EXPECT_GT(binding, 0) << "a least-cost design binds at some end";
    EXPECT_EQ(ids.marks.at("node-1").shape, MarkShape::Square);
}

TEST(Plan, BeforeASizingTheNetworkAlone) {
    SizedSample s("small-cumulative.qx");
    ASSERT_TRUE(s.opened);
    // The results emptied take the design along; the check stands.
    s.doc.InvalidateResults();
    ASSERT_TRUE(s.doc.m_bDataOK);
    const NetworkDesign d = s.Design();
    EXPECT_FALSE(d.sized);
    const Drawing drawing = PlanDrawing(d, PlanGeometry(), 1200, 800);
    const SceneIds ids(Compose(drawing, 1200, 800, FitView(drawing, 1200, 800)));
    EXPECT_EQ(ids.lines.size(), d.pipes.size());
    for (const DesignPipe& p : d.pipes) {
        EXPECT_EQ(ids.lines.at(PipeId(p.row, 0, 1)).pen.colour, kUnsizedPipe);
    }
    EXPECT_EQ(ids.marks.size(), d.nodes.size());
    // No legend of diameters.
    EXPECT_FALSE(drawing.inset);
    for (const Item& item : drawing.items)
        if (const Label* l = std::get_if<Label>(&item)) {
            EXPECT_EQ(l->text.find("Διάμετροι"), std::string::npos);
        }
}

TEST(Plan, NodesBelowTheirMinimumAndCoordinates) {
    // A hand design: tank, node 5 below its minimum by 2 m, end node 9 binding.
    NetworkDesign d;
    d.sized = true;
    d.elevation = 120;
    d.catalogue = {0.1, 0.2};
    d.nodes.resize(3);
    d.nodes[0].number = 1;
    d.nodes[0].head = 120;
    d.nodes[1] = {5, true, 80, 100, 98, 0, false, false, false, false, 0, 0, 100, {}};
    d.nodes[2] = {9, true, 70, 90, 90, 0, false, true, false, false, 1, 1, 250, {}};
    for (size_t i = 0; i < d.nodes.size(); ++i)
        d.place[d.nodes[i].number] = static_cast<int>(i);
    d.nodes[1].belowMinimum = true;
    d.nodes[2].binding = true;
    DesignPipe a;
    a.row = 1;
    a.firstNode = 1;
    a.secondNode = 5;
    a.first = 0;
    a.second = 1;
    a.length = 100;
    a.parts = {{1, 0.2, 100, 1, 0.22}};
    DesignPipe b = a;
    b.row = 2;
    b.firstNode = 9; // listed from downstream
    b.secondNode = 5;
    b.first = 2;
    b.second = 1;
    b.firstUpstream = false;
    b.length = 150;
    b.parts = {{0, 0.1, 50, 1, 0.05}, {1, 0.2, 100, 1, 0.01}};
    d.pipes = {a, b};

    // Coordinates for every node: the plan stands on them.
    const NodeCoordinates xy{{1, {0, 0}}, {5, {100, 0}}, {9, {100, 150}}, {77, {1, 1}}};
    const PlanGeometry g = ChooseGeometry(d, xy, {{2, {{100, 100}}}});
    ASSERT_TRUE(g.fromCoordinates);
    EXPECT_EQ(g.nodes[2], (Point{100, 150}));
    ASSERT_EQ(g.bends[1].size(), 1u);
    // Without one node's coordinates, or with all on one point: the automatic drawing.
    EXPECT_FALSE(ChooseGeometry(d, {{1, {0, 0}}, {5, {100, 0}}}).fromCoordinates);
    EXPECT_FALSE(ChooseGeometry(d, {{1, {3, 3}}, {5, {3, 3}}, {9, {3, 3}}}).fromCoordinates);

    const Drawing drawing = PlanDrawing(d, g, 1000, 800);
    const Scene scene = Compose(drawing, 1000, 800, FitView(drawing, 1000, 800));
    const SceneIds ids(scene);
    EXPECT_EQ(ids.marks.at("node-5").shape, MarkShape::TriangleDown);
    EXPECT_EQ(ids.marks.at("node-5").style, "node below-minimum");
    EXPECT_EQ(ids.marks.at("node-9").shape, MarkShape::Diamond);
    EXPECT_EQ(ids.marks.at("node-9").style, "node binding");
    // The split pipe runs from node 9 through its bend to node 5; its part at node 9 (a) is
    // the small diameter, 50 of 150 m: a third of the drawn length.
    const Line& pa = ids.lines.at("pipe-2a");
    const Line& pb = ids.lines.at("pipe-2b");
    EXPECT_EQ(pa.pen.colour, DiameterColour(0, 2));
    EXPECT_EQ(pb.pen.colour, DiameterColour(1, 2));
    EXPECT_NEAR(PathLength(pa.points) / (PathLength(pa.points) + PathLength(pb.points)), 1.0 / 3,
                1e-9);
    // The second part turns at the bend (100, 100): three points.
    EXPECT_EQ(pa.points.size(), 2u);
    EXPECT_EQ(pb.points.size(), 3u);

    // What the pointer shows over them.
    const Notes notes = DesignNotes(d);
    EXPECT_NE(notes.at("node-5").find("Κάτω από την ελάχιστη στάθμη κατά 2.00 m"),
              std::string::npos);
    EXPECT_NE(notes.at("pipe-2b").find("Φ100 mm: 50.00 m"), std::string::npos);
    EXPECT_EQ(notes.at("pipe-2a"), notes.at("pipe-2b"));
    EXPECT_NE(notes.at("node-1").find("120.00 m"), std::string::npos);
    // A study with a names file: the network's own IDs beside the numbers, none where the ID
    // is the number.
    NetworkDesign named = d;
    named.nodes[1].id = "Hydrant A";
    named.nodes[2].id = "9";
    named.pipes[1].id = "Κλάδος 2";
    const Notes own = DesignNotes(named);
    EXPECT_EQ(own.at("node-5").rfind("Κόμβος 5 (Hydrant A)\n", 0), 0u) << own.at("node-5");
    EXPECT_EQ(own.at("node-9").rfind("Κόμβος 9\n", 0), 0u) << own.at("node-9");
    EXPECT_EQ(own.at("pipe-2a").rfind("Σωλήνας 2: κόμβοι 9 - 5 (Κλάδος 2)\n", 0), 0u)
        << own.at("pipe-2a");
    EXPECT_EQ(own.at("pipe-1"), notes.at("pipe-1"));
    EXPECT_EQ(named.nodes[1].Label(), "5 (Hydrant A)");
    EXPECT_EQ(named.nodes[2].Label(), "9");
    // And as text: one line per part, then the nodes.
    const std::string table = PlanTable(d);
    EXPECT_NE(table.find("2a\t9\t5\t150.000\t0.000\t100.0\t50.000"), std::string::npos) << table;
    EXPECT_NE(table.find("\n5\t80.000\t100.000\t98.000\t-2.000\n"), std::string::npos) << table;
}

TEST(Plan, IdsOfPipesAndNodes) {
    EXPECT_EQ(PipeId(12, 0, 1), "pipe-12");
    EXPECT_EQ(PipeId(12, 0, 2), "pipe-12a");
    EXPECT_EQ(PipeId(12, 1, 2), "pipe-12b");
    EXPECT_EQ(NodeOfId("node-34"), 34);
    EXPECT_EQ(NodeOfId("node-"), 0);
    EXPECT_EQ(NodeOfId("node-3x"), 0);
    EXPECT_EQ(NodeOfId("pipe-3"), 0);
    EXPECT_EQ(DiameterText(0.0904), "90.4");
    EXPECT_EQ(DiameterText(0.110), "110");
}
