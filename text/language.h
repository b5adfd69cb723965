// The language the texts are shown in. This module is linked into each deliverable on its own,
// so each one keeps its own choice: every library is told once at start.
#pragma once

#include <optional>
#include <string_view>

namespace qx {

// Untold: nothing chose a language (no locale, or C/POSIX): everything reads as it always has,
// the program's texts in Greek and the console's own messages in English.
enum class Language { Untold, Greek, English };

// Untold until SetLanguage says otherwise.
Language CurrentLanguage();
void SetLanguage(Language language);

// The language of its number in the enum (as a library's C call takes it); Untold for a
// number that names none.
Language LanguageNumbered(int number);

// "el" or "en" (as --language takes them); nothing for any other word.
std::optional<Language> LanguageNamed(std::string_view name);

// The language of a run: the command line's choice, else the program's setting, else the locale
// (the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty): Greek for a Greek locale,
// English for any other language, Untold for C or POSIX. getenv is the environment's lookup.
Language ChooseLanguage(std::optional<Language> commandLine, std::optional<Language> setting,
                        const char* (*getenv)(const char*));

} // namespace qx
