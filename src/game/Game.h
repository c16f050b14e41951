#pragma once

#include "ai/Evaluation.h"
#include "ai/Random.h"
#include "core/Board.h"
#include "core/MoveList.h"
#include "game/Color.h"
#include "game/Frontend.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gobang {

enum class MouseButton { Left, Middle, Right };

// The three play options, each shown by a pair of box images, a label and a checked menu entry.
struct PlayOptions {
    bool versusComputer = true; // ImageDZChck visible, N5 checked
    bool computerFirst = false; // ImageJXChck visible, N6 checked
    bool autoPlay = false;      // ImageAutoChck visible, N14 checked
};

// The enabled states and captions that the game's rules read and write.
struct ControlStates {
    bool boardEnabled = true;        // ImageGobang
    bool undoEnabled = true;         // FlatButton2 and N2
    bool autoLabelEnabled = true;    // LabelAutoChess
    bool recordButtonsEnabled = true; // FlatButton5 and FlatButton6
    bool replayButtonEnabled = true; // FlatButton7 (N13 is never disabled)
    std::string startCaption = "开始";     // FlatButton1
    std::string startMenuCaption = "开始"; // N1
    std::string replayCaption = "回放";    // FlatButton7 and N13
};

// The window's logic without widgets: the game state and one handler per control event.
// Handlers run in the order of steps the game's rules give, and every effect on screen or disk
// goes through the Frontend. An error ends the handler where it arises and propagates to the
// caller, which shows it; what was changed before stays changed.
class Game {
public:
    static constexpr int CellW = 25;
    static constexpr int CellH = 25;
    static constexpr Color EndGridColor = Color::system(SystemColor::ButtonShadow);
    static constexpr Color AmberColor = Color::rgb(255, 192, 0);
    // The move-list box holds at most this many lines and bytes.
    static constexpr int MemoMaxLines = 65535;
    static constexpr std::size_t MemoMaxBytes = 1024 * 1024;

    // Window creation: colours, cell size, side to move and the save dialog's folder, which is
    // programFolder (UTF-8, ending with a path separator).
    Game(Frontend &frontend, Random &random, std::string programFolder);

    // Stone placement and turns.
    void PlaceStone(int x, int y);
    void ClearBoard();
    void ImageGobangMouseDown(MouseButton button, int x, int y);
    bool CheckWin(bool DisableBoard, int x, int y);
    void FlatButton2Click(); // undo
    void ComputerMove();
    void EvaluateBoard();

    // Game controls and play options.
    void FormActivate(); // runs the start command at the first activation only
    void FlatButton1Click();
    void LabelDuiZhanClick();
    void LabelJiXianClick();
    void LabelAutoChessClick();
    void Timer1Timer();
    void blinkStep();

    // Records and replay.
    void FlatButton5Click(); // load
    void FlatButton6Click(); // save
    void FlatButton7Click(); // replay, or the question while one runs
    void Timer2Timer();

    // Window commands.
    bool FormClose(); // the close question; true when the window is to close
    void N3Click();   // background picture
    void PanelBColorSelClick();
    void PanelGColorSelClick();
    void FlatButton4Click(); // About
    void N12Click();         // contact link

    // Text typed into the move-list box, in the ANSI code page.
    void setMoveListText(std::string_view ansiText);

    const Board &board() const { return m_board; }
    const MoveList &moveList() const { return m_moveList; }
    const Evaluation &evaluation() const { return m_evaluation; }
    const PlayOptions &options() const { return m_options; }
    const ControlStates &controls() const { return m_controls; }
    int curSide() const { return m_curSide; }
    int moveCount() const { return m_moveCount; }
    int lastX() const { return m_lastX; }
    int lastY() const { return m_lastY; }
    bool loading() const { return m_loading; }
    int replayIndex() const { return m_replayIndex; }
    bool replayTimerOn() const { return m_replayTimerOn; }
    bool replayIdle() const { return m_controls.replayCaption == IdleReplayCaption; }
    bool blinkOn() const { return m_blinkOn; }
    Color boardColor() const { return m_boardColor; }
    Color backgroundColor() const { return m_backgroundColor; }
    const FileDialog &openDialog() const { return m_openDialog; }
    const FileDialog &saveDialog() const { return m_saveDialog; }
    Random &random() { return m_random; }

    static constexpr std::string_view IdleReplayCaption = "回放";

private:
    int sideOfLastLine() const;
    void toggleAutoPlayDisplays();
    void switchAutoPlayOff();
    void setBoardEnabledWithUndo(bool enabled);
    void setReplayTimer(bool on);
    void setReplayCaption(std::string_view caption);
    void enableAfterReplayStep();
    void endReplay();
    void endReplayIfRunning();
    void applyLoadedLines();
    void answerReplayWithWholeGame();
    void answerReplayWithShownPosition();
    void putReplayLine(std::string_view line);
    // The colour dialog, opened with the colour last confirmed in it.
    std::optional<Color> askColor();

    Frontend &m_frontend;
    Random &m_random;

    Board m_board;
    MoveList m_moveList;
    Evaluation m_evaluation{};
    int m_curSide = 0;
    int m_moveCount = 0;
    int m_lastX = 0;
    int m_lastY = 0;

    PlayOptions m_options;
    ControlStates m_controls;
    bool m_started = false;
    bool m_blinkOn = false;

    bool m_loading = false;
    int m_replayIndex = 0;
    bool m_replayTimerOn = false;

    Color m_boardColor = Color::system(SystemColor::ButtonText);
    Color m_backgroundColor = AmberColor;
    Color m_colorDialogColor = Color::rgb(0, 0, 0);
    FileDialog m_openDialog;
    FileDialog m_saveDialog;
};

} // namespace gobang
