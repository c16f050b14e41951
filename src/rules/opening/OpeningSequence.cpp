#include "rules/opening/OpeningSequence.h"

#include "rules/opening/PositionSymmetry.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace gobang::opening {

namespace {

// Taraguchi-10: the reach of the first five stones from the centre: the centre itself, then the
// central 3 x 3, 5 x 5, 7 x 7 and 9 x 9 squares.
constexpr int FirstStoneReach = 0;
constexpr int SecondStoneReach = 1;
constexpr int ThirdStoneReach = 2;
constexpr int FourthStoneReach = 3;
constexpr int FifthStoneReach = 4;

bool isDecisionStep(StepKind kind)
{
    return kind == StepKind::ChooseColour || kind == StepKind::ChooseColourOrPlaceTwo || kind == StepKind::DecideSwap
        || kind == StepKind::ChooseFifthMoveWay;
}

std::string squareName(int reach)
{
    const std::string side = std::to_string(2 * reach + 1);
    return "the central " + side + " x " + side + " square";
}

std::string pointName(Point point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

} // namespace

std::string_view openingRuleName(OpeningRule rule)
{
    switch (rule) {
    case OpeningRule::None:
        break;
    case OpeningRule::Swap:
        return "swap";
    case OpeningRule::Swap2:
        return "swap2";
    case OpeningRule::Taraguchi10:
        return "taraguchi-10";
    }
    return "none";
}

OpeningSequence::OpeningSequence(OpeningRule rule, int boardSize, RuleKind gameRule)
    : m_rule(rule), m_gameRule(gameRule), m_position(boardSize)
{
    if (!Position::validSize(boardSize))
        throw OpeningError(OpeningRefusal::BoardSize,
                           "An opening needs a board of " + std::to_string(Position::MinSize) + " to "
                               + std::to_string(Position::MaxSize) + " points a side");
    switch (rule) {
    case OpeningRule::None:
        break;
    case OpeningRule::Swap:
    case OpeningRule::Swap2:
        m_stages = {
            {StepKind::PlaceStone, Actor::FirstSeat, Stone::Black},
            {StepKind::PlaceStone, Actor::FirstSeat, Stone::White},
            {StepKind::PlaceStone, Actor::FirstSeat, Stone::Black},
            {rule == OpeningRule::Swap ? StepKind::ChooseColour : StepKind::ChooseColourOrPlaceTwo, Actor::SecondSeat}};
        break;
    case OpeningRule::Taraguchi10:
        m_stages = {{StepKind::PlaceStone, Actor::BlackHolder, Stone::Black, FirstStoneReach},
                    {StepKind::DecideSwap, Actor::WhiteHolder},
                    {StepKind::PlaceStone, Actor::WhiteHolder, Stone::White, SecondStoneReach},
                    {StepKind::DecideSwap, Actor::BlackHolder},
                    {StepKind::PlaceStone, Actor::BlackHolder, Stone::Black, ThirdStoneReach},
                    {StepKind::DecideSwap, Actor::WhiteHolder},
                    {StepKind::PlaceStone, Actor::WhiteHolder, Stone::White, FourthStoneReach},
                    {StepKind::ChooseFifthMoveWay, Actor::BlackHolder}};
        break;
    }
}

Seat OpeningSequence::seatOf(Actor actor) const
{
    switch (actor) {
    case Actor::FirstSeat:
        return Seat::First;
    case Actor::SecondSeat:
        return Seat::Second;
    case Actor::BlackHolder:
        return m_blackSeat;
    case Actor::WhiteHolder:
        return otherSeat(m_blackSeat);
    }
    return Seat::First;
}

std::vector<Decision> OpeningSequence::decisionsOf(StepKind kind) const
{
    switch (kind) {
    case StepKind::ChooseColour:
        return {Decision::TakeBlack, Decision::TakeWhite};
    case StepKind::ChooseColourOrPlaceTwo:
        return {Decision::TakeBlack, Decision::TakeWhite, Decision::PlaceTwoMore};
    case StepKind::DecideSwap:
        return {Decision::Swap, Decision::KeepColours};
    case StepKind::ChooseFifthMoveWay:
        return {Decision::Swap, Decision::KeepColours, Decision::OfferFifthMoves};
    default:
        return {};
    }
}

OpeningStep OpeningSequence::step() const
{
    OpeningStep step;
    if (finished())
        return step;
    const Stage &due = stage();
    step.kind = due.kind;
    step.actor = seatOf(due.actor);
    step.decisions = decisionsOf(due.kind);
    if (due.kind == StepKind::PlaceStone || due.kind == StepKind::OfferFifthMove) {
        step.stone = due.stone;
        step.moveNumber = static_cast<int>(m_stones.size()) + 1;
        step.reach = due.reach;
    }
    if (due.kind == StepKind::OfferFifthMove) {
        step.offersMade = static_cast<int>(m_offers.size());
        step.offersWanted = TaraguchiOffers;
    }
    return step;
}

Stone OpeningSequence::colourToMove() const
{
    return m_stones.size() % 2 == 0 ? Stone::Black : Stone::White;
}

void OpeningSequence::refuseWrongStep() const
{
    if (finished())
        throw OpeningError(OpeningRefusal::Finished, "The opening is over");
    switch (stage().kind) {
    case StepKind::PlaceStone:
        throw OpeningError(OpeningRefusal::WrongStep, "The opening waits for a stone to be placed");
    case StepKind::OfferFifthMove:
        throw OpeningError(OpeningRefusal::WrongStep, "The opening waits for a fifth move to be offered");
    case StepKind::PickOfferedMove:
        throw OpeningError(OpeningRefusal::WrongStep,
                           "The opening waits for one of the offered fifth moves to be picked");
    default:
        throw OpeningError(OpeningRefusal::WrongStep, "The opening waits for a decision");
    }
}

void OpeningSequence::requireStep(StepKind wanted) const
{
    if (finished() || stage().kind != wanted)
        refuseWrongStep();
}

std::optional<OpeningRefusal> OpeningSequence::refusalFor(Point point) const
{
    if (finished())
        return OpeningRefusal::Finished;
    const Stage &due = stage();
    if (isDecisionStep(due.kind))
        return OpeningRefusal::WrongStep;
    if (!m_position.contains(point))
        return OpeningRefusal::OffBoard;
    if (due.kind == StepKind::PickOfferedMove)
        return std::find(m_offers.begin(), m_offers.end(), point) == m_offers.end()
            ? std::optional(OpeningRefusal::NotOffered)
            : std::nullopt;
    if (!m_position.isEmpty(point))
        return OpeningRefusal::PointTaken;
    if (due.reach != AnyReach && std::max(std::abs(point.x - centre().x), std::abs(point.y - centre().y)) > due.reach)
        return OpeningRefusal::OutsideArea;
    if (due.kind == StepKind::OfferFifthMove) {
        if (std::find(m_offers.begin(), m_offers.end(), point) != m_offers.end())
            return OpeningRefusal::AlreadyOffered;
        Position withPoint = m_position;
        withPoint.set(point, Stone::Black);
        for (const Point offered : m_offers) {
            Position withOffer = m_position;
            withOffer.set(offered, Stone::Black);
            if (sameShapeOfStones(withPoint, withOffer))
                return OpeningRefusal::SymmetricOffer;
        }
    }
    return std::nullopt;
}

void OpeningSequence::requirePoint(Point point) const
{
    const std::optional<OpeningRefusal> refusal = refusalFor(point);
    if (!refusal)
        return;
    const std::string where = pointName(point);
    switch (*refusal) {
    case OpeningRefusal::OffBoard:
        throw OpeningError(*refusal, "The point " + where + " lies off the board");
    case OpeningRefusal::PointTaken:
        throw OpeningError(*refusal, "A stone already lies on " + where);
    case OpeningRefusal::OutsideArea:
        throw OpeningError(*refusal,
                           stage().reach == 0 ? "This stone goes on the centre of the board"
                                              : "This stone goes within " + squareName(stage().reach));
    case OpeningRefusal::AlreadyOffered:
        throw OpeningError(*refusal, "The fifth move " + where + " is offered already");
    case OpeningRefusal::SymmetricOffer:
        throw OpeningError(*refusal, "The fifth move " + where + " mirrors one offered already");
    case OpeningRefusal::NotOffered:
        throw OpeningError(*refusal, "The point " + where + " is none of the offered fifth moves");
    default:
        throw OpeningError(*refusal, "The opening does not take the point " + where + " now");
    }
}

void OpeningSequence::layStone(Point point, Stone stone)
{
    m_position.set(point, stone);
    m_stones.push_back({point, static_cast<int>(m_stones.size()) + 1, stone});
}

void OpeningSequence::placeStone(Point point)
{
    requireStep(StepKind::PlaceStone);
    requirePoint(point);
    layStone(point, stage().stone);
    advance();
}

void OpeningSequence::offerFifthMove(Point point)
{
    requireStep(StepKind::OfferFifthMove);
    requirePoint(point);
    m_offers.push_back(point);
    if (static_cast<int>(m_offers.size()) == TaraguchiOffers)
        advance();
}

void OpeningSequence::pickOfferedMove(Point point)
{
    requireStep(StepKind::PickOfferedMove);
    requirePoint(point);
    layStone(point, Stone::Black);
    m_offers.clear();
    advance();
}

void OpeningSequence::placePoint(Point point)
{
    if (finished())
        refuseWrongStep();
    switch (stage().kind) {
    case StepKind::OfferFifthMove:
        offerFifthMove(point);
        break;
    case StepKind::PickOfferedMove:
        pickOfferedMove(point);
        break;
    default:
        placeStone(point);
        break;
    }
}

void OpeningSequence::decide(Decision decision)
{
    if (finished() || !isDecisionStep(stage().kind))
        refuseWrongStep();
    const StepKind kind = stage().kind;
    const std::vector<Decision> open = decisionsOf(kind);
    if (std::find(open.begin(), open.end(), decision) == open.end())
        throw OpeningError(OpeningRefusal::NotADecision, "That choice is not open at this step");
    const Seat actor = seatOf(stage().actor);
    switch (decision) {
    case Decision::TakeBlack:
        m_blackSeat = actor;
        break;
    case Decision::TakeWhite:
        m_blackSeat = otherSeat(actor);
        break;
    case Decision::Swap:
        m_blackSeat = otherSeat(m_blackSeat);
        break;
    case Decision::KeepColours:
        break;
    case Decision::PlaceTwoMore:
        m_stages.push_back({StepKind::PlaceStone, Actor::SecondSeat, Stone::White});
        m_stages.push_back({StepKind::PlaceStone, Actor::SecondSeat, Stone::Black});
        m_stages.push_back({StepKind::ChooseColour, Actor::FirstSeat});
        break;
    case Decision::OfferFifthMoves:
        m_stages.push_back({StepKind::OfferFifthMove, Actor::BlackHolder, Stone::Black});
        m_stages.push_back({StepKind::PickOfferedMove, Actor::WhiteHolder});
        break;
    }
    // Taraguchi-10, one fifth move: black places it near the centre, then white may swap.
    if (kind == StepKind::ChooseFifthMoveWay && decision != Decision::OfferFifthMoves) {
        m_stages.push_back({StepKind::PlaceStone, Actor::BlackHolder, Stone::Black, FifthStoneReach});
        m_stages.push_back({StepKind::DecideSwap, Actor::WhiteHolder});
    }
    advance();
}

} // namespace gobang::opening
