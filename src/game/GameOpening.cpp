#include "game/Game.h"

#include "core/Sides.h"

// The opening rules in play: the steps of swap, swap2 or Taraguchi-10 that lay the first stones
// and deal the colours before the game goes on as usual. People take their steps on the board
// and through decisions, the computer on the platform's thread.

namespace gobang {

using opening::Decision;
using opening::OpeningSequence;
using opening::Seat;
using opening::StepKind;

void Game::setOpeningRule(opening::OpeningRule rule)
{
    if (rule == m_openingRule)
        return;
    m_openingRule = rule;
    // Before the first game, which the window's activation starts, the choice waits for it.
    if (!m_started)
        return;
    if (choiceAppliesAtOnce()) {
        stopThinking();
        seatNewGame();
        beginOpening();
        playComputerTurnIfDue();
        return;
    }
    tellChoiceWaits(m_frontend.translate("Game", "新的开局规则从下一局开始。"));
}

const OpeningSequence *Game::openingUnderWay() const
{
    return m_opening && !m_opening->finished() ? &*m_opening : nullptr;
}

bool Game::computerTakesSeat(Seat seat) const
{
    if (m_options.autoPlay)
        return true;
    // The computer's seat against a person: the first when it opens the game.
    const Seat computerSeat = m_seating.computerOpens() ? Seat::First : Seat::Second;
    return m_options.versusComputer && seat == computerSeat;
}

int Game::openingStoneCount() const
{
    return m_opening ? static_cast<int>(m_opening->stones().size()) : 0;
}

void Game::beginOpening()
{
    m_openingEvents.clear();
    m_opening.reset();
    if (m_openingRule == opening::OpeningRule::None)
        return;
    m_opening.emplace(m_openingRule, m_position.size(), m_rule);
    continueOpening();
}

void Game::abandonOpening()
{
    if (!openingUnderWay())
        return;
    m_opening.reset();
    m_openingEvents.clear();
}

void Game::startOpeningThinking()
{
    m_thinking = ThinkingPurpose::Opening;
    ++m_thinkingId;
    m_frontend.startOpeningThinking(
        {m_thinkingId, *m_opening, m_level, m_thinkingMilliseconds, m_random.nextInt(0xFFFFFFFFu)});
}

void Game::continueOpening()
{
    const std::vector<NumberedStone> &stones = m_opening->stones();
    if (m_moveCount < static_cast<int>(stones.size())) {
        while (m_moveCount < static_cast<int>(stones.size())) {
            const NumberedStone &stone = stones[static_cast<std::size_t>(m_moveCount)];
            m_sideToMove = sideOfStone(stone.stone);
            layStone(stone.point);
        }
        m_frontend.drawBoard(boardColor());
        evaluateBoard();
    }
    if (!m_opening->finished()) {
        if (!m_thinking && computerTakesSeat(m_opening->step().actor))
            startOpeningThinking();
        return;
    }
    // The colours are dealt: against the computer, the person plays the colour its seat took, and
    // the game goes on with the colour to move.
    if (m_options.versusComputer)
        m_seating.dealPersonColour(m_opening->colourOf(m_seating.computerOpens() ? Seat::Second : Seat::First));
    m_sideToMove = sideOfStone(m_opening->colourToMove());
    playComputerTurnIfDue();
}

void Game::takeOpeningDecision(Decision decision)
{
    const opening::OpeningStep step = m_opening->step();
    m_opening->decide(decision);
    m_openingEvents.push_back({step.actor, step.kind, decision, {}});
}

void Game::takeOpeningPoint(Point point)
{
    const opening::OpeningStep step = m_opening->step();
    m_opening->placePoint(point);
    // Points placed in a row by one player at steps of one kind make one event.
    const bool joinsLast = !m_openingEvents.empty() && m_openingEvents.back().seat == step.actor
        && m_openingEvents.back().step == step.kind && !m_openingEvents.back().decision;
    if (!joinsLast)
        m_openingEvents.push_back({step.actor, step.kind, std::nullopt, {}});
    m_openingEvents.back().points.push_back(point);
}

void Game::pressDuringOpening(Point point)
{
    const opening::OpeningStep step = m_opening->step();
    if (computerTakesSeat(step.actor) || m_opening->refusalFor(point)) {
        m_frontend.beep();
        return;
    }
    takeOpeningPoint(point);
    continueOpening();
}

void Game::decideOpening(Decision decision)
{
    if (!openingUnderWay() || m_thinking || !m_controls.boardEnabled)
        return;
    if (computerTakesSeat(m_opening->step().actor))
        return;
    takeOpeningDecision(decision);
    continueOpening();
}

void Game::openingAnswered(int id, const search::OpeningAnswer &answer)
{
    if (m_thinking != ThinkingPurpose::Opening || id != m_thinkingId)
        return;
    m_thinking.reset();
    // An answer that does not fit changes nothing; auto-play would only ask again.
    const OpeningSequence openingBefore = *m_opening;
    const std::vector<OpeningEvent> eventsBefore = m_openingEvents;
    try {
        if (answer.decision)
            takeOpeningDecision(*answer.decision);
        for (const Point point : answer.points)
            takeOpeningPoint(point);
    } catch (const opening::OpeningError &) {
        *m_opening = openingBefore;
        m_openingEvents = eventsBefore;
        switchAutoPlayOff();
        throw;
    }
    continueOpening();
}

} // namespace gobang
