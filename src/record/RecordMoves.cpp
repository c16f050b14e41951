#include "record/RecordMoves.h"

namespace gobang {

bool RecordMoves::add(int side, Point point)
{
    if (!m_board.isEmpty(point))
        return false;
    m_board.set(point, side == 0 ? Stone::Black : Stone::White);
    m_list.push_back({side, point});
    return true;
}

} // namespace gobang
