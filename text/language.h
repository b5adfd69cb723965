// The language the texts are shown in. This module is linked into each deliverable on its own,
// so each one keeps its own choice: every library is told once at start.
#pragma once

namespace qx {

enum class Language { Greek, English };

// Greek until SetLanguage says otherwise.
Language CurrentLanguage();
void SetLanguage(Language language);

} // namespace qx
