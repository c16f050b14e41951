#include "core/PlayOrder.h"

#include "core/MoveLine.h"
#include "core/Sides.h"

#include <algorithm>
#include <array>
#include <exception>

namespace gobang {

std::vector<NumberedStone> stonesInPlayOrder(const Position &position, const MoveList &moves)
{
    std::array<int, Position::PointCount> numbers{};
    for (int index = 0; index < moves.count(); ++index) {
        const std::string_view line = moves.line(index);
        Point point;
        try {
            point = MoveLine::point(line, position.size());
        } catch (const std::exception &) {
            continue;
        }
        if (position.at(point) == stoneOfSide(MoveLine::side(line)))
            numbers[Position::indexOf(point)] = index + 1;
    }
    std::vector<NumberedStone> stones;
    for (int y = 0; y < position.size(); ++y)
        for (int x = 0; x < position.size(); ++x)
            if (position.at(x, y) != Stone::Empty)
                stones.push_back({{x, y}, numbers[Position::indexOf({x, y})], position.at(x, y)});
    std::ranges::stable_sort(stones, [](const NumberedStone &a, const NumberedStone &b) {
        return a.number != 0 && (b.number == 0 || a.number < b.number);
    });
    return stones;
}

} // namespace gobang
