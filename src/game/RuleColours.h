#pragma once

#include "ai/Evaluation.h"
#include "core/Position.h"
#include "core/Sides.h"

namespace gobang {

// The colours the rules and the computer player speak of. Black is the side that moved first,
// whichever of the game's sides that is: the person's ● or, when the computer moved first, its
// ○. Under renju the forbidden points are black's, so they fall on the side that moved first.
// This gives the rules the game's board, sides and evaluation in those colours.
class RuleColours {
public:
    explicit RuleColours(int firstSide) : m_firstSide(firstSide) {}

    // The side's colour: 0 for black, the side that moved first, 1 for white.
    int colourOf(int side) const { return side ^ m_firstSide; }
    // The colour of side's stones for the rules.
    Stone stoneOf(int side) const { return stoneOfSide(colourOf(side)); }
    // The position with the first side's stones as black.
    Position position(const Position &position) const;
    // The evaluation with each side's scores under its colour.
    Evaluation evaluation(const Evaluation &evaluation) const;

private:
    int m_firstSide;
};

} // namespace gobang
