#pragma once

#include <array>
#include <cstdint>

namespace gobang {

constexpr int BoardSize = 17;

// The stones: 0 = empty, -1 = a stone of side 0, +1 = a stone of side 1.
// Points are addressed by column x and row y, both 1..17.
class Board {
public:
    static constexpr bool contains(int x, int y)
    {
        return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
    }

    std::int32_t at(int x, int y) const { return m_points[x - 1][y - 1]; }
    void set(int x, int y, std::int32_t value) { m_points[x - 1][y - 1] = value; }
    void clear()
    {
        for (auto &column : m_points)
            column.fill(0);
    }
    bool operator==(const Board &) const = default;

private:
    std::array<std::array<std::int32_t, BoardSize>, BoardSize> m_points{};
};

} // namespace gobang
