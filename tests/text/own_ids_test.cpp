// The network's own IDs beside the whole numbers of a text.
#include <gtest/gtest.h>

#include <map>

#include "text/own_ids.h"

namespace qx {
namespace {

// The lookup goes by value alone and gives an empty string for an unknown number, which adds
// nothing: 601 and 4 stay bare. So does 3, whose ID is the number itself.
TEST(OwnIds, GoBesideTheWholeNumbersTheyName) {
    const std::map<long, std::string> ids = {{7, "Hydrant A"}, {12, "Κόμβος_12"}, {3, "3"}};
    const auto byValue = [&ids](size_t, long value) {
        const auto at = ids.find(value);
        return at == ids.end() ? std::string() : at->second;
    };
    struct Case {
        const char* text;
        const char* shown;
    };
    for (const Case& c : {
             // A point between digits makes a decimal, passed over whole, while the one in "7. "
             // ends a sentence and 7 is named. The minus sign is left out: -7 is looked up as 7.
             Case{"Κόμβος 7 Υπολογισμένο 101.25", "Κόμβος 7 (Hydrant A) Υπολογισμένο 101.25"},
             Case{"601: Κόμβος 12", "601: Κόμβος 12 (Κόμβος_12)"},
             Case{"7.12 and 12.7 are decimals", "7.12 and 12.7 are decimals"},
             Case{"Σωλήνας 7. Απαράδεκτος 12", "Σωλήνας 7 (Hydrant A). Απαράδεκτος 12 (Κόμβος_12)"},
             Case{"3 is its own name, 4 has none", "3 is its own name, 4 has none"},
             Case{"-7", "-7 (Hydrant A)"},
             Case{"", ""},
         })
        EXPECT_EQ(WithOwnIds(c.text, byValue), c.shown) << c.text;
}

TEST(OwnIds, CountTheWholeNumbersInOrderSkippingDecimals) {
    std::vector<std::pair<size_t, long>> asked;
    const std::string shown =
        WithOwnIds("203: pipe 12 joins 9 and 9, 1.5 m, 1e+05", [&](size_t n, long v) {
            asked.emplace_back(n, v);
            return n == 1 ? std::string("p1a") : std::string();
        });
    EXPECT_EQ(shown, "203: pipe 12 (p1a) joins 9 and 9, 1.5 m, 1e+05");
    // Positions count occurrences, so 9 is asked twice, as 2 and 3. 1.5 takes no position; 1e+05
    // is asked as 1 and 5.
    const std::vector<std::pair<size_t, long>> expected = {{0, 203}, {1, 12}, {2, 9},
                                                           {3, 9},   {4, 1},  {5, 5}};
    EXPECT_EQ(asked, expected);
}

} // namespace
} // namespace qx
