#include <gtest/gtest.h>

#include <vector>

#include "support/support.h"
#include "tabread/tabread.h"

namespace {

std::vector<int> Index(bool probabilistic, size_t count) {
    const int32_t* index = probabilistic ? InqIndexNodes1() : InqIndexNodes();
    return std::vector<int>(index, index + count);
}

TEST(PutNodeIndex, StoresTheNodesAboveOneInAscendingOrder) {
    struct Case {
        std::vector<int> list;
        int count;
        std::vector<int> expected; // first slots; the rest must be zero
    };
    const Case cases[] = {
        {{1, 7, 3, 12}, 4, {3, 7, 12}},
        {{1, 7, 3, 12}, 3, {3, 7}}, // only the first count entries count
        {{1}, 1, {}},
        {{}, 0, {}},
        {{1, 5, 5, 5}, 4, {5}},       // repeats: ends anyway, each node once
        {{9, 1, 0, -4}, 4, {9}},      // nothing below 2 is a node row
        {{2, 3, 4, 1}, 4, {2, 3, 4}}, // node 1 anywhere in the list
    };
    for (bool probabilistic : {false, true}) {
        for (const Case& c : cases) {
            int32_t* index = probabilistic ? InqIndexNodes1() : InqIndexNodes();
            std::fill(index, index + 1500, -1);
            PutNodeIndex(c.list.data(), c.count, probabilistic);
            std::vector<int> expected = c.expected;
            expected.resize(1500, 0);
            EXPECT_EQ(Index(probabilistic, 1500), expected) << "count " << c.count;
        }
    }
}

TEST(PutNodeIndex, TheTankHasNoRowSoAFullTableHoldsEveryOtherNode) {
    struct Case {
        int count;      // list entries used: nodes 1 .. count
        int lastFilled; // node in the last filled slot
        int filledSlots;
    };
    std::vector<int> list(3000);
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = static_cast<int>(i + 1);
    for (const Case c : {Case{1500, 1500, 1499}, Case{1501, 1501, 1500}, Case{3000, 1501, 1500}}) {
        InqIndexNodes1()[1499] = 77;
        PutNodeIndex(list.data(), c.count, 0);
        EXPECT_EQ(InqIndexNodes()[0], 2) << c.count;
        EXPECT_EQ(InqIndexNodes()[c.filledSlots - 1], c.lastFilled) << c.count;
        if (c.filledSlots < 1500) {
            EXPECT_EQ(InqIndexNodes()[c.filledSlots], 0) << c.count;
        }
        EXPECT_EQ(InqIndexNodes1()[1499], 77) << "the other index is not touched";
    }
    InqIndexNodes1()[1499] = 0;
}

} // namespace
