#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "text/codepage.h"
#include "text/language.h"
#include "text/string_table.h"

namespace {

TEST(StringTable, HandsOutCodePageTextById) {
    const qx::StringTable table{{7, "Κόστος (€/m)"}, {8, "plain"}};
    EXPECT_STREQ(table.Get(7), "\xCA\xFC\xF3\xF4\xEF\xF2 (\x80/m)");
    EXPECT_STREQ(table.Get(8), "plain");
    EXPECT_STREQ(table.Find(8), "plain");
    EXPECT_EQ(table.Find(9), nullptr);
    EXPECT_TRUE(table.Has(7));
    EXPECT_FALSE(table.Has(9));
}

// An id without a text stops a debug build; elsewhere the gap shows where the text belongs.
TEST(StringTable, AnIdWithoutItsTextIsNeverAnEmptyText) {
    const qx::StringTable table{{7, "a"}};
    EXPECT_DEBUG_DEATH(table.Get(9), "without its text");
#ifdef NDEBUG
    EXPECT_STREQ(table.Get(9), "[text 9]");
    EXPECT_EQ(table.Get(9), table.Get(9)); // one marker an id, kept for the table's life
    EXPECT_STREQ(table.Get(12345), "[text 12345]");
    EXPECT_FALSE(table.Has(9)); // asking adds no entry
#endif
}

#define QX_TEST_TEXT_IDS(X) X(IDS_SEVEN, 7) X(IDS_EIGHT, IDS_SEVEN + 1)
QX_TEXT_IDS(TestTextId, QX_TEST_TEXT_IDS);

TEST(StringTable, KeepsTheIdsAsGivenAndTheEnumListsEveryId) {
    EXPECT_EQ(IDS_EIGHT, 8);
    EXPECT_EQ(std::vector<int>(std::begin(kEveryTestTextId), std::end(kEveryTestTextId)),
              (std::vector<int>{7, 8}));
    const qx::StringTable table{{IDS_EIGHT, "b"}, {IDS_SEVEN, "a"}, {IDS_EIGHT, "c"}};
    EXPECT_EQ(table.Ids(), (std::vector<int>{8, 7, 8}));
    EXPECT_STREQ(table.Get(IDS_EIGHT), "b"); // the first text given
}

// Under English each id gives its English text, in the code page like the Greek; an id whose
// English is not written gives the Greek; the Greek is untouched by the choice.
TEST(StringTable, GivesTheTextOfTheCurrentLanguage) {
    const qx::StringTable table{{1, "Κάτοψη", "Plan – top"}, {2, "Μηκοτομή"}};
    struct Case {
        qx::Language language;
        int id;
        std::string text;
    };
    const Case cases[] = {{qx::Language::Greek, 1, qx::Utf8ToCp1253("Κάτοψη")},
                          {qx::Language::English, 1, qx::Utf8ToCp1253("Plan – top")},
                          {qx::Language::English, 2, qx::Utf8ToCp1253("Μηκοτομή")},
                          {qx::Language::Greek, 2, qx::Utf8ToCp1253("Μηκοτομή")}};
    for (const Case& c : cases) {
        qx::SetLanguage(c.language);
        EXPECT_EQ(table.Get(c.id), c.text) << c.id;
    }
    qx::SetLanguage(qx::Language::Greek);
}

} // namespace
