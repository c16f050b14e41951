#include "core/Position.h"

#include <algorithm>

namespace gobang {

Position::Position(int size) : m_size(std::clamp(size, MinSize, MaxSize)) {}

bool Position::full() const
{
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (at(x, y) == Stone::Empty)
                return false;
        }
    }
    return true;
}

} // namespace gobang
