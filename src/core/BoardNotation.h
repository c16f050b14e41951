#pragma once

#include "core/Position.h"

#include <optional>
#include <string>
#include <string_view>

namespace gobang {

// Points as players write them beside the board and in club records: a letter for the column
// from "a" at the left, with no letter left out, and a number for the row from 1 at the bottom.
// "a1" is the lower left corner, "h8" the centre of 15 x 15 and "i9" that of 17 x 17.
namespace BoardNotation {

// The letter of column x, counted from 0 at the left: "a" to "t" on a 20 x 20 board.
char columnLetter(int x);
// The number of row y, counted from 0 at the top, on a board of boardSize points a side.
int rowNumber(int y, int boardSize);
// The name of point on a board of boardSize points a side: "h8".
std::string name(Point point, int boardSize);
// The point that text names on a board of boardSize points a side, with the column's letter in
// either case; none for a text that names no point of that board.
std::optional<Point> pointNamed(std::string_view text, int boardSize);

} // namespace BoardNotation

} // namespace gobang
