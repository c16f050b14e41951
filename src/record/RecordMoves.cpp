#include "record/RecordMoves.h"

#include "core/Sides.h"

namespace gobang {

bool RecordMoves::add(int side, Point point)
{
    if (!m_board.isEmpty(point))
        return false;
    m_board.set(point, stoneOfSide(side));
    m_list.push_back({side, point});
    return true;
}

} // namespace gobang
