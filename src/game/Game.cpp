#include "game/Game.h"

#include "ai/MoveChooser.h"
#include "ai/player/ClassicMove.h"
#include "rules/CoreBoardView.h"
#include "core/MoveLine.h"
#include "core/Sides.h"
#include "game/RuleColours.h"
#include "record/RecordText.h"

#include <filesystem>
#include <utility>

namespace gobang {

Game::Game(Frontend &frontend, Random &random, std::string dialogFolder)
    : m_frontend(frontend), m_random(random)
{
    m_saveDialog.initialFolder = std::move(dialogFolder);
}

void Game::useFolderOf(const std::string &path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        m_saveDialog.initialFolder = (folder / "").string();
}

int Game::sideAfterLastLine() const
{
    return MoveLine::hasMark(m_moveList.lastLine(), 1) ? 0 : 1;
}

void Game::setBoardEnabledWithUndo(bool enabled)
{
    m_controls.boardEnabled = enabled;
    m_controls.undoEnabled = m_controls.boardEnabled;
}

void Game::placeStone(int x, int y)
{
    if (m_board.at(x, y) != 0) {
        // An occupied point is never overwritten; auto-play stops on one.
        if (m_options.autoPlay)
            toggleAutoPlay();
        return;
    }
    m_lastX = x;
    m_lastY = y;
    m_hint.reset();
    m_board.set(x, y, SideStone[m_sideToMove]);
    ++m_moveCount;
    m_moveList.append(MoveLine::format(m_sideToMove, x, y));
    m_sideToMove = sideAfterLastLine();
    if (checkWin(m_lastX, m_lastY, OnWin::LockBoard))
        return;
    m_frontend.drawBoard(m_boardColor);
    evaluateBoard();
    if (m_options.versusComputer && m_sideToMove != 0)
        computerMove();
}

void Game::clearBoard()
{
    m_moveCount = 0;
    m_board.clear();
    evaluateBoard();
}

void Game::pressPoint(Point point, MouseButton button)
{
    if (!m_controls.boardEnabled || m_thinking || button == MouseButton::Right || !Board::contains(point.x, point.y))
        return;
    if (m_board.at(point.x, point.y) != 0 || isForbidden(point.x, point.y, m_sideToMove)) {
        m_frontend.beep();
        return;
    }
    placeStone(point.x, point.y);
}

bool Game::checkWin(int x, int y, OnWin effect)
{
    if (!Board::contains(x, y))
        return false;
    const RuleColours colours = ruleColours();
    if (!winsOnBoard(colours.board(m_board), x, y, colours.colourOf(m_sideToMove ^ 1), m_rule))
        return false;
    m_sideToMove = sideAfterLastLine();
    m_frontend.drawBoard(EndGridColor);
    const std::string notice = m_sideToMove != 0 ? m_frontend.translate("Game", "恭喜...\r\r你赢了:)")
                                                 : m_frontend.translate("Game", "你输了:(\r\r再接再励吧!");
    const std::string caption = m_frontend.translate("Game", "提示");
    if (m_options.autoPlay)
        toggleAutoPlay();
    // The notice leaves the board in view, so that the line that ended the game can be seen.
    m_frontend.showMessage(
        {notice, caption, MessageButtons::Ok, MessageIcon::Information, MessageAnswer::Ok, MessagePlace::BesideBoard});
    if (effect == OnWin::LockBoard)
        setBoardEnabledWithUndo(false);
    m_controls.startButtonRestarts = true;
    return true;
}

void Game::undoLastTurn()
{
    if (m_thinking == ThinkingPurpose::Move && m_moveCount >= 1) {
        // The stone the computer was about to answer is taken back alone: the person moves again.
        stopThinking();
        const std::string_view line = m_moveList.line(m_moveCount - 1);
        const int x = MoveLine::column(line);
        const int y = MoveLine::row(line);
        m_sideToMove = m_board.at(x, y) == SideStone[1] ? 1 : 0;
        m_board.set(x, y, 0);
        --m_moveCount;
        m_moveList.deleteLine(m_moveCount);
        m_frontend.drawBoard(m_boardColor);
        return;
    }
    stopThinking();
    if (m_moveCount <= 1 || !m_controls.boardEnabled)
        return;
    m_hint.reset();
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

void Game::computerMove()
{
    if (m_level != search::Level::Classic) {
        if (!m_thinking)
            startThinking(ThinkingPurpose::Move, m_level);
        return;
    }
    const RuleColours colours = ruleColours();
    if (const auto point = chooseClassicMove(colours.board(m_board), colours.evaluation(m_evaluation),
                                             colours.colourOf(m_sideToMove), m_moveCount, m_random, m_rule))
        placeStone(point->x, point->y);
}

void Game::startThinking(ThinkingPurpose purpose, search::Level level)
{
    m_thinking = purpose;
    ++m_thinkingId;
    const RuleColours colours = ruleColours();
    m_frontend.startThinking({m_thinkingId, purpose, level, m_rule, colours.board(m_board), colours.colourOf(m_sideToMove),
                              m_thinkingMilliseconds});
}

void Game::stopThinking()
{
    if (!m_thinking)
        return;
    m_thinking.reset();
    ++m_thinkingId;
    m_frontend.stopThinking();
}

void Game::thinkingDone(int id, std::optional<Point> point)
{
    if (!m_thinking || id != m_thinkingId)
        return;
    const ThinkingPurpose purpose = *m_thinking;
    m_thinking.reset();
    if (!point || !Board::contains(point->x, point->y) || m_board.at(point->x, point->y) != 0)
        return;
    if (purpose == ThinkingPurpose::Hint) {
        m_hint = point;
        return;
    }
    placeStone(point->x, point->y);
}

void Game::askForHint()
{
    if (m_thinking || !m_controls.boardEnabled)
        return;
    startThinking(ThinkingPurpose::Hint, search::StrongestLevel);
}

void Game::setLevel(search::Level level)
{
    stopThinking();
    m_level = level;
}

void Game::setRule(RuleKind rule)
{
    stopThinking();
    m_rule = rule;
}

RuleColours Game::ruleColours() const
{
    return RuleColours(m_moveCount > 0 && MoveLine::hasMark(m_moveList.line(0), 1) ? 1 : 0);
}

bool Game::isForbidden(int x, int y, int side) const
{
    if (m_rule != RuleKind::Renju)
        return false;
    const RuleColours colours = ruleColours();
    return colours.colourOf(side) == 0 && isForbiddenOnBoard(colours.board(m_board), x, y, 0, m_rule);
}

std::vector<Point> Game::forbiddenPoints() const
{
    if (m_rule != RuleKind::Renju || !m_controls.boardEnabled)
        return {};
    const RuleColours colours = ruleColours();
    if (colours.colourOf(m_sideToMove) != 0)
        return {};
    return forbiddenPointsOnBoard(colours.board(m_board), 0, m_rule);
}

void Game::evaluateBoard()
{
    gobang::evaluateBoard(m_board, m_evaluation);
}

void Game::startOnFirstActivation()
{
    if (m_started)
        return;
    m_started = true;
    startNewGame();
}

void Game::startNewGame()
{
    stopThinking();
    m_hint.reset();
    // A new game ends a replay, which would otherwise read lines that are gone.
    endReplayIfRunning();
    m_moveList.clear();
    setBoardEnabledWithUndo(true);
    m_sideToMove = m_options.computerFirst ? 1 : 0;
    clearBoard();
    m_frontend.drawBoard(m_boardColor);
    if (m_options.versusComputer && m_sideToMove != 0)
        computerMove();
    m_controls.startButtonRestarts = true;
    m_controls.startEntryRestarts = m_controls.startButtonRestarts;
}

void Game::toggleVersusComputer()
{
    m_options.versusComputer = !m_options.versusComputer;
}

void Game::toggleComputerFirst()
{
    const std::string question = m_frontend.translate("Game", "重新来一局吗?");
    const std::string caption = m_frontend.translate("Game", "警告");
    const MessageAnswer answer
        = m_frontend.showMessage({question, caption, MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No,
                                  MessagePlace::OverWindow});
    if (answer != MessageAnswer::Yes)
        return;
    m_options.computerFirst = !m_options.computerFirst;
    startNewGame();
}

void Game::toggleAutoPlay()
{
    if (m_moveCount == 0) {
        m_sideToMove = m_options.computerFirst ? 1 : 0;
        const Point opening = randomOpening(m_random);
        // Stones replayed from typed lines can lie on the board while no move is counted.
        if (m_board.at(opening.x, opening.y) == 0)
            placeStone(opening.x, opening.y);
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

void Game::secondTick()
{
    m_random.nextFraction();
    if (m_options.autoPlay) {
        m_sideToMove = sideAfterLastLine();
        computerMove();
    } else {
        blinkLastStone();
    }
}

void Game::blinkLastStone()
{
    if (!Board::contains(m_lastX, m_lastY))
        return;
    const std::int32_t stone = m_board.at(m_lastX, m_lastY);
    if (stone == 0)
        return;
    m_frontend.drawBlinkingStone({m_lastX, m_lastY}, stone == SideStone[1] ? 1 : 0, !m_blinkOn);
    m_blinkOn = !m_blinkOn;
}

void Game::setMoveListText(std::string_view ansiText)
{
    m_moveList.setText(ansiText);
    if (!replayIdle() && m_replayIndex >= m_moveList.count())
        endReplay();
}

} // namespace gobang
