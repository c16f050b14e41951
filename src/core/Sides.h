#pragma once

#include "core/Position.h"

#include <array>
#include <string_view>

namespace gobang {

// The game's two sides. Side 0 plays the mark "●" and black stones, side 1 "○" and white stones;
// which of them moves first is the game's choice.
constexpr Stone stoneOfSide(int side)
{
    return side == 0 ? Stone::Black : Stone::White;
}

constexpr int sideOfStone(Stone stone)
{
    return stone == Stone::White ? 1 : 0;
}

// The marks "●" and "○" in the ANSI code page (GBK).
inline constexpr std::array<std::string_view, 2> SideMark{"\xA1\xF1", "\xA1\xF0"};

} // namespace gobang
