#include "game/RuleColours.h"

#include "core/Sides.h"

#include <utility>

namespace gobang {

Board RuleColours::board(const Board &board) const
{
    if (m_firstSide == 0)
        return board;
    Board coloured;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const std::int32_t stone = board.at(x, y);
            if (stone != 0)
                coloured.set(x, y, stone == SideStone[0] ? SideStone[1] : SideStone[0]);
        }
    return coloured;
}

Evaluation RuleColours::evaluation(const Evaluation &evaluation) const
{
    Evaluation coloured = evaluation;
    if (m_firstSide != 0) {
        std::swap(coloured.directionScores[0], coloured.directionScores[1]);
        std::swap(coloured.bestScores[0], coloured.bestScores[1]);
        std::swap(coloured.bestCounts[0], coloured.bestCounts[1]);
    }
    return coloured;
}

} // namespace gobang
