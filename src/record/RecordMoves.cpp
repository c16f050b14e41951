#include "record/RecordMoves.h"

namespace gobang {

bool RecordMoves::add(int side, Point point)
{
    if (m_board.at(point.x, point.y) != 0)
        return false;
    m_board.set(point.x, point.y, SideStone[side]);
    m_list.push_back({side, point});
    return true;
}

} // namespace gobang
