#pragma once

#include <QString>

#include <optional>

// The languages the window speaks. Its texts are written in Chinese, the default; English comes
// from the translation built into the program.
enum class Language { Chinese, English };

// The language of the window's texts and of Qt's own, the buttons of message boxes, the file and
// colour dialogs and the edit menu of text boxes, whatever the system's language.
class WindowLanguage {
public:
    // Installs the translations of language in place of those of the language before; every
    // widget then receives a LanguageChange event. The system's missing translation of Qt's
    // texts leaves those in English.
    static void use(Language language);
    static Language current();

    // The name under which a choice is kept, and the language of such a name.
    static QString settingName(Language language);
    static std::optional<Language> fromSettingName(const QString &name);
};
