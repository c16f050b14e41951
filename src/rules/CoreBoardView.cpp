#include "rules/CoreBoardView.h"

#include "core/Sides.h"

namespace gobang {

namespace {

Stone stoneOfSide(int side)
{
    return side == 0 ? Stone::Black : Stone::White;
}

} // namespace

Position positionOf(const Board &board)
{
    Position position(BoardSize);
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const std::int32_t value = board.at(x, y);
            if (value == SideStone[0])
                position.set(x - 1, y - 1, Stone::Black);
            else if (value == SideStone[1])
                position.set(x - 1, y - 1, Stone::White);
        }
    return position;
}

bool isForbiddenOnBoard(const Board &board, int x, int y, int side, RuleKind rule)
{
    if (!Board::contains(x, y))
        return false;
    return gameRules(rule).isForbidden(positionOf(board), {x - 1, y - 1}, stoneOfSide(side));
}

bool winsOnBoard(const Board &board, int x, int y, int side, RuleKind rule)
{
    if (!Board::contains(x, y))
        return false;
    return gameRules(rule).winsWith(positionOf(board), {x - 1, y - 1}, stoneOfSide(side));
}

std::vector<Point> forbiddenPointsOnBoard(const Board &board, int side, RuleKind rule)
{
    const Position position = positionOf(board);
    const GameRules &rules = gameRules(rule);
    std::vector<Point> points;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            if (board.at(x, y) == 0 && rules.isForbidden(position, {x - 1, y - 1}, stoneOfSide(side)))
                points.push_back({x, y});
    return points;
}

} // namespace gobang
