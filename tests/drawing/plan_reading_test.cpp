// The plan and the profile as a reader sees them: the automatic drawing of generated networks
// of 10 to 1500 pipes takes the pane's shape at the fitted view with room between its nodes
// and pipes; on those and on the shipped examples no label covers another label, a mark or a
// pipe, the legend covers no node, the caption nothing of the network; the profile keeps its
// marks inside its frame and its labels free.
#include <gtest/gtest.h>

#include <tuple>

#include "drawing/plan.h"
#include "drawing/profile.h"
#include "exchange/epanet.h"
#include "tests/drawing/drawing_fixture.h"
#include "tests/drawing/scene_checks.h"
#include "tests/sizing/sizing_fixture.h"

namespace {

using namespace qx::drawing;
using qx::test::CoveredLabels;
using qx::test::RoomIn;

struct Page {
    double width, height;
};
constexpr Page kLandscape{1600, 900}; // the pictures maximised on a usual screen
constexpr Page kPortrait{480, 860};   // the pictures beside the panes
constexpr Page kDefaultPane{760, 700};

NetworkDesign Generated(int pipes, bool hard, qx::test::GeneratedStudy*& keep) {
    qx::tools::StudyOptions options;
    options.pipes = pipes;
    options.hard = hard;
    options.seed = 7;
    keep = new qx::test::GeneratedStudy(options);
    NetworkDesign d;
    std::string error;
    EXPECT_TRUE(ReadDesign(keep->doc, d, error)) << error;
    return d;
}

// The plan of a design fitted to a page, and the page's free area (less the caption and the
// legends).
struct FittedPlan {
    FittedPlan(const NetworkDesign& d, const PlanGeometry& g, Page page, double zoom = 1) {
        drawing = PlanDrawing(d, g, page.width, page.height);
        View view = FitView(drawing, page.width, page.height);
        view.ZoomAbout({page.width / 2, page.height / 2}, zoom);
        scene = Compose(drawing, page.width, page.height, view);
        const Box& m = drawing.margins;
        free = {m.left, m.top, page.width - m.right, page.height - m.bottom};
    }
    Drawing drawing;
    Scene scene;
    Box free;
};

// The extent of the node marks' centres.
Box NodesExtent(const Scene& s) {
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Item& item : s.items)
        if (const Mark* m = std::get_if<Mark>(&item); m && m->id.rfind("node-", 0) == 0)
            b = {std::min(b.left, m->at.x), std::min(b.top, m->at.y), std::max(b.right, m->at.x),
                 std::max(b.bottom, m->at.y)};
    return b;
}

size_t Count(const Scene& s, auto&& is) {
    return static_cast<size_t>(std::count_if(s.items.begin(), s.items.end(), is));
}

bool IsNodeNumber(const Item& item) {
    const Label* l = std::get_if<Label>(&item);
    return l && !l->text.empty() && std::isdigit(static_cast<unsigned char>(l->text[0]));
}

} // namespace

