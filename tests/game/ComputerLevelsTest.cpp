#include "game/GameFixture.h"

#include "core/Sides.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace gobang::test {
namespace {

using search::Level;

class ComputerLevelsTest : public GameFixture {
protected:
    // Two people place these stones in turn, black first.
    void placeInTurn(std::initializer_list<Point> stones)
    {
        for (const Point &stone : stones)
            game.pressPoint(stone, MouseButton::Left);
    }

    const ThinkingRequest &lastRequest() const { return frontend.thinkingRequests.back(); }
};

// The position a thinking request describes.
Position positionOf(const ThinkingRequest &request)
{
    Position position(request.boardSize);
    for (const NumberedStone &stone : request.stones)
        position.set(stone.point, stone.stone);
    return position;
}

TEST_F(ComputerLevelsTest, TheClassicLevelMovesAtOnceWithoutThinkingElsewhere)
{
    start();
    press(8, 8);
    EXPECT_EQ(game.moveCount(), 2);
    EXPECT_TRUE(frontend.thinkingRequests.empty());
    EXPECT_FALSE(game.thinking());
}

TEST_F(ComputerLevelsTest, AStrongerLevelThinksElsewhereAndPlaysItsAnswer)
{
    game.setLevel(Level::Hard);
    start();
    press(8, 8);
    ASSERT_EQ(frontend.thinkingRequests.size(), 1u);
    EXPECT_TRUE(game.thinking());
    EXPECT_EQ(lastRequest().purpose, ThinkingPurpose::Move);
    EXPECT_EQ(lastRequest().level, Level::Hard);
    EXPECT_EQ(lastRequest().side, 1);
    EXPECT_EQ(valueAt(positionOf(lastRequest()), 8, 8), SideValue[0]);
    EXPECT_EQ(lastRequest().milliseconds, DefaultThinkingMilliseconds);

    // While it thinks the board takes no stone.
    press(3, 3);
    EXPECT_EQ(valueAt(game.position(), 3, 3), 0);
    EXPECT_EQ(game.moveCount(), 1);

    // An answer to another request is ignored; the answer to this one is played.
    game.thinkingDone(lastRequest().id + 1, Point::numbered(9, 9));
    EXPECT_EQ(valueAt(game.position(), 9, 9), 0);
    game.thinkingDone(lastRequest().id, Point::numbered(9, 9));
    EXPECT_EQ(valueAt(game.position(), 9, 9), SideValue[1]);
    EXPECT_EQ(lastLine(), gbk("○09-09"));
    EXPECT_FALSE(game.thinking());
    // The same answer twice places nothing more.
    game.thinkingDone(lastRequest().id, Point::numbered(10, 10));
    EXPECT_EQ(game.moveCount(), 2);
}

TEST_F(ComputerLevelsTest, TheChosenThinkingTimeGoesWithEveryRequest)
{
    game.setLevel(Level::Master);
    game.setThinkingTime(10000);
    start();
    press(8, 8);
    ASSERT_EQ(frontend.thinkingRequests.size(), 1u);
    EXPECT_EQ(lastRequest().milliseconds, 10000);
    game.thinkingDone(lastRequest().id, Point::numbered(9, 9));
    game.setThinkingTime(3000);
    game.askForHint();
    EXPECT_EQ(lastRequest().purpose, ThinkingPurpose::Hint);
    EXPECT_EQ(lastRequest().milliseconds, 3000);
}

TEST_F(ComputerLevelsTest, CommandsThatChangeTheGameEndTheThinking)
{
    struct Case {
        const char *name;
        std::function<void(Game &)> command;
        int movesAfter;
    };
    const Case cases[] = {
        {"undo takes back the stone awaiting an answer", [](Game &g) { g.undoLastTurn(); }, 0},
        {"restart", [](Game &g) { g.startNewGame(); }, 0},
        {"level change", [](Game &g) { g.setLevel(Level::Easy); }, 1},
        {"rule change", [](Game &g) { g.setRule(RuleKind::Renju); }, 1},
        {"replay", [](Game &g) { g.toggleReplay(); }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeFrontend caseFrontend;
        Random caseRandom;
        Game caseGame{caseFrontend, caseRandom, "/games/"};
        caseGame.setLevel(Level::Master);
        caseGame.startOnFirstActivation();
        caseGame.pressPoint(Point::numbered(8, 8), MouseButton::Left);
        ASSERT_TRUE(caseGame.thinking());
        const int id = caseFrontend.thinkingRequests.back().id;
        c.command(caseGame);
        EXPECT_FALSE(caseGame.thinking());
        EXPECT_EQ(caseFrontend.thinkingStops, 1);
        EXPECT_EQ(caseGame.moveCount(), c.movesAfter);
        // The answer that still comes changes nothing.
        const Position before = caseGame.position();
        caseGame.thinkingDone(id, Point::numbered(9, 9));
        EXPECT_EQ(caseGame.position(), before);
    }
}

TEST_F(ComputerLevelsTest, UndoWhileThinkingGivesTheTurnBackToThePerson)
{
    game.setLevel(Level::Medium);
    start();
    press(8, 8);
    game.thinkingDone(lastRequest().id, Point::numbered(9, 9));
    press(7, 7);
    ASSERT_TRUE(game.thinking());
    game.undoLastTurn();
    EXPECT_EQ(lines(), (std::vector<std::string>{gbk("●08-08"), gbk("○09-09")}));
    EXPECT_EQ(game.sideToMove(), 0);
    press(6, 6);
    EXPECT_EQ(valueAt(game.position(), 6, 6), SideValue[0]);
    EXPECT_TRUE(game.thinking());
}

TEST_F(ComputerLevelsTest, AutoPlayUsesTheChosenLevelForBothSides)
{
    game.setLevel(Level::Easy);
    start();
    game.toggleAutoPlay(); // the opening stone, black's
    ASSERT_EQ(game.moveCount(), 1);
    game.secondTick();
    ASSERT_EQ(frontend.thinkingRequests.size(), 1u);
    EXPECT_EQ(lastRequest().side, 1);
    // A tick while the computer thinks asks nothing more.
    game.secondTick();
    EXPECT_EQ(frontend.thinkingRequests.size(), 1u);
    game.thinkingDone(lastRequest().id, Point::numbered(1, 1));
    game.secondTick();
    ASSERT_EQ(frontend.thinkingRequests.size(), 2u);
    EXPECT_EQ(lastRequest().side, 0);
    EXPECT_EQ(lastRequest().level, Level::Easy);
}

TEST_F(ComputerLevelsTest, AHintMarksAPointUntilTheNextStoneAndPlacesNothing)
{
    twoPeopleAtTheBoard();
    start();
    press(8, 8);
    game.askForHint();
    ASSERT_EQ(frontend.thinkingRequests.size(), 1u);
    EXPECT_EQ(lastRequest().purpose, ThinkingPurpose::Hint);
    EXPECT_EQ(lastRequest().level, search::StrongestLevel);
    EXPECT_EQ(lastRequest().side, 1);
    EXPECT_EQ(lastRequest().milliseconds, DefaultThinkingMilliseconds);
    game.thinkingDone(lastRequest().id, Point::numbered(9, 9));
    EXPECT_EQ(game.hint(), (Point::numbered(9, 9)));
    EXPECT_EQ(valueAt(game.position(), 9, 9), 0);
    EXPECT_EQ(game.moveCount(), 1);
    press(10, 10);
    EXPECT_EQ(game.hint(), std::nullopt);
}

// Black at (8, 6), (8, 7), (6, 8) and (7, 8): a stone at (8, 8) would make two open threes.
constexpr std::initializer_list<Point> DoubleThreeSetUp
    = {Point::numbered(8, 6), Point::numbered(1, 1), Point::numbered(8, 7), Point::numbered(1, 3),
       Point::numbered(6, 8), Point::numbered(1, 5), Point::numbered(7, 8), Point::numbered(1, 7)};

TEST_F(ComputerLevelsTest, UnderRenjuBlacksForbiddenPointsAreMarkedAndRefused)
{
    twoPeopleAtTheBoard();
    game.setRule(RuleKind::Renju);
    start();
    placeInTurn(DoubleThreeSetUp);
    const std::vector<Point> forbidden = game.forbiddenPoints();
    EXPECT_NE(std::find(forbidden.begin(), forbidden.end(), Point::numbered(8, 8)), forbidden.end());
    press(8, 8);
    EXPECT_EQ(valueAt(game.position(), 8, 8), 0);
    EXPECT_EQ(frontend.beeps, 1);

    // White may play there, and no point is marked while white is to move.
    press(17, 17);
    EXPECT_TRUE(game.forbiddenPoints().empty());
    press(8, 8);
    EXPECT_EQ(valueAt(game.position(), 8, 8), SideValue[1]);

    // Under the other rules the point is black's to play.
    for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::ExactFive}) {
        game.setRule(rule);
        game.startNewGame();
        placeInTurn(DoubleThreeSetUp);
        EXPECT_TRUE(game.forbiddenPoints().empty());
        press(8, 8);
        EXPECT_EQ(valueAt(game.position(), 8, 8), SideValue[0]);
    }
}

