#include "game/GameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gobang::test {
namespace {

constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;

const TimeControl FiveMinutes{5 * Minute, 0, 0, 0};
const TimeControl TenMinutesPlusFive{10 * Minute, 5 * Second, 0, 0};
const TimeControl OneMinuteThreePeriods{1 * Minute, 0, 30 * Second, 3};

// One step of a game on the clock: at time now, black (side 0) starts, a move switches sides or
// the clocks stop.
enum class Step { StartBlack, Move, Stop };

struct ClockCase {
    std::string name;
    TimeControl control;
    std::vector<std::pair<Step, std::int64_t>> steps;
    std::int64_t readAt;
    int side;
    ClockReading expected;
};

void play(GameClock &clock, const std::vector<std::pair<Step, std::int64_t>> &steps)
{
    for (const auto &[step, now] : steps) {
        if (step == Step::StartBlack)
            clock.start(0, now);
        else if (step == Step::Move)
            clock.switchSides(now);
        else
            clock.stop(now);
    }
}

TEST(GameClockTest, ReadsWhatEachSideHasLeft)
{
    const std::vector<ClockCase> cases{
        {"main time runs down on the side to move",
         FiveMinutes,
         {{Step::StartBlack, 0}},
         20 * Second,
         0,
         {5 * Minute - 20 * Second, 0, false, false}},
        {"the side not to move keeps its time",
         FiveMinutes,
         {{Step::StartBlack, 0}},
         20 * Second,
         1,
         {5 * Minute, 0, false, false}},
        {"a move starts the other clock",
         FiveMinutes,
         {{Step::StartBlack, 0}, {Step::Move, 10 * Second}},
         25 * Second,
         1,
         {5 * Minute - 15 * Second, 0, false, false}},
        {"the mover's clock stops at its move",
         FiveMinutes,
         {{Step::StartBlack, 0}, {Step::Move, 10 * Second}},
         25 * Second,
         0,
         {5 * Minute - 10 * Second, 0, false, false}},
        {"the increment is added after a move",
         TenMinutesPlusFive,
         {{Step::StartBlack, 0}, {Step::Move, 2 * Second}},
         2 * Second,
         0,
         {10 * Minute + 3 * Second, 0, false, false}},
        {"the flag falls at the end of the main time",
         FiveMinutes,
         {{Step::StartBlack, 0}},
         5 * Minute,
         0,
         {0, 0, false, true}},
        {"a stopped clock keeps the time used",
         FiveMinutes,
         {{Step::StartBlack, 0}, {Step::Stop, 30 * Second}, {Step::StartBlack, 10 * Minute}},
         10 * Minute + 30 * Second,
         0,
         {4 * Minute, 0, false, false}},
        {"byo-yomi begins after the main time",
         OneMinuteThreePeriods,
         {{Step::StartBlack, 0}},
         1 * Minute + 10 * Second,
         0,
         {20 * Second, 3, true, false}},
        {"an expired period is used up",
         OneMinuteThreePeriods,
         {{Step::StartBlack, 0}},
         1 * Minute + 40 * Second,
         0,
         {20 * Second, 2, true, false}},
        {"a move within a period renews it",
         OneMinuteThreePeriods,
         {{Step::StartBlack, 0}, {Step::Move, 1 * Minute + 40 * Second}, {Step::Move, 2 * Minute}},
         2 * Minute + 5 * Second,
         0,
         {25 * Second, 2, true, false}},
        {"the flag falls with the last period",
         OneMinuteThreePeriods,
         {{Step::StartBlack, 0}},
         1 * Minute + 90 * Second,
         0,
         {0, 0, true, true}},
        {"a move after the flag fell gives no time back",
         TenMinutesPlusFive,
         {{Step::StartBlack, 0}, {Step::Move, 11 * Minute}},
         11 * Minute,
         0,
         {0, 0, false, true}},
    };
    for (const ClockCase &test : cases) {
        SCOPED_TRACE(test.name);
        GameClock clock(test.control);
        play(clock, test.steps);
        const ClockReading reading = clock.reading(test.side, test.readAt);
        EXPECT_EQ(reading.milliseconds, test.expected.milliseconds);
        EXPECT_EQ(reading.periodsLeft, test.expected.periodsLeft);
        EXPECT_EQ(reading.inByoYomi, test.expected.inByoYomi);
        EXPECT_EQ(reading.flagFallen, test.expected.flagFallen);
    }
}

TEST(GameClockTest, TellsWhoseFlagFell)
{
    GameClock clock(FiveMinutes);
    clock.start(0, 0);
    clock.switchSides(Minute);
    EXPECT_EQ(clock.fallenFlag(6 * Minute - 1), std::nullopt);
    EXPECT_EQ(clock.fallenFlag(6 * Minute), 1);
    EXPECT_EQ(clock.runningSide(), 1);
    clock.stop(6 * Minute);
    EXPECT_FALSE(clock.running());
}

TEST(GameClockTest, BudgetsTheComputersThinkingFromItsTime)
{
    GameClock fischer(TenMinutesPlusFive);
    EXPECT_EQ(fischer.thinkingBudget(0, 0), 10 * Minute / 20 + 5 * Second);
    GameClock byoYomi(OneMinuteThreePeriods);
    byoYomi.start(1, 0);
    EXPECT_EQ(byoYomi.thinkingBudget(1, 1 * Minute + 10 * Second), 10 * Second);
}

TEST(GameClockTest, NoControlIsNotTimed)
{
    EXPECT_FALSE(TimeControl{}.timed());
    EXPECT_TRUE(FiveMinutes.timed());
}

} // namespace
} // namespace gobang::test
