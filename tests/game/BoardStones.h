#pragma once

#include "core/Position.h"

#include <algorithm>
#include <array>
#include <compare>
#include <ostream>
#include <vector>

namespace gobang::test {

inline constexpr int Black = -1;
inline constexpr int White = +1;
// The value of side 0's stone and of side 1's.
inline constexpr std::array<int, 2> SideValue{Black, White};

// What lies on a point, as these tests write it: Black, White or 0 for an empty point.
inline int valueAt(const Position &position, int column, int row)
{
    const gobang::Stone stone = position.at(Point::numbered(column, row));
    return stone == gobang::Stone::Black ? Black : stone == gobang::Stone::White ? White : 0;
}

// The stone of Black or White.
inline gobang::Stone stoneOf(int value)
{
    return value == Black ? gobang::Stone::Black : gobang::Stone::White;
}

// One occupied point of a board, column and row counted from 1, for comparing whole positions
// with readable failures.
struct Stone {
    int x;
    int y;
    int value;
    auto operator<=>(const Stone &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Stone &stone)
{
    return out << '(' << stone.x << ',' << stone.y << ")="
               << (stone.value == Black       ? "black"
                       : stone.value == White ? "white"
                                              : "?");
}

// Every occupied point of position, ordered by column, then row.
inline std::vector<Stone> stonesOn(const Position &position)
{
    std::vector<Stone> stones;
    for (int x = 1; x <= position.size(); ++x)
        for (int y = 1; y <= position.size(); ++y)
            if (const int value = valueAt(position, x, y))
                stones.push_back({x, y, value});
    return stones;
}

// The stones given, in the order stonesOn lists them.
inline std::vector<Stone> stones(std::vector<Stone> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace gobang::test
