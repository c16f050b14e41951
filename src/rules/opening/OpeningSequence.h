#pragma once

#include "core/PlayOrder.h"
#include "core/Position.h"
#include "rules/RuleKind.h"
#include "rules/opening/OpeningError.h"
#include "rules/opening/OpeningStep.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace gobang::opening {

// The opening of one game under an opening rule: the steps in their order, who takes each, the
// stones laid and the colours dealt. An answer that does not fit the step due throws
// OpeningError and leaves everything as it was. When the opening is over, colourOf() tells each
// player's colour and colourToMove() the colour whose move comes next.
// The rule's name for records and settings: "none", "swap", "swap2" or "taraguchi-10".
std::string_view openingRuleName(OpeningRule rule);

class OpeningSequence {
public:
    // How many fifth moves the Taraguchi-10 offer holds.
    static constexpr int TaraguchiOffers = 10;

    // gameRule is the rule the game is played by once the opening is over; black lays at most
    // three stones in any of these openings, too few for a point that the renju rule forbids. A
    // board size outside Position's range throws OpeningError.
    OpeningSequence(OpeningRule rule, int boardSize, RuleKind gameRule);

    OpeningRule rule() const { return m_rule; }
    RuleKind gameRule() const { return m_gameRule; }
    int boardSize() const { return m_position.size(); }
    // The centre of the board; on a board of an even size, the point right of and below the middle.
    Point centre() const { return {boardSize() / 2, boardSize() / 2}; }

    bool finished() const { return m_nextStage == m_stages.size(); }
    OpeningStep step() const;

    void placeStone(Point point);
    void decide(Decision decision);
    void offerFifthMove(Point point);
    void pickOfferedMove(Point point);
    // Answers the placing step due with point: a stone, an offer or a pick, as the step asks.
    void placePoint(Point point);

    // Why the point cannot answer the step due (a stone to place, an offer or a pick), or nothing
    // when it can.
    std::optional<OpeningRefusal> refusalFor(Point point) const;

    // The stones laid, numbered from 1 in the order laid.
    const std::vector<NumberedStone> &stones() const { return m_stones; }
    // The fifth moves offered so far, until one of them is picked.
    const std::vector<Point> &offers() const { return m_offers; }
    const Position &position() const { return m_position; }
    Stone colourOf(Seat seat) const { return seat == m_blackSeat ? Stone::Black : Stone::White; }
    // The colour of the move after the last stone laid.
    Stone colourToMove() const;

private:
    // Who takes a step: a player by seat, or whoever holds a colour at that moment.
    enum class Actor { FirstSeat, SecondSeat, BlackHolder, WhiteHolder };
    struct Stage {
        StepKind kind;
        Actor actor;
        Stone stone = Stone::Empty;
        int reach = AnyReach;
    };

    const Stage &stage() const { return m_stages[m_nextStage]; }
    Seat seatOf(Actor actor) const;
    std::vector<Decision> decisionsOf(StepKind kind) const;
    [[noreturn]] void refuseWrongStep() const;
    // Throws unless the step due is of kind wanted.
    void requireStep(StepKind wanted) const;
    void requirePoint(Point point) const;
    void layStone(Point point, Stone stone);
    void advance() { ++m_nextStage; }

    OpeningRule m_rule;
    RuleKind m_gameRule;
    Position m_position;
    std::vector<Stage> m_stages;
    std::size_t m_nextStage = 0;
    Seat m_blackSeat = Seat::First;
    std::vector<NumberedStone> m_stones;
    std::vector<Point> m_offers;
};

} // namespace gobang::opening
