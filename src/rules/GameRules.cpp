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

} // namespace gobang
