// Every id of each of our string tables has its text, and each table holds the texts of its
// ids only, each once: a missing text would be handed out as an empty one without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/strings.h"
#include "drawing/texts.h"
#include "engine/check/texts.h"
#include "engine/sizing/texts.h"
#include "framework/strings.h"
#include "report/texts.h"
#include "study/strings.h"
#include "support/strings.h"
#include "tabread/strings.h"
#include "text/errors.h"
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
    };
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

} // namespace
