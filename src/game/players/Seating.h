#pragma once

#include "core/Position.h"

namespace gobang {

// Who plays which colour in the game on the board. The colours are those on the board: black
// opens every game but the classic one with the computer first, in which the computer's white
// stone comes first as it always did. The person's chosen colour holds for the games to come;
// an opening rule or a record may seat one game otherwise.
class Seating {
public:
    // The colour the person chose to play against the computer.
    Stone chosenPersonColour() const { return m_chosenPersonColour; }
    void choosePersonColour(Stone colour) { m_chosenPersonColour = colour; }

    // Seats a new game by the person's choice and the computer-first option. Playing white lets
    // the computer open with black; with the computer first the computer takes black when
    // blackOpens (renju or an opening rule), else it opens with white.
    void seatNewGame(bool computerFirst, bool blackOpens);
    // Seats the game from a record whose first stone has colour first: the person keeps its colour.
    void seatRecordedGame(Stone first);
    // Gives the person colour for the rest of the game, as an opening deals the colours.
    void dealPersonColour(Stone colour) { m_personColour = colour; }

    Stone personColour() const { return m_personColour; }
    Stone computerColour() const { return opponentOf(m_personColour); }
    // The colour of the game's first stone.
    Stone firstColour() const { return m_firstColour; }
    // True when the computer opened the game on the board: it took the first seat of an opening.
    bool computerOpens() const { return m_computerOpens; }

private:
    Stone m_chosenPersonColour = Stone::Black;
    Stone m_personColour = Stone::Black;
    Stone m_firstColour = Stone::Black;
    bool m_computerOpens = false;
};

} // namespace gobang