// Pipes, hard.
class AutomaticPlan : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(AutomaticPlan, TakesThePanesShapeWithRoomBetweenNodesAndPipes) {
    const auto [pipes, hard] = GetParam();
    qx::test::GeneratedStudy* study = nullptr;
    const NetworkDesign d = Generated(pipes, hard, study);
    const std::unique_ptr<qx::test::GeneratedStudy> keep(study);
    for (const Page page : {kLandscape, kPortrait}) {
        SCOPED_TRACE(page.width);
        const FittedPlan plan(d, PlanGeometry(), page);
        // Every node there, none hidden by the caption.
        EXPECT_EQ(Count(plan.scene,
                        [](const Item& i) {
                            const Mark* m = std::get_if<Mark>(&i);
                            return m && m->id.rfind("node-", 0) == 0;
                        }),
                  d.nodes.size());
        // The network takes the free area's shape: its whole width or height, and most of
        // the other.
        const Box net = NodesExtent(plan.scene);
        const double across = net.Width() / plan.free.Width(),
                     down = net.Height() / plan.free.Height();
        EXPECT_GE(std::max(across, down), 0.99);
        EXPECT_GE(std::min(across, down), 0.6) << across << " x " << down;
        // Room: nodes at least this far apart (their marks are 7 wide), pipes this far from
        // the nodes they do not reach, more for smaller networks.
        const qx::test::PlanRoom room = RoomIn(plan.scene, d);
        const double nodes = pipes >= 1500 ? 5 : pipes >= 600 ? 7.5 : 12;
        EXPECT_GE(room.nodes, page.width > page.height ? nodes : nodes / 3) << "nodes";
        EXPECT_GE(room.pipes, page.width > page.height ? nodes / 3 : nodes / 8) << "pipes";
        // The labels cover nothing.
        const std::string covered = CoveredLabels(plan.scene);
        EXPECT_TRUE(covered.empty()) << covered;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutomaticPlan,
                         ::testing::Combine(::testing::Values(10, 50, 200, 600, 1500),
                                            ::testing::Bool()));

TEST(PlanLabels, TheShippedExamplesAtTheirCoordinatesOrDrawnCoverNothing) {
    for (const char* name : {"network-100.qx", "small-cumulative.qx", "small-probabilistic.qx"}) {
        SCOPED_TRACE(name);
        qx::test::SizedSample s(name);
        ASSERT_TRUE(s.opened && s.sized);
        const NetworkDesign d = s.Design();
        for (const Page page : {kLandscape, kDefaultPane, kPortrait})
            for (const double zoom : {1.0, 3.0}) {
                SCOPED_TRACE(page.width * 10 + zoom);
                const FittedPlan plan(d, StudyGeometry(d, s.path), page, zoom);
                const std::string covered = CoveredLabels(plan.scene);
                EXPECT_TRUE(covered.empty()) << covered;
            }
        // At the fitted view on a large pane most nodes have their number.
        const FittedPlan plan(d, PlanGeometry(), kLandscape);
        EXPECT_GE(Count(plan.scene, IsNodeNumber), (d.nodes.size() - 1) * 9 / 10);
    }
}

TEST(PlanLabels, TheImportedExampleAtItsCoordinates) {
    qx::test::TempFolder folder;
    qx::exchange::ImportOptions options;
    options.cataloguePath = std::string(QX_EXAMPLES) + "/catalogue.csv";
    options.minPressure = 25;
    qx::exchange::ImportReport report;
    std::string error;
    const std::string study = folder / "b.qx";
    ASSERT_TRUE(qx::exchange::ImportStudy(std::string(QX_EXAMPLES) + "/branch.inp", options, study,
                                          report, error))
        << error;
    qx::test::TestStudy s;
    ASSERT_TRUE(s.Open(study) && s.doc.m_bDataOK);
    ASSERT_EQ(s.doc.RunSizing(s.doc.MinimumTankElevation() + 1), 1);
    NetworkDesign d;
    ASSERT_TRUE(ReadDesign(s.doc, d, error)) << error;
    const PlanGeometry g = StudyGeometry(d, study);
    ASSERT_TRUE(g.fromCoordinates);
    for (const Page page : {kLandscape, kDefaultPane, kPortrait}) {
        const FittedPlan plan(d, g, page);
        const std::string covered = CoveredLabels(plan.scene);
        EXPECT_TRUE(covered.empty()) << covered;
    }
}

TEST(PlanLegend, StandsBesideTheNetworkAndMovesOffTheNodesItWouldCover) {
    qx::test::SizedSample s;
    ASSERT_TRUE(s.opened && s.sized);
    const NetworkDesign d = s.Design();
    // Short pages too: the legend goes into columns rather than past the page's bottom.
    for (const Page page :
         {kLandscape, kDefaultPane, kPortrait, Page{800, 380}, Page{400, 380}, Page{300, 240}})
        for (const double zoom : {1.0, 1.6, 4.0}) {
            SCOPED_TRACE(page.width * 10 + zoom);
            const FittedPlan plan(d, PlanGeometry(), page, zoom);
            // Too small a page for the legends in any way: none.
            if (page.height < 300) {
                EXPECT_FALSE(plan.drawing.inset);
                continue;
            }
            ASSERT_TRUE(plan.drawing.inset);
            // The legend's box is the white area with a border, placed last.
            Box legend{};
            for (const Item& item : plan.scene.items)
                if (const Area* a = std::get_if<Area>(&item);
                    a && a->outline.width > 0 && a->fill == kWhite)
                    legend = {a->points[0].x, a->points[0].y, a->points[2].x, a->points[2].y};
            ASSERT_GT(legend.Width(), 0);
            EXPECT_LE(legend.bottom, page.height);
            EXPECT_LE(legend.right, page.width);
            // No node's mark under it.
            for (const Item& item : plan.scene.items)
                if (const Mark* m = std::get_if<Mark>(&item); m && !m->id.empty()) {
                    EXPECT_FALSE(qx::test::MarkExtent(*m).Intersects(legend)) << m->id;
                }
            if (zoom == 1.0) {
                // At the fitted view, outside the network: the free area does not meet it.
                EXPECT_FALSE(plan.free.Intersects(legend));
            }
        }
    // Hidden: no inset, and the network takes its room.
    PlanOptions hidden;
    hidden.legend = false;
    const Drawing without =
        PlanDrawing(d, PlanGeometry(), kLandscape.width, kLandscape.height, hidden);
    EXPECT_FALSE(without.inset);
    const FittedPlan with(d, PlanGeometry(), kLandscape);
    EXPECT_LT(without.margins.right, with.drawing.margins.right);
}

TEST(PlanCaption, NothingOfTheNetworkDrawsOverIt) {
    qx::test::SizedSample s;
    ASSERT_TRUE(s.opened && s.sized);
    const NetworkDesign d = s.Design();
    // Moved up under the caption: the caption's ground comes after every pipe and mark, and
    // no mark stays under it.
    const Drawing drawing = PlanDrawing(d, PlanGeometry(), kDefaultPane.width, kDefaultPane.height);
    View view = FitView(drawing, kDefaultPane.width, kDefaultPane.height);
    view.offsetY -= 200;
    const Scene scene = Compose(drawing, kDefaultPane.width, kDefaultPane.height, view);
    size_t ground = scene.items.size(), lastWorld = 0;
    Box cover{};
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const Item& item = scene.items[i];
        if (const Area* a = std::get_if<Area>(&item);
            a && a->covers && ground == scene.items.size()) {
            ground = i;
            cover = {a->points[0].x, a->points[0].y, a->points[2].x, a->points[2].y};
        }
        const Line* l = std::get_if<Line>(&item);
        const Mark* m = std::get_if<Mark>(&item);
        if ((l && !l->id.empty()) || (m && !m->id.empty()))
            lastWorld = i;
        if (m && !m->id.empty()) {
            EXPECT_FALSE(qx::test::MarkExtent(*m).Intersects(cover)) << m->id;
        }
    }
    ASSERT_LT(ground, scene.items.size());
    EXPECT_GT(ground, lastWorld);
    const std::string covered = CoveredLabels(scene);
    EXPECT_TRUE(covered.empty()) << covered;
}

