// Where each node of the base tree stands and the pipe it hangs from, whether the node
// numbers are a study's (at most 9999) or far apart.
#include <gtest/gtest.h>

#include <vector>

#include "engine/check/tank_links.h"

namespace qx::test {
namespace {

TEST(TankLinks, FindsEveryNodeWhetherItsNumbersAreCloseOrFarApart) {
    // The tank, node 5 below it, nodes 7 and 3 below node 5; node 5 listed twice, as a list
    // that is not a tree may have it.
    for (const int32_t far : {0, 100000000}) {
        SCOPED_TRACE(far);
        const std::vector<int32_t> list = {1, 5 + far, 7 + far, 3 + far, 5 + far};
        const std::vector<tagTube> tubes = {
            {5 + far, 7 + far, 10, 0}, {1, 5 + far, 10, 0}, {3 + far, 5 + far, 10, 0}};
        const TankLinks links(tubes, list);
        struct Case {
            int32_t node;
            int position, pipe;
        };
        const Case cases[] = {{1, 0, -1},           {5 + far, 1, 1},     {7 + far, 2, 0},
                              {3 + far, 3, 2},      {4 + far, -1, -1},   {-1, -1, -1},
                              {far + 1000, -1, -1}, {2000000000, -1, -1}};
        for (const Case& c : cases) {
            EXPECT_EQ(links.Position(c.node), c.position) << c.node;
            EXPECT_EQ(links.PipeOf(c.node), c.pipe) << c.node;
        }
        EXPECT_EQ(links.UpstreamAt(2), 1);
        EXPECT_EQ(links.UpstreamAt(3), 1);
    }
}

} // namespace
} // namespace qx::test
