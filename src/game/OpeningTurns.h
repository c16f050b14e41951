#pragma once

#include "ai/player/OpeningPlayer.h"
#include "core/Position.h"
#include "rules/RuleKind.h"
#include "rules/opening/OpeningSequence.h"

#include <optional>
#include <vector>

namespace gobang {

// One step of an opening as it was taken, for the player to follow: a decision, or the points
// placed in a row by one player at steps of one kind (stones, offered fifth moves or the pick).
struct OpeningEvent {
    opening::Seat seat = opening::Seat::First;
    opening::StepKind step = opening::StepKind::PlaceStone;
    std::optional<opening::Decision> decision;
    std::vector<Point> points;
    bool operator==(const OpeningEvent &) const = default;
};

// The opening of the game on the board: its rule's steps, under way or over, and the steps taken
// in order. The board's stones and the colours dealt are the game's to apply.
class OpeningTurns {
public:
    // Begins an opening under rule on a board of boardSize under the game's rule of play, or
    // none for OpeningRule::None.
    void begin(opening::OpeningRule rule, int boardSize, RuleKind playRule);
    // The game on the board has no opening: a new one without a rule, or a loaded one.
    void clear();
    // An opening under way ends where it stands; one that is over stays.
    void abandon();

    // The opening while its steps go on; none once it is over, and for a game without one.
    const opening::OpeningSequence *underWay() const;
    // The opening the game began with, under way or over; none for a game without one.
    const opening::OpeningSequence *opening() const { return m_opening ? &*m_opening : nullptr; }
    const std::vector<OpeningEvent> &events() const { return m_events; }
    // How many stones of the game on the board its opening laid.
    int stoneCount() const;

    // Takes the step due with decision or point, and notes it among the events. Throws
    // OpeningError, changing nothing, when it does not fit the step.
    void decide(opening::Decision decision);
    void place(Point point);
    // Takes the computer's answer's steps in order; one that does not fit leaves the opening and
    // its events as they were and throws OpeningError.
    void takeAnswer(const search::OpeningAnswer &answer);

private:
    std::optional<opening::OpeningSequence> m_opening; // kept when over
    std::vector<OpeningEvent> m_events;
};

} // namespace gobang
