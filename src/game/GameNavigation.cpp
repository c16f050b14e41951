#include "game/Game.h"

#include "core/MoveLine.h"
#include "core/Sides.h"

namespace gobang {

void Game::stepBack()
{
    if (m_shownMove != MoveTree::Root)
        goTo(m_moveTree.parent(m_shownMove));
}

void Game::stepForward()
{
    const MoveTree::NodeId next = m_moveTree.chosenChild(m_shownMove);
    if (next != -1)
        goTo(next);
}

void Game::goToStart()
{
    goTo(MoveTree::Root);
}

void Game::goToEnd()
{
    goTo(m_moveTree.lineEnd(m_shownMove));
}

void Game::switchVariation(int offset)
{
    const MoveTree::NodeId variation = m_moveTree.sibling(m_shownMove, offset);
    m_moveTree.choose(variation);
    goTo(variation);
}

int Game::openingSide() const
{
    const std::vector<MoveTree::NodeId> &firstMoves = m_moveTree.children(MoveTree::Root);
    if (!firstMoves.empty())
        return m_moveTree.move(firstMoves.front()).side;
    return sideOfStone(m_seating.firstColour());
}

void Game::goTo(MoveTree::NodeId node)
{
    // The replay reads the move list, which this rewrites; an opening's steps go on from its
    // last stone.
    if (!replayIdle() || openingUnderWay())
        return;
    stopThinking();
    m_hint.reset();
    switchAutoPlayOff();
    // Going through the moves is study, not play: the clocks wait for the next stone.
    stopClock();
    m_shownMove = node;
    const std::vector<MoveTree::Move> moves = m_moveTree.movesTo(node);
    m_position = Position(m_position.size());
    m_moveList.clear();
    for (const MoveTree::Move &move : moves) {
        m_position.set(move.point, stoneOfSide(move.side));
        m_moveList.append(MoveLine::format(move.side, move.point));
    }
    m_moveCount = static_cast<int>(moves.size());
    m_lastMove.reset();
    m_sideToMove = openingSide();
    if (!moves.empty()) {
        m_lastMove = moves.back().point;
        m_sideToMove = 1 - moves.back().side;
    }
    evaluateBoard();
    // A position that a five ended is shown as the game ended: the board takes no stone there.
    const bool ended = m_lastMove && completesFive(*m_lastMove, moves.back().side);
    setBoardEnabledWithUndo(!ended);
    m_frontend.drawBoard(ended ? EndGridColor : boardColor());
}

} // namespace gobang
