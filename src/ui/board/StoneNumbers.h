#pragma once

#include "core/Board.h"
#include "core/MoveList.h"
#include "core/Sides.h"

#include <optional>
#include <vector>

// A stone with the number of the move that played it.
struct NumberedStone {
    gobang::Point point;
    int number = 0;
    bool black = false;
    bool operator==(const NumberedStone &) const = default;
};

// The move number of every stone on the board: line n of the move list numbers the stone of
// its side on its point n. A line that names no point, or a point that holds no stone of the
// line's side (a replay has not reached it yet), numbers nothing; of two lines for one point
// the later one counts.
class StoneNumbers {
public:
    // Numbers the stones of board anew; it reads every line, so call it only when needed.
    void update(const gobang::Board &board, const gobang::MoveList &moves);

    // The stone with the highest number, the last one played.
    std::optional<gobang::Point> last() const;
    // The numbered stones in the order of their numbers.
    const std::vector<NumberedStone> &stones() const { return m_stones; }

private:
    std::vector<NumberedStone> m_stones;
};
