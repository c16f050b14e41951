#include "game/players/PlayerSeats.h"

namespace gobang {

void PlayerSeats::seatOutsideEngines(MovePlayer *engine, MovePlayer *otherSide)
{
    m_engine = engine;
    m_otherSideEngine = engine != nullptr ? otherSide : nullptr;
}

MovePlayer &PlayerSeats::playerFor(ThinkingPurpose purpose, search::Level level, bool personsSide) const
{
    if (purpose != ThinkingPurpose::Move)
        return m_search;
    if (m_engine != nullptr)
        return personsSide && m_otherSideEngine != nullptr ? *m_otherSideEngine : *m_engine;
    return level == search::Level::Classic ? m_classic : m_search;
}

void PlayerSeats::stopThinking()
{
    m_search.stopThinking();
    for (MovePlayer *engine : {m_engine, m_otherSideEngine})
        if (engine != nullptr)
            engine->stopThinking();
}

} // namespace gobang
