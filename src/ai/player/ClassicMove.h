#pragma once

#include "ai/Evaluation.h"
#include "ai/Random.h"
#include "core/Position.h"
#include "rules/RuleKind.h"

#include <optional>

namespace gobang {

// The classic one-move choice of side (0 black, 1 white) under rule, from the last evaluation
// of position; opensGame when it plays the first stone. Where the choice is a point forbidden to black, which the
// one-move rule does not know, it takes the best-scored point that black may play instead; under every other rule and
// for white it is exactly chooseMove().
std::optional<Point> chooseClassicMove(const Position &position, const Evaluation &evaluation, int side, bool opensGame,
                                       Random &random, RuleKind rule);

} // namespace gobang
