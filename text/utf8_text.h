// A table's text at a UTF-8 edge (the console, a message a caller prints): the code-page text
// of the current language converted, and formatted as printf does, with the C locale's numbers.
#pragma once

#include <string>

#include "text/string_table.h"

namespace qx {

// The text of id in UTF-8.
std::string Utf8Text(const StringTable& table, int id);

// The text of id, in UTF-8, as the format of the arguments that follow (their texts in UTF-8).
std::string Utf8Format(const StringTable& table, int id, ...);

} // namespace qx
