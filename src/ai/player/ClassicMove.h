#pragma once

#include "ai/Evaluation.h"
#include "ai/Random.h"
#include "core/Board.h"
#include "core/Sides.h"
#include "rules/RuleKind.h"

#include <optional>

namespace gobang {

// The classic one-move choice of side under rule, from the last evaluation of board. Where the
// choice is a point forbidden to black, which the one-move rule does not know, it takes the
// best-scored point that black may play instead; under every other rule and for white it is
// exactly chooseMove().
std::optional<Point> chooseClassicMove(const Board &board, const Evaluation &evaluation, int side, int moveCount,
                                       Random &random, RuleKind rule);

} // namespace gobang
