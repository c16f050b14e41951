#pragma once

#include "rules/AsciiBoard.h"

namespace gobang::testing {

// Positions of black threats that the threat search and the computer player are both tried on.

// Black's one stone at the crossing makes a four and an open three at once: black to move wins;
// white to move can still stop it.
inline const AsciiBoard FourThreeInOneStone{
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . X . . . . .",
    ". . . . . X . . . . .",
    ". O X X X . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . O .",
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . . ."};

// Two open twos of black's that cross at an empty point: a double three there.
inline const AsciiBoard CrossingTwos{
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . X . . . . .",
    ". . . . . X . . . . .",
    ". . . X X . . . . . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . O .",
    ". . . . . . . . O . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . . ."};

} // namespace gobang::testing
