// The program's language setting: kept with its other settings, chosen in the View menu and
// read once at start, so that a choice holds from the next start on.
#pragma once

#include <QSettings>
#include <optional>

#include "text/language.h"

namespace qx {

// The setting's language; none where it is not set (or holds a word it does not know).
std::optional<Language> LanguageSetting(const QSettings& settings);
// Sets it, or removes it (none: the locale decides again).
void SetLanguageSetting(QSettings& settings, std::optional<Language> language);

// The language of this run: the command line's, else the setting's, else the locale's.
Language StartLanguage(std::optional<Language> commandLine, const QSettings& settings);

// The View menu's language entries: the language each sets (none: the system's), and which
// entry is the setting's.
std::optional<Language> LanguageOfCommand(int command);
int LanguageCommand(std::optional<Language> setting);
bool IsLanguageCommand(int command);

} // namespace qx
