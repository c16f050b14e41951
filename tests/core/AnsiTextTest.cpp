#include "core/AnsiText.h"
#include "core/GameError.h"
#include "core/MoveLine.h"
#include "core/Sides.h"

#include <gtest/gtest.h>

#include <tuple>

namespace gobang {
namespace {

const std::string Black(SideMark[0]);
const std::string White(SideMark[1]);

TEST(TextToInt, ReadsIntegersAsThePlatformConversionDoes)
{
    const std::pair<std::string_view, int> cases[] = {
        {"08", 8}, {"17", 17}, {"00", 0}, {" 8", 8}, {"  9", 9}, {"+8", 8}, {"-1", -1},
        {"$F", 15}, {"$a", 10}, {"xF", 15}, {"X1", 1}, {"0x1F", 31}, {"0X10", 16}, {"-$A", -10}, {"7", 7},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(textToInt(text), value) << text;
}

TEST(TextToInt, RejectsEverythingElseNamingTheText)
{
    for (const std::string_view text : {"", "8-", "-", "+", "$", "x", "0x", " ", "8 ", "1.", "$G", "0b1", "--1", "\xA1\xF1"}) {
        try {
            textToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const GameError &error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
            EXPECT_TRUE(error.hasAnsiArgument());
            EXPECT_EQ(error.ansiArgument(), text);
        }
    }
}

TEST(CopyCharacters, CountsAMarkAsOneCharacterOfTwoBytes)
{
    const std::string line = Black + "08-12";
    EXPECT_EQ(copyCharacters(line, 1, 1), Black);
    EXPECT_EQ(copyCharacters(line, 2, 2), "08");
    EXPECT_EQ(copyCharacters(line, 5, 2), "12");
    EXPECT_EQ(copyCharacters(Black + Black + Black, 2, 2), Black + Black);
    EXPECT_EQ(copyCharacters("ab", 2, 2), "b");
    EXPECT_EQ(copyCharacters("ab", 5, 2), "");
    // A lead byte at the very end stands alone.
    EXPECT_EQ(copyCharacters("a\xA1", 2, 2), "\xA1");
}

TEST(MoveLine, WritesTheMarkTwoDigitsADashAndTwoDigits)
{
    EXPECT_EQ(MoveLine::format(0, Point::numbered(9, 10)), Black + "09-10");
    EXPECT_EQ(MoveLine::format(1, Point::numbered(17, 5)), White + "17-05");
    EXPECT_EQ(MoveLine::format(0, Point::numbered(8, 12)), Black + "08-12");
    EXPECT_EQ(MoveLine::format(0, Point::numbered(1, 1)).size(), 7u);
}

TEST(MoveLine, ReadsColumnRowAndMarkByCharacters)
{
    const std::string line = White + "13-05";
    EXPECT_EQ(MoveLine::point(line, ClassicBoardSize), Point::numbered(13, 5));
    EXPECT_EQ(MoveLine::side(line), 1);
    EXPECT_TRUE(MoveLine::hasMark(line, 1));
    EXPECT_FALSE(MoveLine::hasMark(line, 0));
    EXPECT_EQ(MoveLine::point(Black + "08x08", ClassicBoardSize), Point::numbered(8, 8));
    EXPECT_EQ(MoveLine::side(Black + "08x08"), 0);
    EXPECT_FALSE(MoveLine::hasMark("X08-08", 0));
    EXPECT_FALSE(MoveLine::hasMark("X08-08", 1));
    EXPECT_FALSE(MoveLine::hasMark("", 0));
}

TEST(MoveLine, RefusesCoordinatesOffTheBoardOfItsSize)
{
    const std::tuple<std::string, int, std::string> cases[] = {
        {Black + "00-05", 17, "'00' is not a board coordinate from 1 to 17"},
        {Black + "18-05", 17, "'18' is not a board coordinate from 1 to 17"},
        {Black + "-1-05", 17, "'-1' is not a board coordinate from 1 to 17"},
        {Black + "0x-05", 17, "'0x' is not a valid integer value"},
        {Black + "05-99", 17, "'99' is not a board coordinate from 1 to 17"},
        {Black + "16-05", 15, "'16' is not a board coordinate from 1 to 15"},
        {Black + "05-21", 20, "'21' is not a board coordinate from 1 to 20"},
    };
    for (const auto &[line, size, message] : cases) {
        try {
            MoveLine::point(line, size);
            ADD_FAILURE() << "accepted " << line;
        } catch (const GameError &error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    EXPECT_EQ(MoveLine::point(Black + "$F-05", 17), Point::numbered(15, 5));
    EXPECT_EQ(MoveLine::point(Black + "20-18", 20), Point::numbered(20, 18));
}

} // namespace
} // namespace gobang
