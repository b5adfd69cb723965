/*
 * Checks how a string table hands out its texts and how the language is chosen. Entries are
 * written in UTF-8 and come back in code page 1253. The language set by SetLanguage lives outside
 * the tables and picks the Greek or the English text; while it is Untold, the table's own
 * UntoldShows decides. ChooseLanguage is tested apart from the tables, with its locale variables
 * fed through a function instead of the real environment.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/codepage.h"
#include "text/language.h"
#include "text/string_table.h"

namespace {

TEST(StringTable, HandsOutCodePageTextById) {
    const qx::StringTable table{{7, "Κόστος (€/m)"}, {8, "plain"}};
    // One byte a character: the euro sign is 0x80 in code page 1253, where UTF-8 takes three
    // bytes.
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
    // With NDEBUG the macro just runs the call and expects no death, so the marker text can only
    // be checked in the block below.
    EXPECT_DEBUG_DEATH(table.Get(9), "without its text");
#ifdef NDEBUG
    EXPECT_STREQ(table.Get(9), "[text 9]");
    // Two const char* are compared by address here, so equal text in a new buffer would fail.
    EXPECT_EQ(table.Get(9), table.Get(9)); // one marker an id, kept for the table's life
    EXPECT_STREQ(table.Get(12345), "[text 12345]");
    EXPECT_FALSE(table.Has(9)); // asking adds no entry
#endif
}

// IDS_EIGHT is worked out from IDS_SEVEN (7 + 1 = 8), so it must stay after it in the list.
#define QX_TEST_TEXT_IDS(X) X(IDS_SEVEN, 7) X(IDS_EIGHT, IDS_SEVEN + 1)
QX_TEXT_IDS(TestTextId, QX_TEST_TEXT_IDS);

TEST(StringTable, KeepsTheIdsAsGivenAndTheEnumListsEveryId) {
    EXPECT_EQ(IDS_EIGHT, 8);
    EXPECT_EQ(std::vector<int>(std::begin(kEveryTestTextId), std::end(kEveryTestTextId)),
              (std::vector<int>{7, 8}));
    // The repeated id stays in Ids(), in the order given, though Get only reaches its first text.
    const qx::StringTable table{{IDS_EIGHT, "b"}, {IDS_SEVEN, "a"}, {IDS_EIGHT, "c"}};
    EXPECT_EQ(table.Ids(), (std::vector<int>{8, 7, 8}));
    EXPECT_STREQ(table.Get(IDS_EIGHT), "b"); // the first text given
}

// Under English each id gives its English text, in the code page like the Greek; an id whose
// English is not written gives the Greek. Untold gives what the table was made to show.
TEST(StringTable, GivesTheTextOfTheCurrentLanguage) {
    using qx::Language;
    using qx::UntoldShows;
    const std::initializer_list<qx::StringEntry> entries{{1, "Κάτοψη", "Plan – top"},
                                                         {2, "Μηκοτομή"}};
    const std::string plan = qx::Utf8ToCp1253("Κάτοψη"), english = qx::Utf8ToCp1253("Plan – top"),
                      profile = qx::Utf8ToCp1253("Μηκοτομή");
    struct Case {
        Language language;
        UntoldShows untold;
        int id;
        std::string text;
    };
    // A chosen language outranks UntoldShows, which matters in the Untold rows alone. Id 2 has no
    // English, so it gives its Greek in the English rows too.
    const Case cases[] = {
        {Language::Greek, UntoldShows::Greek, 1, plan},
        {Language::Greek, UntoldShows::English, 1, plan},
        {Language::English, UntoldShows::Greek, 1, english},
        {Language::English, UntoldShows::Greek, 2, profile},
        {Language::Untold, UntoldShows::Greek, 1, plan},
        {Language::Untold, UntoldShows::English, 1, english},
        {Language::Untold, UntoldShows::English, 2, profile},
    };
    for (const Case& c : cases) {
        const qx::StringTable table(entries, c.untold);
        // Set after the table is built: the text must follow the language at the time of Get, not
        // at construction.
        qx::SetLanguage(c.language);
        EXPECT_EQ(table.Get(c.id), c.text) << static_cast<int>(c.language) << " " << c.id;
    }
    // Put back so that later tests in the same process start with no language chosen.
    qx::SetLanguage(Language::Untold);
}

// The command line, then the setting, then the first locale variable set.
TEST(Language, IsChosenByCommandLineSettingThenLocale) {
    using qx::Language;
    // Static, so the lambda can read them without a capture; only a captureless lambda turns into
    // the plain function pointer that +environment makes.
    static const char* lcAll;
    static const char* lcMessages;
    static const char* lang;
    const auto environment = [](const char* name) -> const char* {
        const std::string_view n = name;
        return n == "LC_ALL"        ? lcAll
               : n == "LC_MESSAGES" ? lcMessages
               : n == "LANG"        ? lang
                                    : nullptr;
    };
    struct Case {
        std::optional<Language> commandLine, setting;
        const char *all, *messages, *language;
        Language chosen;
    };
    // An empty variable counts as unset: with LC_ALL "" the el_GR of LC_MESSAGES decides. "C" and
    // "POSIX" count as set, so they end the search with Untold even when LANG is Greek. Another
    // locale, such as de_DE, gives English.
    const Case cases[] = {
        {Language::English, Language::Greek, "el_GR.UTF-8", nullptr, nullptr, Language::English},
        {std::nullopt, Language::Greek, "en_US.UTF-8", nullptr, nullptr, Language::Greek},
        {std::nullopt, std::nullopt, nullptr, nullptr, nullptr, Language::Untold},
        {std::nullopt, std::nullopt, "", "el_GR", "de_DE.UTF-8", Language::Greek},
        {std::nullopt, std::nullopt, nullptr, nullptr, "de_DE.UTF-8", Language::English},
        {std::nullopt, std::nullopt, "C", nullptr, "el_GR.UTF-8", Language::Untold},
        {std::nullopt, std::nullopt, nullptr, "POSIX", "el_GR.UTF-8", Language::Untold},
        {std::nullopt, std::nullopt, nullptr, nullptr, "C.UTF-8", Language::Untold},
        {std::nullopt, std::nullopt, nullptr, nullptr, "el", Language::Greek},
    };
    for (const Case& c : cases) {
        lcAll = c.all;
        lcMessages = c.messages;
        lang = c.language;
        EXPECT_EQ(qx::ChooseLanguage(c.commandLine, c.setting, +environment), c.chosen)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.language ? c.language : "-");
    }
    EXPECT_EQ(qx::LanguageNamed("el"), Language::Greek);
    EXPECT_EQ(qx::LanguageNamed("en"), Language::English);
    EXPECT_EQ(qx::LanguageNamed("fr"), std::nullopt);
}

} // namespace
