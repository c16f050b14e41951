#include "game/GameFixture.h"

#include "ai/player/Level.h"

namespace gobang::test {
namespace {

using search::Level;

constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;
const TimeControl FiveMinutes{5 * Minute, 0, 0, 0};

class TimedGameTest : public GameFixture {
protected:
    // Moves the platform's clock on and lets the window's second timer tick.
    void passTime(std::int64_t milliseconds)
    {
        frontend.now += milliseconds;
        game.secondTick();
    }
};

TEST_F(TimedGameTest, PersonsFlagFallEndsTheGameAndLocksTheBoard)
{
    game.setTimeControl(FiveMinutes);
    start();
    EXPECT_FALSE(game.clockRunning());
    press(8, 8); // the classic computer answers at once
    ASSERT_EQ(game.moveCount(), 2);
    passTime(5 * Minute - 1);
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(game.clockReading(0).milliseconds, 1);
    EXPECT_EQ(game.clockReading(1).milliseconds, 5 * Minute);
    passTime(1);
    ASSERT_EQ(frontend.messages.size(), 1U);
    EXPECT_EQ(frontend.messages[0].text, "你超时了:(\r\r再接再励吧!");
    EXPECT_EQ(frontend.messages[0].place, MessagePlace::BesideBoard);
    EXPECT_EQ(frontend.drawnBoards.back(), Game::EndGridColor);
    EXPECT_FALSE(game.controls().boardEnabled);
    EXPECT_FALSE(game.clockRunning());
    EXPECT_EQ(game.recordInfo().result, "W+T") << "white won on time";
    press(3, 3);
    EXPECT_EQ(game.moveCount(), 2);
    passTime(Second);
    EXPECT_EQ(frontend.messages.size(), 1U);
}

TEST_F(TimedGameTest, ComputersFlagFallWhileItThinksEndsItsThinking)
{
    game.setTimeControl(FiveMinutes);
    game.setLevel(Level::Hard);
    start();
    press(8, 8);
    ASSERT_TRUE(game.thinking());
    const int id = frontend.thinkingRequests.back().id;
    passTime(5 * Minute);
    ASSERT_EQ(frontend.messages.size(), 1U);
    EXPECT_EQ(frontend.messages[0].text, "对方超时...\r\r你赢了:)");
    EXPECT_FALSE(game.thinking());
    EXPECT_FALSE(game.controls().boardEnabled);
    game.thinkingDone(id, Point::numbered(9, 9));
    EXPECT_EQ(game.moveCount(), 1);
}

TEST_F(TimedGameTest, ComputerThinksWithinItsRemainingTime)
{
    game.setTimeControl(FiveMinutes);
    game.setLevel(Level::Hard);
    game.setThinkingTime(Minute);
    start();
    press(8, 8);
    EXPECT_EQ(frontend.thinkingRequests.back().milliseconds, 5 * Minute / 20);
    game.setThinkingTime(Second);
    game.undoLastTurn();
    press(8, 8);
    EXPECT_EQ(frontend.thinkingRequests.back().milliseconds, Second);
}

TEST_F(TimedGameTest, WithoutTimeControlNothingChanges)
{
    game.setLevel(Level::Hard);
    game.setThinkingTime(Minute);
    start();
    press(8, 8);
    EXPECT_EQ(frontend.thinkingRequests.back().milliseconds, Minute);
    game.thinkingDone(frontend.thinkingRequests.back().id, Point::numbered(9, 9));
    passTime(10 * 60 * Minute);
    EXPECT_FALSE(game.clockRunning());
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_TRUE(game.controls().boardEnabled);
    press(3, 3);
    EXPECT_EQ(game.moveCount(), 3);
}

TEST_F(TimedGameTest, UndoKeepsTheTimeUsed)
{
    game.setTimeControl(FiveMinutes);
    start();
    press(8, 8);
    frontend.now += 10 * Second;
    press(3, 3);
    frontend.now += 10 * Second;
    game.undoLastTurn();
    ASSERT_EQ(game.moveCount(), 2);
    EXPECT_TRUE(game.clockRunning());
    EXPECT_EQ(game.clockReading(0).milliseconds, 5 * Minute - 20 * Second);
    frontend.now += 5 * Second;
    EXPECT_EQ(game.clockReading(0).milliseconds, 5 * Minute - 25 * Second);
    EXPECT_EQ(game.clockReading(1).milliseconds, 5 * Minute);
}

TEST_F(TimedGameTest, UndoWhileTheComputerThinksRunsThePersonsClock)
{
    game.setTimeControl(FiveMinutes);
    game.setLevel(Level::Hard);
    start();
    press(8, 8);
    frontend.now += 10 * Second;
    game.undoLastTurn();
    ASSERT_EQ(game.sideToMove(), game.personSide());
    frontend.now += 10 * Second;
    EXPECT_EQ(game.clockReading(1).milliseconds, 5 * Minute - 10 * Second);
    EXPECT_EQ(game.clockReading(0).milliseconds, 5 * Minute - 10 * Second);
}

TEST_F(TimedGameTest, LoadStartsTheClocksAfresh)
{
    game.setTimeControl(FiveMinutes);
    start();
    press(8, 8);
    frontend.now += Minute;
    press(3, 3);
    save();
    load(frontend.files[RecordPath]);
    ASSERT_EQ(game.moveCount(), 4);
    EXPECT_FALSE(game.clockRunning());
    frontend.now += Minute;
    EXPECT_EQ(game.clockReading(0).milliseconds, 5 * Minute);
    press(5, 5);
    EXPECT_TRUE(game.clockRunning());
}

TEST_F(TimedGameTest, ReplayStopsTheClocksUntilTheNextStone)
{
    game.setTimeControl(FiveMinutes);
    start();
    press(8, 8);
    frontend.now += Minute;
    game.toggleReplay();
    EXPECT_FALSE(game.clockRunning());
    passTime(10 * Minute);
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(game.clockReading(0).milliseconds, 4 * Minute);
}

TEST_F(TimedGameTest, SteppingThroughTheGameStopsTheClocksUntilTheNextStone)
{
    game.setTimeControl(FiveMinutes);
    twoPeopleAtTheBoard();
    start();
    press(8, 8);
    press(9, 9);
    frontend.now += Minute;
    game.stepBack();
    EXPECT_FALSE(game.clockRunning());
    passTime(10 * Minute);
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(game.clockReading(0).milliseconds, 4 * Minute);
    press(3, 3);
    EXPECT_TRUE(game.clockRunning());
}

TEST_F(TimedGameTest, NewControlWaitsForTheNextGameOnceStonesArePlayed)
{
    twoPeopleAtTheBoard();
    start();
    press(8, 8);
    game.setTimeControl(FiveMinutes);
    press(3, 3);
    EXPECT_FALSE(game.clockRunning());
    game.startNewGame();
    press(8, 8);
    EXPECT_TRUE(game.clockRunning());
    EXPECT_EQ(game.timeControl(), FiveMinutes);
}

} // namespace
} // namespace gobang::test
