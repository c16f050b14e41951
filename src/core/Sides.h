#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gobang {

// Side 0 is the person at the board and plays black; side 1 is the computer's side and plays white.
inline constexpr std::array<std::int32_t, 2> SideStone{-1, +1};

// The marks "●" and "○" in the ANSI code page (GBK).
inline constexpr std::array<std::string_view, 2> SideMark{"\xA1\xF1", "\xA1\xF0"};

struct Direction {
    int dx;
    int dy;
};

// Vertical, horizontal, down-right and up-right. Every line walk looks at the half with
// sign SideStone[0] = -1 first, then the half with sign SideStone[1] = +1.
inline constexpr std::array<Direction, 4> Directions{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &) const = default;
};

} // namespace gobang
