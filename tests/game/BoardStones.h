#pragma once

#include "core/Board.h"

#include <algorithm>
#include <compare>
#include <ostream>
#include <vector>

namespace gobang::test {

inline constexpr int Black = -1;
inline constexpr int White = +1;

// One occupied point of a board, for comparing whole positions with readable failures.
struct Stone {
    int x;
    int y;
    int value;
    auto operator<=>(const Stone &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Stone &stone)
{
    return out << '(' << stone.x << ',' << stone.y << ")=" << (stone.value == Black ? "black" : stone.value == White ? "white" : "?");
}

// Every occupied point of board, ordered by column, then row.
inline std::vector<Stone> stonesOn(const Board &board)
{
    std::vector<Stone> stones;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (board.at(x, y) != 0)
                stones.push_back({x, y, board.at(x, y)});
    return stones;
}

// The stones given, in the order stonesOn lists them.
inline std::vector<Stone> stones(std::vector<Stone> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace gobang::test
