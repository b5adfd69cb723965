// The automatic tree drawing: layers, order, centring and spacing on small trees, and no two
// pipes crossing on generated networks from 10 to 1500 pipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "drawing/design.h"
#include "drawing/plan.h"
#include "drawing/tree_layout.h"
#include "tests/sizing/sizing_fixture.h"

namespace {

using qx::drawing::LayeredTreeLayout;
using qx::drawing::Point;

int Orient(Point p, Point q, Point r) {
    const double v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return v > 1e-9 ? 1 : v < -1e-9 ? -1 : 0;
}

// r within the box of pq (r collinear with p and q).
bool Within(Point p, Point q, Point r) {
    return std::min(p.x, q.x) - 1e-9 <= r.x && r.x <= std::max(p.x, q.x) + 1e-9 &&
           std::min(p.y, q.y) - 1e-9 <= r.y && r.y <= std::max(p.y, q.y) + 1e-9;
}

// Whether two pipes share a point other than the node where they meet.
bool Cross(Point a, Point b, Point c, Point d) {
    if (a == c || a == d || b == c || b == d) {
        const Point s = a == c || a == d ? a : b;
        const Point p = s == a ? b : a, q = s == c ? d : c;
        return Orient(s, p, q) == 0 && (Within(s, p, q) || Within(s, q, p)) &&
               (p.x - s.x) * (q.x - s.x) + (p.y - s.y) * (q.y - s.y) > 0;
    }
    const int o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a),
              o4 = Orient(c, d, b);
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && Within(a, b, c)) || (o2 == 0 && Within(a, b, d)) ||
           (o3 == 0 && Within(c, d, a)) || (o4 == 0 && Within(c, d, b));
}

// Every property the drawing promises, for the tree given by parent.
void ExpectTidy(const std::vector<int>& parent, const std::vector<Point>& at) {
    ASSERT_EQ(at.size(), parent.size());
    std::vector<std::vector<int>> children(parent.size());
    std::vector<int> depth(parent.size(), 0);
    for (size_t v = 1; v < parent.size(); ++v) {
        children[static_cast<size_t>(parent[v])].push_back(static_cast<int>(v));
        depth[v] = depth[static_cast<size_t>(parent[v])] + 1;
    }
    std::map<int, std::vector<double>> layers;
    for (size_t v = 0; v < parent.size(); ++v) {
        // Each node one layer below its parent.
        ASSERT_DOUBLE_EQ(at[v].y, -depth[v]) << "node " << v;
        layers[depth[v]].push_back(at[v].x);
        const std::vector<int>& c = children[v];
        if (c.empty())
            continue;
        // Over the middle of its children, which keep their order.
        EXPECT_NEAR(
            at[v].x,
            (at[static_cast<size_t>(c.front())].x + at[static_cast<size_t>(c.back())].x) / 2, 1e-9)
            << "node " << v;
        for (size_t i = 1; i < c.size(); ++i)
            EXPECT_GT(at[static_cast<size_t>(c[i])].x, at[static_cast<size_t>(c[i - 1])].x);
    }
    // Neighbours in a layer at least one unit apart.
    for (auto& [d, xs] : layers) {
        std::sort(xs.begin(), xs.end());
        for (size_t i = 1; i < xs.size(); ++i)
            ASSERT_GE(xs[i] - xs[i - 1], 1 - 1e-9) << "layer " << d;
    }
    // No two pipes cross.
    for (size_t v = 1; v < parent.size(); ++v)
        for (size_t w = v + 1; w < parent.size(); ++w)
            ASSERT_FALSE(Cross(at[static_cast<size_t>(parent[v])], at[v],
                               at[static_cast<size_t>(parent[w])], at[w]))
                << "pipes to nodes " << v << " and " << w;
}

// The pipes drawn through their bends: no two share a point other than a node where they
// meet, or the stub below the node their links part from.
void ExpectNoCrossingPaths(const qx::drawing::NetworkDesign& d,
                           const qx::drawing::PlanGeometry& g) {
    std::vector<std::vector<Point>> paths;
    for (size_t k = 0; k < d.pipes.size(); ++k) {
        std::vector<Point> path{g.nodes[static_cast<size_t>(d.pipes[k].first)]};
        path.insert(path.end(), g.bends[k].begin(), g.bends[k].end());
        path.push_back(g.nodes[static_cast<size_t>(d.pipes[k].second)]);
        paths.push_back(std::move(path));
    }
    for (size_t i = 0; i < paths.size(); ++i)
        for (size_t j = i + 1; j < paths.size(); ++j)
            for (size_t a = 0; a + 1 < paths[i].size(); ++a)
                for (size_t b = 0; b + 1 < paths[j].size(); ++b) {
                    const Point p = paths[i][a], q = paths[i][a + 1];
                    const Point r = paths[j][b], s = paths[j][b + 1];
                    const bool sameStub = (p == r && q == s) || (p == s && q == r);
                    ASSERT_FALSE(!sameStub && Cross(p, q, r, s))
                        << "pipes " << d.pipes[i].row << " and " << d.pipes[j].row;
                }
}

} // namespace

