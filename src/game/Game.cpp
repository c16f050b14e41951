#include "game/Game.h"

#include "ai/MoveChooser.h"
#include "core/FiveInRow.h"
#include "core/MoveLine.h"
#include "core/Sides.h"
#include "record/RecordText.h"

#include <utility>

namespace gobang {

namespace {

constexpr std::string_view RestartCaption = "重来";

} // namespace

Game::Game(Frontend &frontend, Random &random, std::string programFolder)
    : m_frontend(frontend), m_random(random)
{
    m_openDialog.title = "载入历史棋局";
    m_openDialog.filter = RecordFilter;
    m_saveDialog.title = "保存当前棋局";
    m_saveDialog.filter = RecordFilter;
    m_saveDialog.initialFolder = std::move(programFolder);
}

int Game::sideOfLastLine() const
{
    return MoveLine::hasMark(m_moveList.lastLine(), 1) ? 0 : 1;
}

void Game::setBoardEnabledWithUndo(bool enabled)
{
    m_controls.boardEnabled = enabled;
    m_controls.undoEnabled = m_controls.boardEnabled;
}

void Game::PlaceStone(int x, int y)
{
    if (m_board.at(x, y) != 0) {
        // An occupied point is never overwritten; auto-play stops on one.
        if (m_options.autoPlay)
            LabelAutoChessClick();
        return;
    }
    m_lastX = x;
    m_lastY = y;
    m_board.set(x, y, SideStone[m_curSide]);
    ++m_moveCount;
    m_moveList.append(MoveLine::format(m_curSide, x, y));
    m_curSide = sideOfLastLine();
    if (CheckWin(true, m_lastX, m_lastY))
        return;
    m_frontend.drawBoard(m_boardColor);
    EvaluateBoard();
    if (m_options.versusComputer && m_curSide != 0)
        ComputerMove();
}

void Game::ClearBoard()
{
    m_moveCount = 0;
    m_board.clear();
    EvaluateBoard();
}

void Game::ImageGobangMouseDown(MouseButton button, int x, int y)
{
    if (!m_controls.boardEnabled || button == MouseButton::Right)
        return;
    const int column = x / CellW + 1;
    const int row = y / CellH + 1;
    if (!Board::contains(column, row))
        return;
    if (m_board.at(column, row) != 0) {
        m_frontend.beep();
        return;
    }
    PlaceStone(column, row);
}

bool Game::CheckWin(bool DisableBoard, int x, int y)
{
    if (!completesFive(m_board, x, y, SideStone[m_curSide ^ 1]))
        return false;
    m_curSide = sideOfLastLine();
    m_frontend.drawBoard(EndGridColor);
    const std::string_view notice = m_curSide != 0 ? "恭喜...\r\r你赢了:)" : "你输了:(\r\r再接再励吧!";
    if (m_options.autoPlay)
        LabelAutoChessClick();
    m_frontend.showMessage({notice, "提示", MessageButtons::Ok, MessageIcon::Information, MessageAnswer::Ok});
    if (DisableBoard)
        setBoardEnabledWithUndo(false);
    m_controls.startCaption = RestartCaption;
    return true;
}

void Game::FlatButton2Click()
{
    if (m_moveCount <= 1 || !m_controls.boardEnabled)
        return;
    for (int stone = 0; stone < 2; ++stone) {
        const std::string_view line = m_moveList.line(m_moveCount - 1);
        const int x = MoveLine::column(line);
        const int y = MoveLine::row(line);
        m_board.set(x, y, 0);
        --m_moveCount;
        m_moveList.deleteLine(m_moveCount);
    }
    m_frontend.drawBoard(m_boardColor);
}

void Game::ComputerMove()
{
    if (const auto point = chooseMove(m_evaluation, m_curSide, m_moveCount, m_random))
        PlaceStone(point->x, point->y);
}

void Game::EvaluateBoard()
{
    gobang::EvaluateBoard(m_board, m_evaluation);
}

void Game::FormActivate()
{
    if (m_started)
        return;
    m_started = true;
    FlatButton1Click();
}

void Game::FlatButton1Click()
{
    // A new game ends a replay, which would otherwise read lines that are gone.
    endReplayIfRunning();
    m_moveList.clear();
    setBoardEnabledWithUndo(true);
    m_curSide = m_options.computerFirst ? 1 : 0;
    ClearBoard();
    m_frontend.drawBoard(m_boardColor);
    if (m_options.versusComputer && m_curSide != 0)
        ComputerMove();
    m_controls.startCaption = RestartCaption;
    m_controls.startMenuCaption = m_controls.startCaption;
}

void Game::LabelDuiZhanClick()
{
    m_options.versusComputer = !m_options.versusComputer;
}

void Game::LabelJiXianClick()
{
    const MessageAnswer answer = m_frontend.showMessage(
        {"重新来一局吗?", "警告", MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No});
    if (answer != MessageAnswer::Yes)
        return;
    m_options.computerFirst = !m_options.computerFirst;
    FlatButton1Click();
}

void Game::LabelAutoChessClick()
{
    if (m_moveCount == 0) {
        m_curSide = m_options.computerFirst ? 1 : 0;
        const Point opening = randomOpening(m_random);
        // Stones replayed from typed lines can lie on the board while no move is counted.
        if (m_board.at(opening.x, opening.y) == 0)
            PlaceStone(opening.x, opening.y);
    }
    toggleAutoPlayDisplays();
}

void Game::toggleAutoPlayDisplays()
{
    m_options.autoPlay = !m_options.autoPlay;
    m_controls.boardEnabled = !m_options.autoPlay;
    m_controls.replayButtonEnabled = m_controls.boardEnabled;
}

void Game::switchAutoPlayOff()
{
    if (m_options.autoPlay)
        toggleAutoPlayDisplays();
}

void Game::Timer1Timer()
{
    m_random.NextFraction();
    if (m_options.autoPlay) {
        m_curSide = sideOfLastLine();
        ComputerMove();
    } else {
        blinkStep();
    }
}

void Game::blinkStep()
{
    if (!Board::contains(m_lastX, m_lastY))
        return;
    const std::int32_t stone = m_board.at(m_lastX, m_lastY);
    if (stone == 0)
        return;
    const int image = stone == SideStone[1] ? (m_blinkOn ? 0 : 9) : (m_blinkOn ? 1 : 10);
    m_frontend.drawBoardImage((m_lastX - 1) * CellW, (m_lastY - 1) * CellH, image);
    m_blinkOn = !m_blinkOn;
}

void Game::setMoveListText(std::string_view ansiText)
{
    m_moveList.setText(ansiText);
    if (!replayIdle() && m_replayIndex >= m_moveList.count())
        endReplay();
}

} // namespace gobang
