// Trees past the study tables, made straight into the model, sized by the engine and by the
// general LP solver CLP on the same programme; their paths kept as a tree, without the path
// codes, read against a walk of each end's path.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <unordered_map>

#include "bench/lp_reference.h"
#include "tests/sizing/sizing_fixture.h"
#include "tools/large_tree.h"

namespace qx::test {
namespace {

struct Shape {
    int pipes;
    int path; // 0: long random branches
    bool fromStart;
};

class LargeTree : public ::testing::TestWithParam<Shape> {};

TEST_P(LargeTree, SameLeastCostAsClpAndEveryEndServed) {
    CQxDoc doc;
    tools::LargeTreeOptions options;
    options.pipes = GetParam().pipes;
    options.path = GetParam().path;
    options.seed = 11;
    ASSERT_TRUE(tools::FillLargeTree(doc, options));
    ASSERT_TRUE(doc.PathsAsTree());
    EXPECT_TRUE(doc.m_endPaths.empty()) << "no path code past the tables";
    const bench::LpReference reference(doc);
    const double lowest = doc.MinimumTankElevation();
    for (const double z : {lowest, lowest + 5.0}) {
        SCOPED_TRACE(testing::Message() << "tank at " << z);
        ASSERT_TRUE(GetParam().fromStart ? SolveFromStart(doc, z) : Solve(doc, z));
        const bench::LpSolution lp = reference.Solve(z);
        ASSERT_TRUE(lp.optimal);
        EXPECT_NEAR(doc.m_dCost, lp.cost, 1e-9 * lp.cost);
        ASSERT_TRUE(doc.ComputeNodeHeads(z, -1, -1));
        for (int32_t end : doc.m_ends) {
            const tagNode& node = doc.m_nodes[end];
            EXPECT_GE(node.computedHead, node.minPressure - 1e-6) << "end " << end;
        }
    }
}

// Long random branches; a main line with laterals, ends about 10 and about 800 pipes from
// the tank; the Simplex from the usual start on the laterals too.
INSTANTIATE_TEST_SUITE_P(Shapes, LargeTree,
                         ::testing::Values(Shape{5000, 0, false}, Shape{3000, 10, false},
                                           Shape{3000, 800, false}, Shape{2000, 300, true}));

// The pipes on the path of node, walked pipe by pipe towards the tank: each node's pipe
// towards the tank is the first that joins it to a node earlier in the node list.
std::set<int> WalkedPath(const CQxDoc& doc, const std::unordered_map<int32_t, size_t>& place,
                         int32_t node) {
    std::set<int> path;
    for (int32_t n = node; n != 1;) {
        int up = -1;
        for (size_t k = 0; k < doc.m_tubes.size() && up < 0; ++k) {
            const tagTube& t = doc.m_tubes[k];
            const int32_t other = t.firstNode == n ? t.secondNode : t.firstNode;
            if ((t.firstNode == n || t.secondNode == n) && place.at(other) < place.at(n))
                up = static_cast<int>(k);
        }
        if (up < 0)
            break;
        path.insert(up);
        const tagTube& t = doc.m_tubes[static_cast<size_t>(up)];
        n = t.firstNode == n ? t.secondNode : t.firstNode;
    }
    return path;
}

TEST(PathsAsTree, EveryEndsPathIsTheWalkedOne) {
    CQxDoc doc;
    tools::LargeTreeOptions options;
    options.pipes = 1600;
    options.path = 200;
    options.seed = 3;
    ASSERT_TRUE(tools::FillLargeTree(doc, options));
    ASSERT_TRUE(doc.PathsAsTree());
    std::unordered_map<int32_t, size_t> place;
    for (size_t i = 0; i < doc.m_nodeList.size(); ++i)
        place.emplace(doc.m_nodeList[i], i);
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> anyEnd(0, doc.m_ends.size() - 1);
    for (int i = 0; i < 40; ++i) {
        const int32_t end = doc.m_ends[anyEnd(random)];
        const std::set<int> walked = WalkedPath(doc, place, end);
        EXPECT_GT(walked.size(), 100u);
        for (int l = 0; l < static_cast<int>(doc.m_tubes.size()); ++l)
            ASSERT_EQ(doc.IsOnPath(end, l), walked.count(l) ? 1 : 0)
                << "end " << end << " pipe " << l;
    }
}

// A network a study holds keeps its path codes; the tree made beside them says the same.
TEST(PathsAsTree, TheTreeAgreesWithAStudysPathCodes) {
    CQxDoc doc;
    tools::LargeTreeOptions options;
    options.pipes = 1200;
    options.seed = 5;
    ASSERT_TRUE(tools::FillLargeTree(doc, options));
    ASSERT_FALSE(doc.PathsAsTree());
    ASSERT_EQ(doc.m_endPaths.size(), doc.m_ends.size());
    int on = 0;
    for (const int32_t end : doc.m_ends)
        for (int l = 0; l < static_cast<int>(doc.m_tubes.size()); ++l) {
            const int bit = doc.IsOnPath(end, l);
            on += bit;
            ASSERT_EQ(doc.m_pathTree.OnPath(end, l), bit == 1) << "end " << end << " pipe " << l;
        }
    EXPECT_GT(on, static_cast<int>(doc.m_ends.size()) * 10);
}

} // namespace
} // namespace qx::test
