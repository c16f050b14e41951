#pragma once

#include "core/Position.h"
#include "game/Color.h"
#include "game/MovePlayer.h"
#include "game/ThinkingRequest.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct LocalDate {
    int year;
    int month;
    int day;
};

// Everything the game asks of the platform. The window implements it; tests use a fake. As a
// player it is the search, thinking on the platform's thread.
// Operations that fail throw GameError with the message the user is to see. The game tells
// nothing of its own state changes: the window shows the game's state anew after every call
// into it and before it opens a modal box or dialog, which keep the timers ticking.
class Frontend : public MovePlayer {
public:
    virtual ~Frontend() = default;

    // Repaints the whole board image from the game's position with the grid in grid.
    virtual void drawBoard(Color grid) = 0;
    // Draws the stone of side at point over the board as it is, dimmed or as usual: one step of
    // the last stone's blink.
    virtual void drawBlinkingStone(Point point, int side, bool dimmed) = 0;
    virtual void beep() = 0;
    virtual MessageAnswer showMessage(const MessageRequest &request) = 0;
    // Shows the dialog; true when the user chose a file, whose full path is then in dialog.fileName.
    virtual bool executeFileDialog(FileDialogKind kind, FileDialog &dialog) = 0;
    // Shows the colour chooser opened with initial; the confirmed colour, none when cancelled.
    virtual std::optional<Color> executeColorDialog(Color initial) = 0;

    virtual bool fileExists(const std::string &path) = 0;
    // Reads the file for reading only, letting others read it meanwhile. Returns at most
    // limit + 1 bytes, so that a larger file is known to be too large without reading it whole.
    virtual std::string readFile(const std::string &path, std::size_t limit) = 0;
    // Writes bytes as the file's whole content; the previous content stays unless all was written.
    virtual void writeFile(const std::string &path, std::string_view bytes) = 0;
    // Shows the picture file stretched behind the whole window.
    virtual void loadBackgroundPicture(const std::string &path) = 0;
    virtual LocalDate today() = 0;
    // Milliseconds of a steady clock that never goes back, for the game clocks.
    virtual std::int64_t steadyMilliseconds() = 0;

    // Starts thinking about the computer's part in an opening, ending any thinking still under
    // way; the answer comes back through Game::openingAnswered on the thread of the game.
    virtual void startOpeningThinking(const OpeningThinkingRequest &request) = 0;

    virtual void setReplayTimer(bool on) = 0;
    virtual void focusMoveList() = 0;
    // Selects length bytes of the move list's text from byte offset start and scrolls to them.
    virtual void selectMoveListBytes(int start, int length) = 0;
    virtual void showAboutBox(std::string_view applicationText, std::string_view furtherText) = 0;
    // Hands a link to the desktop; a failure is not reported.
    virtual void openUrl(const std::string &url) = 0;

    // The game's texts are written in Chinese. Returns source in the language the player chose,
    // looked up under context; a frontend that shows Chinese only returns it unchanged.
    virtual std::string translate(const char *context, const char *source) { (void)context; return source; }
};

} // namespace gobang
