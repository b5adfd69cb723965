/*
 * Converts every entry to the code page once, at construction, into a Greek and an English map, so
 * lookups hand out pointers into stored strings. Find picks the map by the current language at
 * each call, and Get adds a marker for ids it cannot find.
 */
#include "text/string_table.h"

#include <cassert>

#include "text/codepage.h"
#include "text/language.h"

namespace qx {

StringTable::StringTable(std::initializer_list<StringEntry> entries, UntoldShows untold)
    : m_untold(untold) {
    for (const StringEntry& e : entries)
        Add(e);
}

StringTable::StringTable(std::initializer_list<std::span<const StringEntry>> parts,
                         UntoldShows untold)
    : m_untold(untold) {
    for (const auto& part : parts)
        for (const StringEntry& e : part)
            Add(e);
}

void StringTable::Add(const StringEntry& e) {
    // emplace leaves an existing text alone, so the first Greek text of a repeated id stays.
    m_texts.emplace(e.id, Utf8ToCp1253(e.utf8));
    if (e.english)
        m_english.emplace(e.id, Utf8ToCp1253(e.english));
    m_ids.push_back(e.id);
}

const char* StringTable::Get(int id) const {
    if (const char* text = Find(id))
        return text;
    assert(!"a text id without its text");
    // Get is const yet inserts here, hence the lock. The map's nodes do not move on a rehash, so
    // markers handed out earlier stay valid.
    const std::lock_guard<std::mutex> lock(m_missingLock);
    return m_missing.try_emplace(id, MissingText(id)).first->second.c_str();
}

const char* StringTable::Find(int id) const {
    const Language language = CurrentLanguage();
    if (language == Language::English ||
        (language == Language::Untold && m_untold == UntoldShows::English)) {
        const auto english = m_english.find(id);
        if (english != m_english.end())
            return english->second.c_str();
    }
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? nullptr : it->second.c_str();
}

const char* StringTable::FindEnglish(int id) const {
    const auto it = m_english.find(id);
    return it == m_english.end() ? nullptr : it->second.c_str();
}

bool StringTable::Has(int id) const {
    return m_texts.count(id) != 0;
}

std::string MissingText(int id) {
    return "[text " + std::to_string(id) + "]";
}

} // namespace qx
