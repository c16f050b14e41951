#include "game/Game.h"

#include "core/GameError.h"
#include "core/MoveLine.h"
#include "core/Sides.h"

#include <algorithm>

namespace gobang {

void Game::setReplayTimer(bool on)
{
    m_frontend.setReplayTimer(on);
    m_replayTimerOn = on;
}

void Game::setReplayState(ReplayState state)
{
    m_controls.replay = state;
}

void Game::enableAfterReplayStep()
{
    m_controls.autoPlayLabelEnabled = !m_replayTimerOn;
    m_controls.recordButtonsEnabled = m_controls.autoPlayLabelEnabled;
}

void Game::endReplay()
{
    setReplayState(ReplayState::Idle);
    setReplayTimer(false);
    m_controls.boardEnabled = true;
    m_controls.autoPlayLabelEnabled = true;
    m_controls.recordButtonsEnabled = true;
}

void Game::endReplayIfRunning()
{
    if (!replayIdle())
        endReplay();
}

void Game::toggleReplay()
{
    if (m_moveList.count() == 0)
        return;
    if (replayIdle()) {
        // Auto-play, the computer's thinking, an opening's steps and the replay would all write
        // to the board.
        switchAutoPlayOff();
        abandonOpening();
        stopThinking();
        stopClock();
        m_hint.reset();
        m_position.clear();
        m_replayIndex = 0;
        m_frontend.focusMoveList();
        setReplayTimer(true);
        m_controls.boardEnabled = false;
        setReplayState(ReplayState::Running);
    } else {
        setReplayTimer(false);
        const std::string question
            = m_frontend.translate("Game", "结束回放 请按[是]\r以当前棋局开始 请按[否]\r继续回放 请按[取消]");
        const std::string caption = m_frontend.translate("Game", "提问");
        const MessageAnswer answer = m_frontend.showMessage(
            {question, caption, MessageButtons::YesNoCancel, MessageIcon::Question, MessageAnswer::Cancel,
             MessagePlace::OverWindow});
        if (answer == MessageAnswer::Yes) {
            answerReplayWithWholeGame();
        } else if (answer == MessageAnswer::No) {
            answerReplayWithShownPosition();
        } else {
            setReplayTimer(true);
            return;
        }
    }
    enableAfterReplayStep();
}

void Game::putReplayLine(std::string_view line)
{
    m_position.set(MoveLine::point(line, m_position.size()), stoneOfSide(MoveLine::side(line)));
}

void Game::answerReplayWithWholeGame()
{
    m_moveCount = m_moveList.count();
    for (int index = std::max(m_replayIndex - 1, 0); index < m_moveCount; ++index)
        putReplayLine(m_moveList.line(index));
    m_frontend.drawBoard(boardColor());
    m_controls.boardEnabled = true;
    setReplayState(ReplayState::Idle);
}

void Game::answerReplayWithShownPosition()
{
    setReplayState(ReplayState::Idle);
    setBoardEnabledWithUndo(true);
    m_moveCount = m_replayIndex;
    for (int index = m_moveList.count() - 1; index >= m_replayIndex; --index)
        m_moveList.deleteLine(index);
    while (m_moveTree.depth(m_shownMove) > m_replayIndex)
        m_shownMove = m_moveTree.takeBack(m_shownMove);
    // The side to move follows the lines kept, as after a stone played; with none kept the
    // game begins again with the side that opens it.
    m_sideToMove = m_moveList.count() > 0 ? sideAfterLastLine() : openingSide();
    evaluateBoard();
    if (computerToMove())
        computerMove();
}

void Game::replayStep()
{
    const std::string_view line = m_moveList.line(m_replayIndex);
    const int length = static_cast<int>(line.size());
    // The offset assumes every earlier line as long as this one; with a long line far down a
    // record it lies past the end of the text, where the box would put it anyway, and past
    // what an int holds.
    const long long start = std::min(static_cast<long long>(length + 2) * m_replayIndex + 2,
                                     static_cast<long long>(m_moveList.text().size()));
    m_frontend.selectMoveListBytes(static_cast<int>(start), length - 2);
    try {
        putReplayLine(line);
    } catch (const GameError &) {
        // Shown once: the replay ends rather than failing on the same line every tick.
        endReplay();
        throw;
    }
    m_frontend.drawBoard(boardColor());
    if (m_replayIndex == m_moveList.count() - 1)
        endReplay();
    ++m_replayIndex;
}

} // namespace gobang
