#include "core/FiveInRow.h"
#include "core/Sides.h"

#include <gtest/gtest.h>

#include <vector>

namespace gobang {
namespace {

struct Case {
    const char *name;
    std::vector<Point> mover;    // the mover's stones already on the board
    std::vector<Point> opponent; // the other side's stones
    Point stone;                 // the stone just placed
    bool won;
};

TEST(CompletesFive, FindsUnbrokenLinesOfFiveOrMoreThroughTheStone)
{
    const Case cases[] = {
        {"four to the left", {{3, 8}, {4, 8}, {5, 8}, {6, 8}}, {}, {7, 8}, true},
        {"four to the right", {{4, 8}, {5, 8}, {6, 8}, {7, 8}}, {}, {3, 8}, true},
        {"middle of five", {{3, 8}, {4, 8}, {6, 8}, {7, 8}}, {}, {5, 8}, true},
        {"six", {{3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}}, {}, {6, 8}, true},
        {"nine", {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 8}}, {}, {5, 8}, true},
        {"vertical at the bottom edge", {{9, 13}, {9, 14}, {9, 15}, {9, 16}}, {}, {9, 17}, true},
        {"down-right diagonal", {{5, 5}, {6, 6}, {7, 7}, {8, 8}}, {}, {9, 9}, true},
        {"up-right diagonal", {{5, 9}, {6, 8}, {7, 7}, {8, 6}}, {}, {9, 5}, true},
        {"column 1, walking right only", {{2, 4}, {3, 4}, {4, 4}, {5, 4}}, {}, {1, 4}, true},
        {"corner diagonal", {{2, 2}, {3, 3}, {4, 4}, {5, 5}}, {}, {1, 1}, true},
        {"four", {{3, 8}, {4, 8}, {5, 8}}, {}, {6, 8}, false},
        {"gap before the stone", {{2, 8}, {3, 8}, {4, 8}, {5, 8}}, {}, {7, 8}, false},
        {"opponent in the line", {{3, 8}, {4, 8}, {6, 8}}, {{5, 8}}, {7, 8}, false},
        {"five of the other side", {}, {{3, 8}, {4, 8}, {5, 8}, {6, 8}}, {7, 8}, false},
        {"five elsewhere", {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}, {}, {9, 9}, false},
        {"bent line", {{3, 8}, {4, 8}, {5, 9}, {6, 9}}, {}, {7, 9}, false},
    };
    for (const int mover : {-1, +1}) {
        for (const Case &c : cases) {
            Board board;
            for (const Point p : c.mover)
                board.set(p.x, p.y, mover);
            for (const Point p : c.opponent)
                board.set(p.x, p.y, -mover);
            EXPECT_EQ(completesFive(board, c.stone.x, c.stone.y, mover), c.won) << c.name << " for " << mover;
        }
    }
}

TEST(CompletesFive, NeverReadsOffTheBoardWhateverPointItIsGiven)
{
    Board board;
    for (int x = 1; x <= 4; ++x)
        board.set(x, 1, -1);
    EXPECT_TRUE(completesFive(board, 0, 1, -1));
    EXPECT_FALSE(completesFive(board, -100, 50, -1));
    EXPECT_FALSE(completesFive(board, 18, 18, -1));
}

} // namespace
} // namespace gobang
