#pragma once

#include "game/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace gobang {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { Information, Question, Stop };
enum class MessageAnswer { Ok, Yes, No, Cancel };
// Where a box opens: over the window as any box, or beside the board, leaving it all in view.
enum class MessagePlace { OverWindow, BesideBoard };

// A modal message box. Texts are UTF-8; "\r" breaks a line.
struct MessageRequest {
    std::string_view text;
    std::string_view caption;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer defaultAnswer;
    MessagePlace place;
};

// What a file dialog shows and what it leaves: filters such as "Bmp(*.BMP)|*.BMP" or
// "A(*.a)|*.a|B(*.b)|*.b" (description, bar, pattern, for each filter), the filter it opens with
// (counted from 0), the folder it opens in and the file name. After the user has chosen,
// fileName holds the chosen full path and filterIndex the filter chosen last. Texts and paths
// are UTF-8.
struct FileDialog {
    std::string title;
    std::string filter;
    int filterIndex = 0;
    std::string initialFolder;
    std::string fileName;
};

enum class FileDialogKind { Open, Save };

// What the game says to the player and asks of it: boxes, dialogs and links, in the player's
// language. The modal ones keep the timers ticking.
class GameDialogs {
public:
    virtual ~GameDialogs() = default;

    virtual MessageAnswer showMessage(const MessageRequest &request) = 0;
    // Shows the dialog; true when the user chose a file, whose full path is then in dialog.fileName.
    virtual bool executeFileDialog(FileDialogKind kind, FileDialog &dialog) = 0;
    // Shows the colour chooser opened with initial; the confirmed colour, none when cancelled.
    virtual std::optional<Color> executeColorDialog(Color initial) = 0;
    virtual void showAboutBox(std::string_view applicationText, std::string_view furtherText) = 0;
    // Hands a link to the desktop; a failure is not reported.
    virtual void openUrl(const std::string &url) = 0;

    // The game's texts are written in Chinese. Returns source in the language the player chose,
    // looked up under context; dialogs that show Chinese only return it unchanged.
    virtual std::string translate(const char *context, const char *source)
    {
        (void)context;
        return source;
    }
};

} // namespace gobang
