#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace gobang::search {

// The computer's playing strengths, weakest first.
enum class Level { Classic, Easy, Medium, Hard, Master };

struct LevelInfo {
    Level level;
    std::string_view name;
    std::string_view description;
};

// Every level, weakest first.
std::span<const LevelInfo> allLevels();
std::optional<Level> levelFromName(std::string_view name);
std::string_view levelName(Level level);
constexpr Level StrongestLevel = Level::Master;

} // namespace gobang::search
