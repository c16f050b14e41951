#pragma once

#include "rules/GameRules.h"

namespace gobang {

// Only an unbroken line of exactly five wins, for either side; an overline is an ordinary move.
class ExactFiveRules final : public GameRules {
public:
    RuleKind kind() const override { return RuleKind::ExactFive; }
    bool winsWith(const Position &position, Point p, Stone colour) const override;
    bool isForbidden(const Position &, Point, Stone) const override { return false; }
    bool overlineWins(Stone) const override { return false; }
    bool restricts(Stone) const override { return false; }
};

} // namespace gobang
