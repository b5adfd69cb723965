#include <gtest/gtest.h>

#include "text/string_table.h"

namespace {

TEST(StringTable, HandsOutCodePageTextByIdAndEmptyForUnknown) {
    const qx::StringTable table{{7, "Κόστος (€/m)"}, {8, "plain"}};
    EXPECT_STREQ(table.Get(7), "\xCA\xFC\xF3\xF4\xEF\xF2 (\x80/m)");
    EXPECT_STREQ(table.Get(8), "plain");
    EXPECT_STREQ(table.Get(9), "");
    EXPECT_TRUE(table.Has(7));
    EXPECT_FALSE(table.Has(9));
}

} // namespace
