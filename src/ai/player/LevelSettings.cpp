#include "ai/player/LevelSettings.h"

#include "ai/player/ComputerPlayer.h"

#include <algorithm>

namespace gobang::search {

namespace {

double capped(double milliseconds, double cap)
{
    return milliseconds > 0 ? std::min(milliseconds, cap) : cap;
}

} // namespace

SearchSettings searchSettings(Level level, double milliseconds)
{
    SearchSettings s;
    switch (level) {
    case Level::Classic:
    case Level::Easy:
        s.maxDepth = 2;
        s.branching = 6;
        s.noise = 60;
        s.milliseconds = capped(milliseconds, 100);
        break;
    case Level::Medium:
        s.maxDepth = 4;
        s.branching = 10;
        s.rootVcfBudget = 20000;
        s.guardBudget = 5000;
        s.noise = 20;
        s.milliseconds = capped(milliseconds, 200);
        break;
    case Level::Hard:
        s.maxDepth = 5;
        s.branching = 12;
        s.rootVcfBudget = 50000;
        s.leafVcfBudget = 40;
        s.guardBudget = 20000;
        s.milliseconds = capped(milliseconds, 100);
        break;
    case Level::Master: {
        s.milliseconds = milliseconds > 0 ? milliseconds : ComputerPlayer::DefaultMilliseconds;
        // The threat searches' budgets are set for a second a move and grow with a longer one;
        // their share of the time bounds them as well.
        const int scale = std::max(1, static_cast<int>(s.milliseconds / ComputerPlayer::DefaultMilliseconds));
        s.maxDepth = 40;
        s.branching = 20;
        s.rootVcfBudget = 200000 * scale;
        s.rootVctBudget = 60000 * scale;
        s.leafVcfBudget = 100;
        s.guardBudget = 50000 * scale;
        s.guardVctBudget = 10000 * scale;
        s.selective = true;
        break;
    }
    }
    return s;
}

} // namespace gobang::search
