#pragma once

#include <array>
#include <cstdint>

namespace gobang {

// A stone of a position that is not tied to the window's 17 x 17 board. Black moves first.
enum class Stone : std::uint8_t { Empty = 0, Black = 1, White = 2 };

constexpr Stone opponentOf(Stone stone)
{
    return stone == Stone::Black ? Stone::White : (stone == Stone::White ? Stone::Black : Stone::Empty);
}

// A point of a square board counted from 0: column x, row y.
struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint &) const = default;
};

// The stones of a square board of 5 to 22 points a side. Reading a point off the board gives
// Stone::Empty only through at(); callers that walk lines test contains() first.
class Position {
public:
    static constexpr int MinSize = 5;
    static constexpr int MaxSize = 22;

    // Sizes outside MinSize..MaxSize are clamped into the range.
    explicit Position(int size = 15);

    static constexpr bool validSize(int size) { return size >= MinSize && size <= MaxSize; }

    int size() const { return m_size; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size; }
    bool contains(GridPoint p) const { return contains(p.x, p.y); }
    Stone at(int x, int y) const { return m_stones[static_cast<std::size_t>(y * MaxSize + x)]; }
    Stone at(GridPoint p) const { return at(p.x, p.y); }
    void set(int x, int y, Stone stone) { m_stones[static_cast<std::size_t>(y * MaxSize + x)] = stone; }
    void set(GridPoint p, Stone stone) { set(p.x, p.y, stone); }
    bool operator==(const Position &) const = default;

private:
    int m_size;
    std::array<Stone, MaxSize * MaxSize> m_stones{};
};

} // namespace gobang