TEST_F(ComputerLevelsTest, TheRuleDecidesWhetherALineOfSixWins)
{
    enum Outcome { Wins, DoesNotWin, IsRefused };
    struct Case {
        RuleKind rule;
        Outcome black; // the sixth stone in a row of black
        Outcome white; // the sixth stone in a row of white
    };
    for (const Case c : {Case{RuleKind::Freestyle, Wins, Wins}, Case{RuleKind::ExactFive, DoesNotWin, DoesNotWin},
                         Case{RuleKind::Renju, IsRefused, Wins}}) {
        SCOPED_TRACE(std::string(ruleName(c.rule)));
        // ● moves first, or with the computer first ○ where the rule lets it open.
        for (const bool computerFirst : {false, true}) {
            for (const int side : {0, 1}) {
                FakeFrontend caseFrontend;
                Random caseRandom;
                Game caseGame{caseFrontend, caseRandom, "/games/"};
                caseGame.toggleVersusComputer();
                caseGame.setRule(c.rule);
                if (computerFirst) {
                    caseFrontend.answers.push_back(MessageAnswer::Yes);
                    caseGame.toggleComputerFirst();
                }
                caseGame.startOnFirstActivation();
                const int firstSide = caseGame.sideToMove();
                EXPECT_EQ(firstSide, computerFirst && c.rule != RuleKind::Renju ? 1 : 0);
                // The side's stones on row 10 with a gap at column 4; the other side's far apart.
                const int row = 10;
                const Point own[] = {Point::numbered(1, row), Point::numbered(2, row), Point::numbered(3, row),
                                     Point::numbered(5, row), Point::numbered(6, row)};
                const Point other[] = {Point::numbered(1, 1), Point::numbered(3, 1), Point::numbered(5, 1),
                                       Point::numbered(7, 1), Point::numbered(9, 1), Point::numbered(11, 1)};
                if (side != firstSide)
                    caseGame.pressPoint(Point::numbered(17, 17), MouseButton::Left);
                for (int i = 0; i < 5; ++i) {
                    caseGame.pressPoint(own[i], MouseButton::Left);
                    caseGame.pressPoint(other[i], MouseButton::Left);
                }
                caseGame.pressPoint(Point::numbered(4, row), MouseButton::Left);
                const Outcome expected = side == 0 ? c.black : c.white;
                EXPECT_EQ(valueAt(caseGame.position(), 4, row), expected == IsRefused ? 0 : SideValue[side])
                    << "first side " << firstSide << ", side " << side;
                EXPECT_EQ(!caseGame.controls().boardEnabled, expected == Wins)
                    << "first side " << firstSide << ", side " << side;
            }
        }
    }
}

