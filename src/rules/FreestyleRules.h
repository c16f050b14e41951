#pragma once

#include "rules/GameRules.h"

namespace gobang {

// Five or more in a row wins for either side; nothing is forbidden.
class FreestyleRules final : public GameRules {
public:
    RuleKind kind() const override { return RuleKind::Freestyle; }
    bool winsWith(const Position &position, Point p, Stone colour) const override;
    bool isForbidden(const Position &, Point, Stone) const override { return false; }
    bool overlineWins(Stone) const override { return true; }
    bool restricts(Stone) const override { return false; }
};

} // namespace gobang
