// Every id of each of our string tables has its text, and each table holds the texts of its
// ids only, each once: a missing text would be handed out as an empty one without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/strings.h"
#include "batch/texts.h"
#include "drawing/texts.h"
#include "engine/check/texts.h"
#include "engine/sizing/texts.h"
#include "exchange/texts.h"
#include "framework/strings.h"
#include "report/texts.h"
#include "study/strings.h"
#include "support/strings.h"
#include "tabread/strings.h"
#include "text/codepage.h"
#include "text/errors.h"
#include "text/language.h"
#include "views/strings.h"

namespace {

struct Table {
    const char* name;
    std::vector<int> ids;                 // as the table gives them
    std::vector<int> enumIds;             // as its id enum declares them
    std::function<const char*(int)> find; // the table's text of an id, nullptr for none
};

template <typename Enum, size_t N> std::vector<int> EnumIds(const Enum (&every)[N]) {
    return std::vector<int>(std::begin(every), std::end(every));
}

// The ids of a part of the table that holds the texts of two enums.
std::vector<int> Both(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> EntryIds(std::span<const qx::StringEntry> entries) {
    std::vector<int> ids;
    for (const qx::StringEntry& e : entries)
        ids.push_back(e.id);
    return ids;
}

std::function<const char*(int)> TextOf(const qx::StringTable& table) {
    return [&table](int id) { return table.Find(id); };
}

std::vector<Table> Tables() {
    using namespace qx;
    return {
        {"support", support::Strings().Ids(), EnumIds(support::kEveryStringId),
         TextOf(support::Strings())},
        {"tabread", tabread::Strings().Ids(), EnumIds(tabread::kEveryStringId),
         TextOf(tabread::Strings())},
        {"framework", framework::Strings().Ids(), EnumIds(framework::kEveryStringId),
         TextOf(framework::Strings())},
        {"shell", ShellStrings().Ids(), EnumIds(kEveryShellStringId), TextOf(ShellStrings())},
        {"views", ViewStrings().Ids(), EnumIds(kEveryViewStringId), TextOf(ViewStrings())},
        {"document", EntryIds(kDocumentTexts), EnumIds(kEveryDocumentTextId),
         TextOf(ProgramStrings())},
        {"report", EntryIds(kReportTexts), EnumIds(kEveryReportTextId), TextOf(ProgramStrings())},
        {"check", EntryIds(kCheckTexts),
         Both(EnumIds(kEveryCheckTextId), EnumIds(kEveryCommonTextId)), TextOf(ProgramStrings())},
        {"sizing", EntryIds(kSizingTexts), EnumIds(kEverySizingTextId), TextOf(ProgramStrings())},
        {"drawing", EntryIds(kDrawingTexts), EnumIds(drawing::kEveryDrawingTextId),
         TextOf(ProgramStrings())},
        {"qxbatch", batch::BatchStrings().Ids(),
         Both(EnumIds(batch::kEveryBatchTextId), EnumIds(batch::kEveryHelpTextId)),
         TextOf(batch::BatchStrings())},
        {"exchange", exchange::ExchangeStrings().Ids(), EnumIds(exchange::kEveryExchangeTextId),
         TextOf(exchange::ExchangeStrings())},
    };
}

// The tables of texts that were English before they had Greek: what they show with no
// language chosen is their English.
struct EnglishFirstTable {
    const char* name;
    const qx::StringTable& table;
};

std::vector<EnglishFirstTable> EnglishFirstTables() {
    return {{"qxbatch", qx::batch::BatchStrings()}, {"exchange", qx::exchange::ExchangeStrings()}};
}

// The language for as long as it lives.
class LanguageScope {
public:
    explicit LanguageScope(qx::Language language) : m_previous(qx::CurrentLanguage()) {
        qx::SetLanguage(language);
    }
    ~LanguageScope() { qx::SetLanguage(m_previous); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    qx::Language m_previous;
};

// The text of id in language, in UTF-8.
std::string TextIn(const qx::StringTable& table, int id, qx::Language language) {
    const LanguageScope scope(language);
    const char* text = table.Find(id);
    return text ? qx::Cp1253ToUtf8(text) : std::string();
}

// Whether text holds a letter of the Greek alphabet (with or without accents).
bool HasGreekLetter(const std::string& utf8) {
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
        // U+0386-U+03FF are CE 86 - CF BF.
        if ((lead == 0xCE && next >= 0x86) || lead == 0xCF)
            return true;
    }
    return false;
}

std::vector<int> Sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(StringTables, EveryIdOfTheEnumHasItsTextAndNoTextIsWithoutAnId) {
    for (const Table& t : Tables()) {
        SCOPED_TRACE(t.name);
        for (int id : t.enumIds) {
            EXPECT_TRUE(Contains(t.ids, id)) << "id " << id << " has no text of its own here";
            const char* text = t.find(id);
            EXPECT_TRUE(text && *text) << "id " << id << " has no text";
        }
        for (int id : t.ids)
            EXPECT_TRUE(Contains(t.enumIds, id)) << "the text " << id << " has no id";
        const std::vector<int> ids = Sorted(t.ids);
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id given twice";
    }
}

// The program's table gathers the texts of several subsystems: no number is taken twice.
TEST(StringTables, TheProgramsTableTakesEachNumberOnce) {
    std::vector<int> ids = Sorted(qx::ProgramStrings().Ids());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// Every error of the error table has its text, in the table of the library that reports it,
// and a code of its own.
TEST(StringTables, EveryErrorHasItsText) {
    using namespace qx;
    std::vector<int> codes;
    for (const ErrorRecord& e : kErrors) {
        const StringTable& table =
            e.table == ErrorTextTable::Tabread ? tabread::Strings() : ProgramStrings();
        const char* text = table.Find(e.textId);
        EXPECT_TRUE(text && *text) << "error " << e.code << ": no text " << e.textId;
        EXPECT_EQ(FindError(e.code), &e);
        EXPECT_EQ(e.HelpContext(), 0x30000u + static_cast<uint32_t>(e.code));
        codes.push_back(e.code);
    }
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << "a code twice";
    EXPECT_EQ(FindError(999), nullptr);
}

// Every id of the tables that were English first has its Greek and its English, written apart
// (the English holds no Greek letter, the Greek is not the English), and with no language
// chosen the English shows, as it always has.
TEST(StringTables, TheConsolesTextsHaveBothLanguagesAndShowTheirEnglishUntold) {
    using qx::Language;
    for (const EnglishFirstTable& t : EnglishFirstTables()) {
        SCOPED_TRACE(t.name);
        for (int id : t.table.Ids()) {
            const std::string greek = TextIn(t.table, id, Language::Greek);
            const std::string english = TextIn(t.table, id, Language::English);
            EXPECT_TRUE(HasGreekLetter(greek)) << "id " << id << " has no Greek: " << greek;
            EXPECT_FALSE(HasGreekLetter(english)) << "id " << id << " has Greek: " << english;
            EXPECT_FALSE(english.empty()) << "id " << id;
            EXPECT_NE(english.find_first_not_of(" \n"), std::string::npos) << "id " << id;
            EXPECT_EQ(TextIn(t.table, id, Language::Untold), english) << "id " << id;
        }
    }
}

// The printf conversions of each text are the same in both languages, in the same order: a
// Greek text with a conversion the English has not would read arguments that are not there.
TEST(StringTables, BothLanguagesOfAConsoleTextTakeTheSameArguments) {
    using qx::Language;
    // "%" with its flags, width, precision and length, and the conversion.
    const auto conversions = [](const std::string& text) {
        std::string found;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%')
                continue;
            const size_t end = text.find_first_not_of("-+ #0123456789.*hlzjtL", i + 1);
            if (end == std::string::npos)
                break;
            found += text.substr(i, end - i + 1) + " ";
            i = end;
        }
        return found;
    };
    for (const EnglishFirstTable& t : EnglishFirstTables()) {
        SCOPED_TRACE(t.name);
        for (int id : t.table.Ids())
            EXPECT_EQ(conversions(TextIn(t.table, id, Language::Greek)),
                      conversions(TextIn(t.table, id, Language::English)))
                << "id " << id;
    }
}

} // namespace