TEST(TreeLayout, ChainStarAndUnevenSubtrees) {
    // A chain stands in one column.
    const std::vector<int> chain{-1, 0, 1, 2};
    const std::vector<Point> c = LayeredTreeLayout(chain);
    ASSERT_EQ(c.size(), 4u);
    for (const Point& p : c)
        EXPECT_DOUBLE_EQ(p.x, c[0].x);
    ExpectTidy(chain, c);

    // A star: the leaves side by side, one apart, the tank over their middle.
    const std::vector<int> star{-1, 0, 0, 0, 0};
    const std::vector<Point> s = LayeredTreeLayout(star);
    EXPECT_DOUBLE_EQ(s[2].x - s[1].x, 1);
    EXPECT_DOUBLE_EQ(s[4].x - s[1].x, 3);
    EXPECT_DOUBLE_EQ(s[0].x, (s[1].x + s[4].x) / 2);
    ExpectTidy(star, s);

    // Two wide subtrees with small ones between: the small ones are spread evenly in the
    // room the wide ones leave (Walker's apportioning), never piled against the left one.
    std::vector<int> uneven{-1, 0, 0, 0, 0};
    for (const int wide : {1, 4})
        for (int k = 0; k < 6; ++k)
            uneven.push_back(wide);
    const std::vector<Point> u = LayeredTreeLayout(uneven);
    ExpectTidy(uneven, u);
    EXPECT_NEAR(u[2].x - u[1].x, u[3].x - u[2].x, 1e-9);
    EXPECT_NEAR(u[3].x - u[2].x, u[4].x - u[3].x, 1e-9);
}

TEST(TreeLayout, RefusesWhatIsNoTreeInOrder) {
    EXPECT_TRUE(LayeredTreeLayout({}).empty());
    EXPECT_TRUE(LayeredTreeLayout({0, 0}).empty());      // the root has a parent
    EXPECT_TRUE(LayeredTreeLayout({-1, 2, 0}).empty());  // a parent after its child
    EXPECT_TRUE(LayeredTreeLayout({-1, 0, -1}).empty()); // a second root
    EXPECT_EQ(LayeredTreeLayout({-1}).size(), 1u);
}

// The generated studies of both kinds, their tree read from the checked study as the plan
// reads it: no crossing pipes, whatever the size.
class GeneratedTreeLayout : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(GeneratedTreeLayout, HasNoCrossingPipes) {
    const auto [pipes, hard] = GetParam();
    qx::tools::StudyOptions options;
    options.pipes = pipes;
    options.hard = hard;
    options.seed = 7;
    qx::test::GeneratedStudy study(options);
    qx::drawing::NetworkDesign design;
    std::string error;
    ASSERT_TRUE(qx::drawing::ReadDesign(study.doc, design, error)) << error;
    ASSERT_EQ(design.nodes.size(), static_cast<size_t>(pipes + 1));
    std::vector<int> parent;
    for (const qx::drawing::DesignNode& n : design.nodes)
        parent.push_back(n.parent);
    const std::vector<Point> at = LayeredTreeLayout(parent);
    ExpectTidy(parent, at);
    // The plan's automatic geometry is this drawing shaped for the page, upright or turned,
    // its layers spread; its pipes, square to the layers at their ends, cross nowhere either.
    for (const double aspect : {2.0, 0.5}) {
        SCOPED_TRACE(aspect);
        const qx::drawing::ShapedTree shaped = qx::drawing::ShapedTreeLayout(parent, aspect);
        EXPECT_GE(shaped.gap, qx::drawing::kMinLayerGap);
        EXPECT_LE(shaped.gap, qx::drawing::kMaxLayerGap);
        const qx::drawing::PlanGeometry g = qx::drawing::AutomaticGeometry(design, aspect);
        ASSERT_EQ(g.nodes.size(), at.size());
        EXPECT_FALSE(g.fromCoordinates);
        for (size_t i = 0; i < at.size(); ++i) {
            const Point expected = shaped.turned ? Point{-at[i].y * shaped.gap, -at[i].x}
                                                 : Point{at[i].x, at[i].y * shaped.gap};
            ASSERT_EQ(g.nodes[i], expected) << "node " << i;
        }
        ExpectNoCrossingPaths(design, g);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedTreeLayout,
                         ::testing::Combine(::testing::Values(10, 50, 200, 600, 1500),
                                            ::testing::Bool()));
