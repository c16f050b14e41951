#include "game/RuleColours.h"

#include <utility>

namespace gobang {

Position RuleColours::position(const Position &position) const
{
    if (m_firstSide == 0)
        return position;
    Position coloured(position.size());
    for (int x = 0; x < position.size(); ++x)
        for (int y = 0; y < position.size(); ++y)
            coloured.set(x, y, opponentOf(position.at(x, y)));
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