// Under renju black moves first, also with the computer first, and has the forbidden points:
// each side sets up a double three, black's at (8, 8) and white's at (12, 8).
TEST_F(ComputerLevelsTest, UnderRenjuBlackMovesFirstAndHasTheForbiddenPoints)
{
    for (const bool computerFirst : {false, true}) {
        SCOPED_TRACE(computerFirst ? "computer first" : "person first");
        FakeFrontend caseFrontend;
        Random caseRandom;
        Game caseGame{caseFrontend, caseRandom, "/games/"};
        caseGame.toggleVersusComputer();
        caseGame.setRule(RuleKind::Renju);
        if (computerFirst) {
            caseFrontend.answers.push_back(MessageAnswer::Yes);
            caseGame.toggleComputerFirst();
        }
        caseGame.startOnFirstActivation();
        for (const Point stone :
             {Point::numbered(8, 6), Point::numbered(12, 6), Point::numbered(8, 7), Point::numbered(12, 7),
              Point::numbered(6, 8), Point::numbered(10, 8), Point::numbered(7, 8), Point::numbered(11, 8)})
            caseGame.pressPoint(stone, MouseButton::Left);
        ASSERT_EQ(caseGame.sideToMove(), 0);

        const std::vector<Point> forbidden = caseGame.forbiddenPoints();
        EXPECT_NE(std::find(forbidden.begin(), forbidden.end(), Point::numbered(8, 8)), forbidden.end());
        caseGame.pressPoint(Point::numbered(8, 8), MouseButton::Left);
        EXPECT_EQ(valueAt(caseGame.position(), 8, 8), 0);
        EXPECT_EQ(caseFrontend.beeps, 1);

        caseGame.pressPoint(Point::numbered(17, 17), MouseButton::Left);
        EXPECT_TRUE(caseGame.forbiddenPoints().empty()) << "the second side has none";
        caseGame.pressPoint(Point::numbered(12, 8), MouseButton::Left);
        EXPECT_EQ(valueAt(caseGame.position(), 12, 8), SideValue[1]);
    }
}

