#include "core/BoardNotation.h"

#include <charconv>

namespace gobang::BoardNotation {

char columnLetter(int x)
{
    return static_cast<char>('a' + x);
}

int rowNumber(int y, int boardSize)
{
    return boardSize - y;
}

std::string name(Point point, int boardSize)
{
    return columnLetter(point.x) + std::to_string(rowNumber(point.y, boardSize));
}

std::optional<Point> pointNamed(std::string_view text, int boardSize)
{
    if (text.size() < 2)
        return std::nullopt;
    const char letter
        = text.front() >= 'A' && text.front() <= 'Z' ? static_cast<char>(text.front() - 'A' + 'a') : text.front();
    const std::string_view digits = text.substr(1);
    int row = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // A number is written without a sign or a leading zero.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() < '1' || digits.front() > '9')
        return std::nullopt;
    const int x = letter - 'a';
    if (x < 0 || x >= boardSize || row > boardSize)
        return std::nullopt;
    return Point{x, boardSize - row};
}

} // namespace gobang::BoardNotation