TEST(ProfileReading, MarksInsideTheFrameLabelsFreeOnEveryExample) {
    for (const char* name : {"network-100.qx", "small-cumulative.qx", "small-probabilistic.qx"}) {
        SCOPED_TRACE(name);
        qx::test::SizedSample s(name);
        ASSERT_TRUE(s.opened && s.sized);
        NetworkDesign d = s.Design();
        // The default profile and a few others, sized and not.
        std::vector<int32_t> nodes{DefaultProfileNode(d)};
        for (size_t i = 1; i < d.nodes.size(); i += std::max<size_t>(1, d.nodes.size() / 5))
            nodes.push_back(d.nodes[i].number);
        for (const bool sized : {true, false}) {
            d.sized = sized;
            for (const int32_t node : nodes)
                for (const Page page : {Page{1000, 600}, Page{600, 420}, Page{360, 300}}) {
                    SCOPED_TRACE(std::to_string(node) + (sized ? " sized " : " unsized ") +
                                 std::to_string(page.width));
                    Profile p;
                    std::string error;
                    ASSERT_TRUE(BuildProfile(d, node, p, error)) << error;
                    const Drawing drawing = ProfileDrawing(d, p, page.width, page.height);
                    const Scene scene = Compose(drawing, page.width, page.height, View());
                    const std::string covered = CoveredLabels(scene);
                    EXPECT_TRUE(covered.empty()) << covered;
                    // The frame: the grey rectangle's corners; every node's mark inside it.
                    Box frame{INFINITY, INFINITY, -INFINITY, -INFINITY};
                    for (const Item& item : scene.items)
                        if (const Line* l = std::get_if<Line>(&item);
                            l && l->points.size() == 5 && l->pen.colour == kFaintText)
                            for (const Point& q : l->points)
                                frame = {std::min(frame.left, q.x), std::min(frame.top, q.y),
                                         std::max(frame.right, q.x), std::max(frame.bottom, q.y)};
                    ASSERT_TRUE(std::isfinite(frame.left));
                    for (const Item& item : scene.items)
                        if (const Mark* m = std::get_if<Mark>(&item);
                            m && m->id.rfind("node-", 0) == 0) {
                            const Box b = qx::test::MarkExtent(*m);
                            EXPECT_TRUE(b.left >= frame.left && b.right <= frame.right &&
                                        b.top >= frame.top && b.bottom <= frame.bottom)
                                << m->id;
                        }
                }
        }
    }
}

