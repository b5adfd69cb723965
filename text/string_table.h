// A string table: numbered texts, written in UTF-8 in the sources and handed out in the
// single-byte Greek code page. Each deliverable defines its own table once.
#pragma once

#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The ids of a table: one enum, and every id of it in kEvery<Enum>, both from one list of
// X(name, number) entries, so that a test can ask the table for the text of each id:
//
//     #define QX_FRAMEWORK_TEXT_IDS(X) X(IDS_UNTITLED, 1) X(IDS_OPEN_FAILED, 2)
//     QX_TEXT_IDS(StringId, QX_FRAMEWORK_TEXT_IDS);
//
// declares enum StringId : int { IDS_UNTITLED = 1, IDS_OPEN_FAILED = 2 } and
// kEveryStringId = {IDS_UNTITLED, IDS_OPEN_FAILED}.
#define QX_TEXT_ID_ENUMERATOR(name, number) name = (number),
#define QX_TEXT_ID_NAME(name, number) name,
#define QX_TEXT_IDS(Enum, LIST)                                                                    \
    enum Enum : int { LIST(QX_TEXT_ID_ENUMERATOR) };                                               \
    inline constexpr Enum kEvery##Enum[] = {LIST(QX_TEXT_ID_NAME)}

namespace qx {

// One text in both languages: the Greek, as the program has always shown it, and the English
// (nullptr until it is written).
struct StringEntry {
    int id;
    const char* utf8;
    const char* english = nullptr;
};

// What a table shows when no language was chosen: the program's tables their Greek, the
// console's messages (English before they had Greek) their English.
enum class UntoldShows { Greek, English };

class StringTable {
public:
    StringTable(std::initializer_list<StringEntry> entries,
                UntoldShows untold = UntoldShows::Greek);
    // A table whose entries are kept in several lists (one per subsystem).
    explicit StringTable(std::initializer_list<std::span<const StringEntry>> parts,
                         UntoldShows untold = UntoldShows::Greek);

    // The text of id in the code page, in the current language (the Greek where the English is
    // not written; with no language chosen, as UntoldShows says); the pointer stays valid for the
    // table's life. Every id of a table's enum has its text (a test holds each table to it), so an
    // id without one is a slip of ours: a debug build stops on it, a release build shows
    // MissingText(id) where the text belongs, so the gap is seen and reported rather than passing
    // as an empty line.
    const char* Get(int id) const;

    // The text of id, or nullptr where the table has none: for lookups that may rightly find
    // nothing (the prompt of a command that has none).
    const char* Find(int id) const;

    // The English of id, written beside its Greek, whatever the current language; nullptr
    // where none is written (a test holds the program's tables to have each).
    const char* FindEnglish(int id) const;

    // Whether the table has an entry for id.
    bool Has(int id) const;

    // The ids of the entries as they were given (an id given twice is there twice).
    const std::vector<int>& Ids() const { return m_ids; }

private:
    void Add(const StringEntry& e);
    std::unordered_map<int, std::string> m_texts;
    std::unordered_map<int, std::string> m_english;
    UntoldShows m_untold;
    std::vector<int> m_ids;
    // The markers handed out for ids without a text (any thread may ask).
    mutable std::mutex m_missingLock;
    mutable std::unordered_map<int, std::string> m_missing;
};

// What Get shows in place of the text of an id that has none: "[text 1234]".
std::string MissingText(int id);

} // namespace qx
