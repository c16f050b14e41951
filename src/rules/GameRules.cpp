#include "rules/GameRules.h"

#include "rules/ExactFiveRules.h"
#include "rules/FreestyleRules.h"
#include "rules/RenjuRules.h"

namespace gobang {

const GameRules &gameRules(RuleKind kind)
{
    static const FreestyleRules freestyle;
    static const ExactFiveRules exactFive;
    static const RenjuRules renju;
    switch (kind) {
    case RuleKind::ExactFive:
        return exactFive;
    case RuleKind::Renju:
        return renju;
    case RuleKind::Freestyle:
        break;
    }
    return freestyle;
}

std::vector<Point> forbiddenPoints(const GameRules &rules, const Position &position, Stone colour)
{
    std::vector<Point> points;
    if (!rules.restricts(colour))
        return points;
    for (int y = 0; y < position.size(); ++y)
        for (int x = 0; x < position.size(); ++x)
            if (position.at(x, y) == Stone::Empty && rules.isForbidden(position, {x, y}, colour))
                points.push_back({x, y});
    return points;
}

} // namespace gobang
