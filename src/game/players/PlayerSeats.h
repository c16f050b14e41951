#pragma once

#include "ai/player/Level.h"
#include "game/players/MovePlayer.h"

namespace gobang {

// Who answers the computer's questions: an outside engine for its moves once one is seated (a
// second one, when given, for the person's side, which the computer plays in auto-play), else
// the classic rule at the classic level and the search above it and for hints.
class PlayerSeats {
public:
    PlayerSeats(MovePlayer &classic, MovePlayer &search) : m_classic(classic), m_search(search) {}

    // The engines that answer the moves from now on; none for the built-in players.
    void seatOutsideEngines(MovePlayer *engine, MovePlayer *otherSide);
    bool outsideEngine() const { return m_engine != nullptr; }

    // The player to ask for purpose at level; personsSide when the side to move is the person's.
    MovePlayer &playerFor(ThinkingPurpose purpose, search::Level level, bool personsSide) const;
    // Ends the thinking of every player seated.
    void stopThinking();

private:
    MovePlayer &m_classic;
    MovePlayer &m_search;
    MovePlayer *m_engine = nullptr;
    MovePlayer *m_otherSideEngine = nullptr;
};

} // namespace gobang
