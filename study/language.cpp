#include "study/language.h"

#include "support/support.h"
#include "tabread/tabread.h"

namespace qx {

void TellLanguage(Language language) {
    SetLanguage(language);
    SupportSetLanguage(static_cast<int32_t>(language));
    TabreadSetLanguage(static_cast<int32_t>(language));
}

} // namespace qx
