#include "core/MoveLine.h"

#include "core/AnsiText.h"
#include "core/Board.h"
#include "core/GameError.h"
#include "core/Sides.h"

namespace gobang::MoveLine {

namespace {

int coordinate(std::string_view line, int firstCharacter)
{
    const std::string_view text = copyCharacters(line, firstCharacter, 2);
    const int value = textToInt(text);
    if (value < 1 || value > BoardSize)
        throw GameError("'%s' is not a board coordinate from 1 to 17", text);
    return value;
}

void appendTwoDigits(std::string &text, int value)
{
    text.push_back(static_cast<char>('0' + value / 10 % 10));
    text.push_back(static_cast<char>('0' + value % 10));
}

} // namespace

std::string format(int side, int x, int y)
{
    std::string line(SideMark[side]);
    appendTwoDigits(line, x);
    line.push_back('-');
    appendTwoDigits(line, y);
    return line;
}

bool hasMark(std::string_view line, int side)
{
    return copyCharacters(line, 1, 1) == SideMark[side];
}

int column(std::string_view line)
{
    return coordinate(line, 2);
}

int row(std::string_view line)
{
    return coordinate(line, 5);
}

} // namespace gobang::MoveLine
