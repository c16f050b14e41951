#include "game/OpeningTurns.h"

#include "rules/opening/OpeningError.h"

namespace gobang {

void OpeningTurns::begin(opening::OpeningRule rule, int boardSize, RuleKind playRule)
{
    clear();
    if (rule != opening::OpeningRule::None)
        m_opening.emplace(rule, boardSize, playRule);
}

void OpeningTurns::clear()
{
    m_opening.reset();
    m_events.clear();
}

void OpeningTurns::abandon()
{
    if (underWay() != nullptr)
        clear();
}

const opening::OpeningSequence *OpeningTurns::underWay() const
{
    return m_opening && !m_opening->finished() ? &*m_opening : nullptr;
}

int OpeningTurns::stoneCount() const
{
    return m_opening ? static_cast<int>(m_opening->stones().size()) : 0;
}

void OpeningTurns::decide(opening::Decision decision)
{
    const opening::OpeningStep step = m_opening->step();
    m_opening->decide(decision);
    m_events.push_back({step.actor, step.kind, decision, {}});
}

void OpeningTurns::place(Point point)
{
    const opening::OpeningStep step = m_opening->step();
    m_opening->placePoint(point);
    // Points placed in a row by one player at steps of one kind make one event.
    const bool joinsLast = !m_events.empty() && m_events.back().seat == step.actor && m_events.back().step == step.kind
        && !m_events.back().decision;
    if (!joinsLast)
        m_events.push_back({step.actor, step.kind, std::nullopt, {}});
    m_events.back().points.push_back(point);
}

void OpeningTurns::takeAnswer(const search::OpeningAnswer &answer)
{
    const opening::OpeningSequence openingBefore = *m_opening;
    const std::vector<OpeningEvent> eventsBefore = m_events;
    try {
        if (answer.decision)
            decide(*answer.decision);
        for (const Point point : answer.points)
            place(point);
    } catch (const opening::OpeningError &) {
        *m_opening = openingBefore;
        m_events = eventsBefore;
        throw;
    }
}

} // namespace gobang
