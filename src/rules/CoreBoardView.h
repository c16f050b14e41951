#pragma once

#include "core/Board.h"
#include "core/Sides.h"
#include "rules/GameRules.h"

#include <vector>

namespace gobang {

// The window's 17 x 17 board as a position: the stone of side 0 (-1) is black, that of side 1
// (+1) white, and the window's point (x, y), counted from 1, is the point (x - 1, y - 1).
Position positionOf(const Board &board);

// The rule's answers for the window's board and its 1-based points, side 0 or 1.
bool isForbiddenOnBoard(const Board &board, int x, int y, int side, RuleKind rule);
bool winsOnBoard(const Board &board, int x, int y, int side, RuleKind rule);
// Every empty point that side may not play under rule, reading the board once.
std::vector<Point> forbiddenPointsOnBoard(const Board &board, int side, RuleKind rule);

} // namespace gobang
