/*
 * Hands one language value to the program's own text tables and, as a plain integer, to three
 * libraries.
 */
#include "study/language.h"

#include "except/except.h"
#include "support/support.h"
#include "tabread/tabread.h"

namespace qx {

void TellLanguage(Language language) {
    SetLanguage(language);
    SupportSetLanguage(static_cast<int32_t>(language));
    TabreadSetLanguage(static_cast<int32_t>(language));
    ExceptSetLanguage(static_cast<int>(language));
}

} // namespace qx
