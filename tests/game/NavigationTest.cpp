// Moving back and forth through a game without losing its moves, the variations a stone played
// from an earlier position starts, and how they are saved and loaded.

#include "game/BoardStones.h"
#include "game/GameFixture.h"

#include "record/SgfRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gobang::test {
namespace {

const std::vector<std::string> GameLines{gbk("●08-08"), gbk("○09-09"), gbk("●08-12"), gbk("○10-10"), gbk("●07-07")};

class NavigationTest : public GameFixture {
protected:
    // Two people play ●08-08 ○09-09 ●08-12 ○10-10 ●07-07.
    void playGame()
    {
        twoPeopleAtTheBoard();
        start();
        for (const auto &[x, y] : {std::pair{8, 8}, {9, 9}, {8, 12}, {10, 10}, {7, 7}})
            press(x, y);
        ASSERT_EQ(lines(), GameLines);
    }

    std::vector<std::string> firstLines(int count) const { return {GameLines.begin(), GameLines.begin() + count}; }
};

TEST_F(NavigationTest, StepsBackAndForthWithoutLosingMoves)
{
    playGame();
    const Position end = game.position();

    game.stepBack();
    game.stepBack();
    EXPECT_EQ(lines(), firstLines(3));
    EXPECT_EQ(game.moveCount(), 3);
    EXPECT_EQ(game.sideToMove(), 1);
    EXPECT_EQ(game.lastMove(), Point::numbered(8, 12));
    EXPECT_EQ(valueAt(game.position(), 10, 10), 0);
    EXPECT_EQ(valueAt(game.position(), 8, 12), Black);

    game.goToStart();
    EXPECT_EQ(game.position(), Position(ClassicBoardSize));
    EXPECT_EQ(game.moveList().text(), "");
    EXPECT_EQ(game.sideToMove(), 0);
    game.stepBack();
    EXPECT_EQ(game.moveCount(), 0);

    game.stepForward();
    EXPECT_EQ(lines(), firstLines(1));
    game.goToEnd();
    EXPECT_EQ(lines(), GameLines);
    EXPECT_EQ(game.position(), end);
    EXPECT_EQ(game.sideToMove(), 1);
    game.stepForward();
    EXPECT_EQ(lines(), GameLines);
}

TEST_F(NavigationTest, AStoneFromAnEarlierPositionStartsAVariationBesideTheMovesKept)
{
    playGame();
    game.stepBack();
    game.stepBack();
    press(3, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{GameLines[0], GameLines[1], GameLines[2], gbk("○03-03")}));

    game.switchVariation(-1);
    EXPECT_EQ(lines(), firstLines(4));
    EXPECT_EQ(valueAt(game.position(), 3, 3), 0);
    game.goToEnd();
    EXPECT_EQ(lines(), GameLines);

    game.stepBack();
    game.switchVariation(1);
    EXPECT_EQ(lastLine(), gbk("○03-03"));
    // The variation chosen is the one stepping forward from before it follows.
    game.goToStart();
    game.goToEnd();
    EXPECT_EQ(lastLine(), gbk("○03-03"));
}

TEST_F(NavigationTest, NeverStartsTheComputerWhichAnswersTheNextStoneAsUsual)
{
    start();
    press(8, 8);
    press(3, 3);
    ASSERT_EQ(game.moveCount(), 4);
    const std::size_t requests = frontend.thinkingRequests.size();

    game.stepBack();
    EXPECT_EQ(game.moveCount(), 3);
    EXPECT_EQ(game.sideToMove(), game.computerSide());
    game.stepBack();
    press(1, 17);
    EXPECT_EQ(game.moveCount(), 4);
    EXPECT_EQ(game.sideToMove(), game.personSide());
    EXPECT_EQ(frontend.thinkingRequests.size(), requests);
    EXPECT_EQ(game.moveTree().children(game.moveTree().parent(game.moveTree().parent(game.shownMove()))).size(), 2U);
}

TEST_F(NavigationTest, APositionAfterFiveIsShownEndedWithoutAnotherNotice)
{
    winAsBlackInTheTopRow();
    const std::size_t notices = frontend.messages.size();
    ASSERT_FALSE(game.controls().boardEnabled);

    game.stepBack();
    EXPECT_TRUE(game.controls().boardEnabled);
    EXPECT_EQ(frontend.drawnBoards.back(), game.boardColor());
    game.stepForward();
    EXPECT_FALSE(game.controls().boardEnabled);
    EXPECT_EQ(frontend.drawnBoards.back(), Game::EndGridColor);
    EXPECT_EQ(frontend.messages.size(), notices);
}

TEST_F(NavigationTest, APositionWithAFiveBeforeItsLastMoveIsShownEnded)
{
    // A loaded record that ends with black's five can be played on; stepping back and forth
    // through the stone played after the five shows a game that ended.
    twoPeopleAtTheBoard();
    start();
    load("(;GM[4]SZ[17];B[aa];W[ab];B[ba];W[bb];B[ca];W[cb];B[da];W[db];B[ea])", "/games/won.sgf");
    ASSERT_TRUE(game.controls().boardEnabled);
    press(9, 9);
    ASSERT_EQ(game.moveCount(), 10);

    game.stepBack();
    game.stepForward();

    EXPECT_FALSE(game.controls().boardEnabled);
    EXPECT_EQ(frontend.drawnBoards.back(), Game::EndGridColor);
    press(10, 10);
    EXPECT_EQ(game.moveCount(), 10) << "a click takes no stone after the five";
}

TEST_F(NavigationTest, UndoAndPlayingOnLeaveNoVariationWhenNothingWasSteppedOver)
{
    start();
    press(8, 8);
    press(3, 3);
    game.undoLastTurn();
    press(4, 4);
    const std::vector<std::string> played = lines();

    save("/games/plain.sgf", 1);

    const std::string &text = frontend.files.at("/games/plain.sgf");
    EXPECT_EQ(text.find('(', 1), std::string::npos) << text;
    load(text, "/games/plain.sgf");
    EXPECT_EQ(lines(), played);
}

TEST_F(NavigationTest, SavesTheWholeLineAndEveryVariationFromAnyPosition)
{
    playGame();
    game.stepBack();
    game.stepBack();
    press(3, 3);
    game.goToStart();

    save("/games/line.GBW", 0);
    save("/games/tree.sgf", 1);

    const std::vector<std::string> variationLine{GameLines[0], GameLines[1], GameLines[2], gbk("○03-03")};
    std::string expectedGbw;
    for (const std::string &line : variationLine)
        expectedGbw += line + "\r\n";
    EXPECT_EQ(frontend.files.at("/games/line.GBW"), expectedGbw);

    load(frontend.files.at("/games/tree.sgf"), "/games/tree.sgf");
    // The line first played is the record's main line, and the variation comes back beside it.
    EXPECT_EQ(lines(), GameLines);
    game.stepBack();
    game.switchVariation(1);
    EXPECT_EQ(lines(), variationLine);
}

TEST_F(NavigationTest, IsIgnoredWhileAReplayRuns)
{
    playGame();
    game.toggleReplay();
    game.replayStep();
    game.stepBack();
    game.goToStart();
    EXPECT_EQ(lines(), GameLines);
    EXPECT_EQ(valueAt(game.position(), 8, 8), Black);
    EXPECT_EQ(valueAt(game.position(), 9, 9), 0);
}

} // namespace
} // namespace gobang::test
