// The flat node store against std::map doing the same: every lookup, every record and the
// records stored in the order they came, for numbers in the array's reach and outside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "study/records.h"

namespace {

using qx::MNodes;
using qx::tagNode;

// The store holds what the map holds, and nothing else.
void ExpectSame(const MNodes& store, const std::map<int32_t, double>& map,
                const std::vector<int32_t>& probes) {
    ASSERT_EQ(store.size(), map.size());
    EXPECT_EQ(store.empty(), map.empty());
    std::set<int32_t> seen;
    for (const auto& [n, node] : store) {
        EXPECT_TRUE(seen.insert(n).second) << n;
        ASSERT_EQ(map.count(n), 1u) << n;
        EXPECT_EQ(node.ground, map.at(n)) << n;
    }
    for (const int32_t n : probes) {
        const auto it = store.find(n);
        ASSERT_EQ(store.count(n), map.count(n)) << n;
        ASSERT_EQ(it != store.end(), map.count(n) == 1) << n;
        if (it != store.end()) {
            EXPECT_EQ(it->first, n);
            EXPECT_EQ(it->second.ground, map.at(n));
            EXPECT_EQ(store.at(n).ground, map.at(n));
        } else {
            EXPECT_THROW(store.at(n), std::out_of_range) << n;
        }
    }
}

TEST(NodeStore, FindsWhatAMapFinds) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Small numbers, a network's large ones, the array's edge, and ones no array reaches.
    std::vector<int32_t> numbers = {1,  2,    9999, 999999, (1 << 22) - 1, 1 << 22, 123456789, kMax,
                                    -1, kMin, 0,    3,      (1 << 22) + 7};
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> near(0, 200000), any(kMin, kMax);
    for (int i = 0; i < 3000; ++i)
        numbers.push_back(i % 10 == 0 ? any(random) : near(random));
    std::vector<int32_t> probes = numbers;
    for (int i = 0; i < 3000; ++i)
        probes.push_back(i % 10 == 0 ? any(random) : near(random));

    MNodes store;
    std::map<int32_t, double> map;
    std::vector<int32_t> order; // the numbers as first stored
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int32_t n = numbers[i];
        const double ground = static_cast<double>(i) + 0.5;
        if (!map.count(n))
            order.push_back(n);
        if (i % 3 == 0) {
            // Looked up without a record: a zero one, then set.
            EXPECT_EQ(store[n].ground, map.count(n) ? map[n] : 0.0);
            store[n].ground = ground;
        } else {
            store[n] = tagNode{0, 0, ground, 0, 0, 0};
        }
        map[n] = ground;
        if (i % 500 == 0)
            ExpectSame(store, map, probes);
    }
    ExpectSame(store, map, probes);
    std::vector<int32_t> stored;
    for (const auto& record : store)
        stored.push_back(record.first);
    EXPECT_EQ(stored, order);

    // A copy holds the same and stands apart; a cleared store holds nothing.
    MNodes copy;
    copy[5].ground = 1;
    copy = store;
    ExpectSame(copy, map, probes);
    copy[kMin + 1].ground = 2;
    copy.clear();
    ExpectSame(copy, {}, probes);
    ExpectSame(store, map, probes);
    const MNodes constructed(store);
    ExpectSame(constructed, map, probes);
    // Records listed: a number given twice keeps its first, as a map's list does.
    const MNodes listed = {{7, tagNode{0, 0, 1.5, 0, 0, 0}},
                           {kMin, tagNode{0, 0, 2.5, 0, 0, 0}},
                           {7, tagNode{0, 0, 3.5, 0, 0, 0}}};
    ExpectSame(listed, {{7, 1.5}, {kMin, 2.5}}, probes);
}

} // namespace
