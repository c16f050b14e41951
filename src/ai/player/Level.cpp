#include "ai/player/Level.h"

#include <array>

namespace gobang::search {

namespace {

constexpr std::array<LevelInfo, 5> Levels{{
    {Level::Classic, "classic", "one move ahead: blocks or extends the longest line"},
    {Level::Easy, "easy", "looks two moves ahead among a few candidates, with some randomness"},
    {Level::Medium, "medium", "four moves ahead, sees wins by fours for both sides"},
    {Level::Hard, "hard", "five moves ahead, sees wins by fours at every leaf, up to 0.1 s a move"},
    {Level::Master, "master",
     "full strength: selective deep search, wins by threes and fours for both sides, all the time it is given"},
}};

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

} // namespace gobang::search
