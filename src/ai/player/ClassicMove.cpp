#include "ai/player/ClassicMove.h"

#include "ai/MoveChooser.h"
#include "core/Sides.h"
#include "rules/GameRules.h"

#include <algorithm>

namespace gobang {

std::optional<Point> chooseClassicMove(const Position &position, const Evaluation &evaluation, int side, bool opensGame,
                                       Random &random, RuleKind rule)
{
    const GameRules &rules = gameRules(rule);
    const Stone colour = stoneOfSide(side);
    const std::optional<Point> chosen = chooseMove(evaluation, side, opensGame, random);
    if (!chosen || !position.contains(*chosen) || !rules.isForbidden(position, *chosen, colour))
        return chosen;
    const std::vector<Point> forbidden = forbiddenPoints(rules, position, colour);
    std::optional<Point> best;
    std::int32_t bestScore = -1;
    for (int y = 0; y < position.size(); ++y)
        for (int x = 0; x < position.size(); ++x) {
            const Point p{x, y};
            if (!position.isEmpty(p) || std::ranges::find(forbidden, p) != forbidden.end())
                continue;
            std::int32_t score = 0;
            for (int s = 0; s < 2; ++s)
                for (int d = 0; d < 4; ++d)
                    score = std::max(score, evaluation.score(s, d, p));
            if (score > bestScore) {
                bestScore = score;
                best = p;
            }
        }
    return best;
}

} // namespace gobang
