/*
 * Keeps the language choice as the word el or en under one settings key, reads it back, and maps
 * it to and from the View menu's command ids. StartLanguage hands ChooseLanguage the two possible
 * choices and a function that reads environment variables.
 */
#include "app/language_setting.h"

#include <cstdlib>

#include "study/commands.h"

namespace qx {

namespace {

const QString kKey = QStringLiteral("Options/Language");

const char* LanguageWord(Language language) {
    return language == Language::Greek ? "el" : "en";
}

const char* Environment(const char* name) {
    return std::getenv(name);
}

} // namespace

std::optional<Language> LanguageSetting(const QSettings& settings) {
    return LanguageNamed(settings.value(kKey).toString().toStdString());
}

void SetLanguageSetting(QSettings& settings, std::optional<Language> language) {
    // Untold counts as no choice, so it removes the key as none does.
    if (language && *language != Language::Untold)
        settings.setValue(kKey, QLatin1String(LanguageWord(*language)));
    else
        settings.remove(kKey);
    settings.sync();
}

Language StartLanguage(std::optional<Language> commandLine, const QSettings& settings) {
    return ChooseLanguage(commandLine, LanguageSetting(settings), Environment);
}

// None comes back both for the system entry and for an id that is no language entry;
// IsLanguageCommand tells the two apart.
std::optional<Language> LanguageOfCommand(int command) {
    switch (command) {
    case cmd::ID_LANGUAGE_GREEK:
        return Language::Greek;
    case cmd::ID_LANGUAGE_ENGLISH:
        return Language::English;
    default:
        return std::nullopt;
    }
}

int LanguageCommand(std::optional<Language> setting) {
    if (!setting || *setting == Language::Untold)
        return cmd::ID_LANGUAGE_SYSTEM;
    return *setting == Language::Greek ? cmd::ID_LANGUAGE_GREEK : cmd::ID_LANGUAGE_ENGLISH;
}

bool IsLanguageCommand(int command) {
    return command == cmd::ID_LANGUAGE_SYSTEM || command == cmd::ID_LANGUAGE_GREEK ||
           command == cmd::ID_LANGUAGE_ENGLISH;
}

} // namespace qx
