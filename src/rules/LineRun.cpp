#include "rules/LineRun.h"

#include <algorithm>

namespace gobang {

int runThrough(const Position &position, Point p, Direction direction, Stone stone)
{
    int length = 1;
    for (const int sign : {-1, 1}) {
        int x = p.x + sign * direction.dx;
        int y = p.y + sign * direction.dy;
        while (position.contains(x, y) && position.at(x, y) == stone) {
            ++length;
            x += sign * direction.dx;
            y += sign * direction.dy;
        }
    }
    return length;
}

int longestRunThrough(const Position &position, Point p, Stone stone)
{
    int longest = 0;
    for (const Direction direction : Directions)
        longest = std::max(longest, runThrough(position, p, direction, stone));
    return longest;
}

bool hasExactFiveThrough(const Position &position, Point p, Stone stone)
{
    return std::any_of(Directions.begin(), Directions.end(),
                       [&](Direction direction) { return runThrough(position, p, direction, stone) == 5; });
}

} // namespace gobang
