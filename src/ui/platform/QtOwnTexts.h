#pragma once

class QLocale;

// Qt's own texts, the buttons of message boxes, the file and colour dialogs and the edit menu of
// text boxes, in the language of the game's texts rather than the system's.
class QtOwnTexts {
public:
    // Installs Qt's translation for locale; false when the system has none for it.
    static bool install(const QLocale &locale);
};
