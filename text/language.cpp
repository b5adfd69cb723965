/*
 * Keeps the current language in one atomic and maps numbers, words and locale names to the enum.
 * ChooseLanguage only works out a choice and stores nothing; it takes effect once a caller hands
 * it to SetLanguage.
 */
#include "text/language.h"

#include <atomic>
#include <string>

namespace qx {

namespace {

std::atomic<Language> g_language{Language::Untold};

// A locale name's language: "el_GR.UTF-8" is Greek, "C.UTF-8" and "POSIX" are untold.
Language LocaleLanguage(std::string_view locale) {
    // With no separator find_first_of gives npos and substr keeps the whole name, so a bare "el"
    // works too.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX")
        return Language::Untold;
    return language == "el" ? Language::Greek : Language::English;
}

} // namespace

Language CurrentLanguage() {
    // Relaxed order is enough, as no other data is published through this value.
    return g_language.load(std::memory_order_relaxed);
}

void SetLanguage(Language language) {
    g_language.store(language, std::memory_order_relaxed);
}

Language LanguageNumbered(int number) {
    switch (number) {
    case static_cast<int>(Language::Greek):
        return Language::Greek;
    case static_cast<int>(Language::English):
        return Language::English;
    default:
        return Language::Untold;
    }
}

std::optional<Language> LanguageNamed(std::string_view name) {
    if (name == "el")
        return Language::Greek;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

Language ChooseLanguage(std::optional<Language> commandLine, std::optional<Language> setting,
                        const char* (*getenv)(const char*)) {
    if (commandLine)
        return *commandLine;
    if (setting)
        return *setting;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        // The first non-empty variable decides even when it names no language: LC_ALL=C with
        // LANG=el_GR gives Untold.
        if (value && *value)
            return LocaleLanguage(value);
    }
    return Language::Untold;
}

} // namespace qx
