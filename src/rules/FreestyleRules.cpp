#include "rules/FreestyleRules.h"

#include "rules/LineRun.h"

namespace gobang {

bool FreestyleRules::winsWith(const Position &position, Point p, Stone colour) const
{
    return position.contains(p) && colour != Stone::Empty && longestRunThrough(position, p, colour) >= 5;
}

} // namespace gobang
