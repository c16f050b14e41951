#include "ai/player/Level.h"

#include "ai/player/ComputerPlayer.h"

#include <algorithm>
#include <array>

namespace gobang::search {

namespace {

constexpr std::array<LevelInfo, 5> Levels{{
    {Level::Classic, "classic", "one move ahead: blocks or extends the longest line (17x17 only)"},
    {Level::Easy, "easy", "looks two moves ahead among a few candidates, with some randomness"},
    {Level::Medium, "medium", "four moves ahead, sees wins by fours for both sides"},
    {Level::Hard, "hard", "six moves ahead, sees wins by fours at every leaf, up to 0.1 s a move"},
    {Level::Master, "master", "full strength: selective deep search, wins by threes and fours for both sides, all the time it is given"},
}};

double capped(double milliseconds, double cap)
{
    return milliseconds > 0 ? std::min(milliseconds, cap) : cap;
}

} // namespace

std::span<const LevelInfo> allLevels()
{
    return Levels;
}

std::optional<Level> levelFromName(std::string_view name)
{
    for (const LevelInfo &info : Levels)
        if (info.name == name)
            return info.level;
    return std::nullopt;
}

std::string_view levelName(Level level)
{
    for (const LevelInfo &info : Levels)
        if (info.level == level)
            return info.name;
    return "master";
}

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
        s.noise = 10;
        s.milliseconds = capped(milliseconds, 200);
        break;
    case Level::Hard:
        s.maxDepth = 6;
        s.branching = 12;
        s.rootVcfBudget = 50000;
        s.leafVcfBudget = 40;
        s.guardBudget = 20000;
        s.milliseconds = capped(milliseconds, 100);
        break;
    case Level::Master:
        s.maxDepth = 40;
        s.branching = 20;
        s.rootVcfBudget = 200000;
        s.rootVctBudget = 60000;
        s.leafVcfBudget = 100;
        s.guardBudget = 50000;
        s.guardVctBudget = 10000;
        s.selective = true;
        s.milliseconds = milliseconds > 0 ? milliseconds : ComputerPlayer::DefaultMilliseconds;
        break;
    }
    return s;
}

} // namespace gobang::search
