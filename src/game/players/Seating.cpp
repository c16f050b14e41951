#include "game/players/Seating.h"

namespace gobang {

void Seating::seatNewGame(bool computerFirst, bool blackOpens)
{
    m_personColour = m_chosenPersonColour;
    if (computerFirst && blackOpens)
        m_personColour = Stone::White;
    m_computerOpens = computerFirst || m_personColour == Stone::White;
    m_firstColour = m_computerOpens ? computerColour() : m_personColour;
}

void Seating::seatRecordedGame(Stone first)
{
    m_personColour = m_chosenPersonColour;
    m_firstColour = first;
    m_computerOpens = first != m_personColour;
}

} // namespace gobang
