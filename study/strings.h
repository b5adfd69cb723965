// The program's string table: every user-visible text by its number, handed out in the
// single-byte code page.
#pragma once

#include "text/string_table.h"

namespace qx {

// Texts that have no number of their own in the program's table take one from here.
enum ProgramStringId {
    IDS_SIMPLEX_VECTORS = 2200,
    IDS_SIMPLEX_VECTORS_OK = 2201,
};

const StringTable& ProgramStrings();

// The text of id (code page).
inline const char* Text(int id) {
    return ProgramStrings().Get(id);
}

} // namespace qx
