#pragma once

#include <string>
#include <string_view>

namespace gobang {

// One move as text in the ANSI code page: the side's mark, two digits of the column, "-", two
// digits of the row, as in ●08-12. Readers take the mark from character 1, the column from
// characters 2..3 and the row from characters 5..6, whatever else the line holds.
namespace MoveLine {

std::string format(int side, int x, int y);

// True when character 1 of line is SideMark[side].
bool hasMark(std::string_view line, int side);

// The column or row of line. A text that is no integer throws the conversion error; an integer
// outside 1..17 throws "'%s' is not a board coordinate from 1 to 17".
int column(std::string_view line);
int row(std::string_view line);

} // namespace MoveLine

} // namespace gobang
