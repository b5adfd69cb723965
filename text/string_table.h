// A string table: numbered texts, written in UTF-8 in the sources and handed out in the
// single-byte Greek code page. Each deliverable defines its own table once.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>

namespace qx {

struct StringEntry {
    int id;
    const char* utf8;
};

class StringTable {
public:
    StringTable(std::initializer_list<StringEntry> entries);
    // A table whose entries are kept in several lists (one per subsystem).
    explicit StringTable(std::initializer_list<std::span<const StringEntry>> parts);

    // The text of id in the code page; an empty text for an unknown id. The pointer stays
    // valid for the table's life.
    const char* Get(int id) const;

    // Whether the table has an entry for id.
    bool Has(int id) const;

private:
    std::unordered_map<int, std::string> m_texts;
};

} // namespace qx
