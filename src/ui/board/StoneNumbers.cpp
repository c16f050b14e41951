#include "ui/board/StoneNumbers.h"

#include "core/MoveLine.h"
#include "core/Sides.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace {

std::size_t indexOf(gobang::Point point)
{
    return static_cast<std::size_t>((point.y - 1) * gobang::BoardSize + (point.x - 1));
}

} // namespace

void StoneNumbers::update(const gobang::Board &board, const gobang::MoveList &moves)
{
    std::array<int, gobang::BoardSize * gobang::BoardSize> numbers{};
    for (int index = 0; index < moves.count(); ++index) {
        const std::string_view line = moves.line(index);
        const int side = gobang::MoveLine::hasMark(line, 0) ? 0 : 1;
        gobang::Point point;
        try {
            point = {gobang::MoveLine::column(line), gobang::MoveLine::row(line)};
        } catch (const std::exception &) {
            continue;
        }
        if (board.at(point.x, point.y) == gobang::SideStone[static_cast<std::size_t>(side)])
            numbers[indexOf(point)] = index + 1;
    }
    std::vector<NumberedStone> stones;
    for (int x = 1; x <= gobang::BoardSize; ++x) {
        for (int y = 1; y <= gobang::BoardSize; ++y) {
            if (const int number = numbers[indexOf({x, y})])
                stones.push_back({{x, y}, number, board.at(x, y) == gobang::SideStone[0]});
        }
    }
    std::ranges::sort(stones, {}, &NumberedStone::number);
    m_stones = std::move(stones);
}

std::optional<gobang::Point> StoneNumbers::last() const
{
    if (m_stones.empty())
        return std::nullopt;
    return m_stones.back().point;
}
