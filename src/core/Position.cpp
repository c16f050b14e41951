#include "core/Position.h"

#include <algorithm>

namespace gobang {

Position::Position(int size) : m_size(std::clamp(size, MinSize, MaxSize)) {}

} // namespace gobang
