#include "rules/ExactFiveRules.h"

#include "rules/LineRun.h"

namespace gobang {

bool ExactFiveRules::winsWith(const Position &position, Point p, Stone colour) const
{
    return position.contains(p) && colour != Stone::Empty && hasExactFiveThrough(position, p, colour);
}

} // namespace gobang
