#include "text/string_table.h"

#include "text/codepage.h"

namespace qx {

StringTable::StringTable(std::initializer_list<StringEntry> entries) {
    for (const StringEntry& e : entries)
        m_texts.emplace(e.id, Utf8ToCp1253(e.utf8));
}

StringTable::StringTable(std::initializer_list<std::span<const StringEntry>> parts) {
    for (const auto& part : parts)
        for (const StringEntry& e : part)
            m_texts.emplace(e.id, Utf8ToCp1253(e.utf8));
}

const char* StringTable::Get(int id) const {
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? "" : it->second.c_str();
}

bool StringTable::Has(int id) const {
    return m_texts.count(id) != 0;
}

} // namespace qx
