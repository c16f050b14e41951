#pragma once

#include "game/Frontend.h"

#include <QString>

#include <functional>

class BoardImage;
class ComputerThinker;
class DialogProvider;
class FlatTextBox;
class PictureDecoder;
class QTimer;
class QWidget;

namespace gobang {
class Game;
}

// The window's side of the game: what the game asks of the platform, done with the window's
// board, move list, dialogs, files, computer player and replay timer. Before it opens a modal box
// or dialog, which keep the timers ticking, it has the window show the game's state anew.
class WindowFrontend : public gobang::Frontend {
public:
    // The parts of the window it works with; each lives as long as it does.
    struct Parts {
        QWidget &window;
        BoardImage &board;
        FlatTextBox &moveList;
        DialogProvider &dialogs;
        ComputerThinker &thinker;
        PictureDecoder &pictureDecoder;
        QTimer &replayTimer;
        // Shows the game's whole state in the window, and its move list alone.
        std::function<void()> showState;
        std::function<void()> showMoveList;
    };

    explicit WindowFrontend(Parts parts);

    // The game whose board and move list it draws and selects in; given once the game exists.
    void setGame(const gobang::Game &game) { m_game = &game; }
    // Qt's name filter for a filter of the form "description|pattern|description|pattern".
    static QString nameFilter(const std::string &filter);

    void drawBoard(gobang::Color grid) override;
    void drawBlinkingStone(gobang::Point point, int side, bool dimmed) override;
    void beep() override;
    gobang::MessageAnswer showMessage(const gobang::MessageRequest &request) override;
    bool executeFileDialog(gobang::FileDialogKind kind, gobang::FileDialog &dialog) override;
    std::optional<gobang::Color> executeColorDialog(gobang::Color initial) override;
    bool fileExists(const std::string &path) override;
    std::string readFile(const std::string &path, std::size_t limit) override;
    void writeFile(const std::string &path, std::string_view bytes) override;
    void loadBackgroundPicture(const std::string &path) override;
    gobang::LocalDate today() override;
    std::int64_t steadyMilliseconds() override;
    // The built-in search answers the moves and hints the game asks it for.
    void startThinking(const gobang::ThinkingRequest &request) override;
    // The built-in player takes the computer's part in an opening, whichever engine plays.
    void startOpeningThinking(const gobang::OpeningThinkingRequest &request) override;
    void stopThinking() override;
    void setReplayTimer(bool on) override;
    void focusMoveList() override;
    void selectMoveListBytes(int start, int length) override;
    void showAboutBox(std::string_view applicationText, std::string_view furtherText) override;
    void openUrl(const std::string &url) override;
    std::string translate(const char *context, const char *source) override;

private:
    Parts m_parts;
    const gobang::Game *m_game = nullptr;
};
