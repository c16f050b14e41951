#include "game/players/PlayerSeats.h"

#include "ai/player/Level.h"

#include <gtest/gtest.h>

namespace gobang::test {
namespace {

class CountingPlayer : public MovePlayer {
public:
    int requests = 0;
    int stops = 0;
    void startThinking(const ThinkingRequest &) override { ++requests; }
    void stopThinking() override { ++stops; }
};

TEST(PlayerSeatsTest, EachRequestGoesToThePlayerInTheSeat)
{
    CountingPlayer classic;
    CountingPlayer search;
    CountingPlayer engine;
    CountingPlayer otherSide;
    enum Seated { BuiltIn, Engine, BothEngines };
    struct Case {
        const char *name;
        Seated seated;
        ThinkingPurpose purpose;
        search::Level level;
        bool personsSide;
        const CountingPlayer *expected;
    };
    const Case cases[] = {
        {"classic move", BuiltIn, ThinkingPurpose::Move, search::Level::Classic, false, &classic},
        {"stronger move", BuiltIn, ThinkingPurpose::Move, search::Level::Hard, false, &search},
        {"hint", BuiltIn, ThinkingPurpose::Hint, search::StrongestLevel, true, &search},
        {"engine at the classic level", Engine, ThinkingPurpose::Move, search::Level::Classic, false, &engine},
        {"engine for the person's side too", Engine, ThinkingPurpose::Move, search::Level::Hard, true, &engine},
        {"hint beside an engine", Engine, ThinkingPurpose::Hint, search::StrongestLevel, true, &search},
        {"computer's side of two engines", BothEngines, ThinkingPurpose::Move, search::Level::Hard, false, &engine},
        {"person's side of two engines", BothEngines, ThinkingPurpose::Move, search::Level::Hard, true, &otherSide},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSeats seats(classic, search);
        seats.seatOutsideEngines(c.seated == BuiltIn ? nullptr : &engine,
                                 c.seated == BothEngines ? &otherSide : nullptr);
        EXPECT_EQ(&seats.playerFor(c.purpose, c.level, c.personsSide), c.expected);
    }
}

TEST(PlayerSeatsTest, AnOtherSideEngineAloneIsNotSeatedAndStopReachesEveryPlayerSeated)
{
    CountingPlayer classic;
    CountingPlayer search;
    CountingPlayer otherSide;
    PlayerSeats seats(classic, search);
    seats.seatOutsideEngines(nullptr, &otherSide);
    EXPECT_FALSE(seats.outsideEngine());
    EXPECT_EQ(&seats.playerFor(ThinkingPurpose::Move, search::Level::Hard, true), &search);

    CountingPlayer engine;
    seats.seatOutsideEngines(&engine, &otherSide);
    seats.stopThinking();
    EXPECT_EQ(search.stops, 1);
    EXPECT_EQ(engine.stops, 1);
    EXPECT_EQ(otherSide.stops, 1);
}

} // namespace
} // namespace gobang::test
