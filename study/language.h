// Telling a program's language to everything that shows texts: the program's own tables and
// each library's (each keeps its own copy of the language). A program calls it once at start,
// before any text is shown.
#pragma once

#include "text/language.h"

namespace qx {

void TellLanguage(Language language);

} // namespace qx
