#include "core/BoardNotation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gobang {
namespace {

struct NamedPoint {
    int boardSize;
    Point point; // counted from 0 at the top left
    std::string name;
};

TEST(BoardNotation, CountsColumnsFromTheLeftAndRowsFromTheBottom)
{
    const NamedPoint cases[]{
        {15, {0, 14}, "a1"},  // the lower left corner
        {15, {7, 7}, "h8"},   // the centre of club play
        {15, {0, 0}, "a15"},  // the upper left corner
        {15, {14, 0}, "o15"}, // the upper right corner
        {17, {8, 8}, "i9"},   // the centre of the classic board: i is a column of its own
        {17, {7, 5}, "h12"},  {20, {19, 19}, "t1"}, {20, {19, 0}, "t20"},
    };
    for (const NamedPoint &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoardNotation::name(c.point, c.boardSize), c.name);
        EXPECT_EQ(BoardNotation::pointNamed(c.name, c.boardSize), c.point);
    }
    EXPECT_EQ(BoardNotation::pointNamed("H8", 15), (Point{7, 7})) << "a capital letter names the same column";
    EXPECT_EQ(BoardNotation::rowNumber(0, 17), 17);
    EXPECT_EQ(BoardNotation::rowNumber(16, 17), 1);
}

TEST(BoardNotation, NamesNoPointOffTheBoardOrInAnotherForm)
{
    for (const std::string text : {"", "h", "8", "p1", "a0", "a16", "a-1", "a+1", "a01", "h8 ", "h8,", "ah8",
                                   "a99999999999999999999", "a2147483647"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BoardNotation::pointNamed(text, 15), std::nullopt);
    }
}

} // namespace
} // namespace gobang
