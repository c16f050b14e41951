#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gobang {

// The board every game starts on until the player chooses another size.
constexpr int ClassicBoardSize = 17;
// The sizes the window plays and its records load: the classic one and those of club play.
inline constexpr std::array<int, 4> PlayableBoardSizes{15, ClassicBoardSize, 19, 20};

constexpr bool isPlayableBoardSize(int size)
{
    for (const int playable : PlayableBoardSizes)
        if (size == playable)
            return true;
    return false;
}

// A stone of a position. Black is the colour of the mark "●", white that of "○".
enum class Stone : std::uint8_t { Empty = 0, Black = 1, White = 2 };

constexpr Stone opponentOf(Stone stone)
{
    return stone == Stone::Black ? Stone::White : (stone == Stone::White ? Stone::Black : Stone::Empty);
}

// A point of the board as an index: column x and row y counted from 0 at the top left.
// Texts for players count from 1: numbered() and the number accessors convert.
struct Point {
    int x = 0;
    int y = 0;

    // The point of column and row as players write them, counted from 1.
    static constexpr Point numbered(int column, int row) { return {column - 1, row - 1}; }
    constexpr int columnNumber() const { return x + 1; }
    constexpr int rowNumber() const { return y + 1; }

    bool operator==(const Point &) const = default;
};

struct Direction {
    int dx;
    int dy;
};

// The four lines through a point: vertical, horizontal, down-right and up-right.
inline constexpr std::array<Direction, 4> Directions{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

// The stones of a square board of MinSize to MaxSize points a side.
class Position {
public:
    static constexpr int MinSize = 5;
    static constexpr int MaxSize = 22;
    // The points of the largest board, each at its index.
    static constexpr std::size_t PointCount = std::size_t{MaxSize} * MaxSize;
    // A point's index, row by row on the largest board, whatever the size.
    static std::size_t indexOf(int x, int y)
    {
        return static_cast<std::size_t>(y) * MaxSize + static_cast<std::size_t>(x);
    }
    static std::size_t indexOf(Point p) { return indexOf(p.x, p.y); }

    // Sizes outside MinSize..MaxSize are clamped into the range.
    explicit Position(int size = ClassicBoardSize);

    static constexpr bool validSize(int size) { return size >= MinSize && size <= MaxSize; }

    int size() const { return m_size; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size; }
    bool contains(Point p) const { return contains(p.x, p.y); }
    // Reading a point off the board is undefined: callers that walk lines test contains() first.
    Stone at(int x, int y) const { return m_stones[indexOf(x, y)]; }
    Stone at(Point p) const { return at(p.x, p.y); }
    bool isEmpty(Point p) const { return at(p) == Stone::Empty; }
    void set(int x, int y, Stone stone) { m_stones[indexOf(x, y)] = stone; }
    void set(Point p, Stone stone) { set(p.x, p.y, stone); }
    // Takes every stone off, keeping the size.
    void clear() { m_stones.fill(Stone::Empty); }
    // True when every point of the board holds a stone.
    bool full() const;
    bool operator==(const Position &) const = default;

private:
    int m_size;
    std::array<Stone, PointCount> m_stones{};
};

} // namespace gobang
