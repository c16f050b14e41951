#pragma once

#include "core/MoveList.h"
#include "core/Position.h"

#include <vector>

namespace gobang {

// A stone on the board with the number of the move that played it; 0 when no move numbers it.
struct NumberedStone {
    Point point;
    int number = 0;
    Stone stone = Stone::Empty;
    bool operator==(const NumberedStone &) const = default;
};

// The stones of position in the order they were played. Line n of moves numbers the stone of
// its side on its point n; of two lines for one point the later one counts. A line that names no
// point, or a point that holds no stone of the line's side (a replay has not reached it yet, or
// the text was typed), numbers nothing. The numbered stones come first, by number; the stones no
// line numbers follow row by row with number 0.
std::vector<NumberedStone> stonesInPlayOrder(const Position &position, const MoveList &moves);

} // namespace gobang