TEST(ProfileReading, AnUnsizedProfileStandsOnItsGroundAndMinimumLevels) {
    qx::test::SizedSample s;
    ASSERT_TRUE(s.opened && s.sized);
    NetworkDesign d = s.Design();
    d.sized = false;
    Profile p;
    std::string error;
    ASSERT_TRUE(BuildProfile(d, DefaultProfileNode(d), p, error)) << error;
    const Drawing drawing = ProfileDrawing(d, p, 1000, 600);
    const Scene scene = Compose(drawing, 1000, 600, View());
    // The tank's square at the highest minimum pressure level of the path: level with the
    // minimum line's highest point, not at the floor of the frame. (The lines with most
    // points: the key's swatches have two.)
    const auto longest = [&scene](Colour colour) {
        const Line* found = nullptr;
        for (const Item& item : scene.items)
            if (const Line* l = std::get_if<Line>(&item);
                l && l->pen.colour == colour && (!found || l->points.size() > found->points.size()))
                found = l;
        return found;
    };
    const Line* minimum = longest(kMinimumLevel);
    const Line* ground = longest(kGround);
    ASSERT_TRUE(minimum && ground);
    double highestMinimum = INFINITY, lowestGround = -INFINITY;
    for (const Point& q : minimum->points)
        highestMinimum = std::min(highestMinimum, q.y);
    for (const Point& q : ground->points)
        lowestGround = std::max(lowestGround, q.y);
    Point tank{};
    for (const Item& item : scene.items)
        if (const Mark* m = std::get_if<Mark>(&item); m && m->id == "node-1")
            tank = m->at;
    EXPECT_NEAR(tank.y, highestMinimum, 1e-6);
    // The levels take the frame's height: the lowest ground near its floor.
    EXPECT_GT(lowestGround, 600 - 48 - 60);
}