// ● moved first and has two twos that meet at (8, 8), where its stone would make a double
// three; ○ has a stone in each corner. The classic choice attacks, and two of its four best
// (point, direction) pairs lie on (8, 8), but the computer, playing black, plays elsewhere
// whichever pair its random draw picks.
TEST_F(ComputerLevelsTest, UnderRenjuTheComputerPlayingBlackKeepsOffItsForbiddenPoints)
{
    const std::string record = gbk("●08-06\r\n○01-01\r\n●08-07\r\n○17-01\r\n●06-08\r\n○01-17\r\n●07-08\r\n○17-17\r\n");
    for (std::uint32_t draws = 0; draws < 8; ++draws) {
        SCOPED_TRACE(draws);
        FakeFrontend caseFrontend;
        Random caseRandom;
        // Spread over the generator's range, so that the draws pick each of the best points.
        caseRandom.seed = draws << 29;
        Game caseGame{caseFrontend, caseRandom, "/games/"};
        caseGame.setRule(RuleKind::Renju);
        caseGame.setPersonSide(1);
        caseGame.startOnFirstActivation();
        caseFrontend.files["/games/black.GBW"] = record;
        caseFrontend.chosenFiles.push_back("/games/black.GBW");
        caseGame.loadRecord();
        ASSERT_EQ(caseGame.moveCount(), 9) << "the computer answered the record";
        EXPECT_EQ(valueAt(caseGame.position(), 8, 8), 0);
    }
}

TEST_F(ComputerLevelsTest, AStrongerLevelThinksInTheBoardsColours)
{
    struct Case {
        bool computerFirst;
        int colour;          // the colour the computer plays
        std::int32_t person; // the person's stone in the request
    };
    for (const Case c : {Case{false, 1, SideValue[0]}, Case{true, 0, SideValue[1]}}) {
        SCOPED_TRACE(c.computerFirst ? "computer first" : "person first");
        FakeFrontend caseFrontend;
        Random caseRandom;
        Game caseGame{caseFrontend, caseRandom, "/games/"};
        caseGame.setLevel(Level::Hard);
        caseGame.setRule(RuleKind::Renju);
        caseGame.startOnFirstActivation();
        if (c.computerFirst) {
            caseFrontend.answers.push_back(MessageAnswer::Yes);
            caseGame.toggleComputerFirst();
            caseGame.thinkingDone(caseFrontend.thinkingRequests.back().id, Point::numbered(9, 9));
        }
        caseGame.pressPoint(Point::numbered(8, 8), MouseButton::Left);
        ASSERT_TRUE(caseGame.thinking());
        const ThinkingRequest &request = caseFrontend.thinkingRequests.back();
        EXPECT_EQ(request.side, c.colour);
        EXPECT_EQ(valueAt(positionOf(request), 8, 8), c.person);
        EXPECT_EQ(valueAt(positionOf(request), 9, 9), c.computerFirst ? SideValue[0] : 0);
    }
}

} // namespace
} // namespace gobang::test
