#pragma once

#include "core/MoveTree.h"
#include "core/Position.h"

#include <vector>

namespace gobang {

// One stone of a record: side 0 plays black (SideMark[0], "●"), side 1 white.
using RecordMove = MoveTree::Move;

// The moves of a record in the order they were played, each on a point of the board that was
// empty until then.
class RecordMoves {
public:
    explicit RecordMoves(int boardSize = ClassicBoardSize) : m_board(boardSize) {}

    // Adds the move and returns true, or returns false and adds nothing when point is taken.
    // point lies on the board.
    bool add(int side, Point point);

    const std::vector<RecordMove> &list() const { return m_list; }
    bool empty() const { return m_list.empty(); }
    // The side that played the last move; none before the first.
    int lastSide() const { return m_list.empty() ? -1 : m_list.back().side; }

private:
    std::vector<RecordMove> m_list;
    Position m_board;
};

} // namespace gobang
