#include "game/GameFixture.h"

#include "core/Sides.h"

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
            press(stone.x, stone.y);
    }

    const ThinkingRequest &lastRequest() const { return frontend.thinkingRequests.back(); }
};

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
    EXPECT_EQ(lastRequest().board.at(8, 8), SideStone[0]);

    // While it thinks the board takes no stone.
    press(3, 3);
    EXPECT_EQ(game.board().at(3, 3), 0);
    EXPECT_EQ(game.moveCount(), 1);

    // An answer to another request is ignored; the answer to this one is played.
    game.thinkingDone(lastRequest().id + 1, Point{9, 9});
    EXPECT_EQ(game.board().at(9, 9), 0);
    game.thinkingDone(lastRequest().id, Point{9, 9});
    EXPECT_EQ(game.board().at(9, 9), SideStone[1]);
    EXPECT_EQ(lastLine(), gbk("○09-09"));
    EXPECT_FALSE(game.thinking());
    // The same answer twice places nothing more.
    game.thinkingDone(lastRequest().id, Point{10, 10});
    EXPECT_EQ(game.moveCount(), 2);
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
        caseGame.pressPoint({8, 8}, MouseButton::Left);
        ASSERT_TRUE(caseGame.thinking());
        const int id = caseFrontend.thinkingRequests.back().id;
        c.command(caseGame);
        EXPECT_FALSE(caseGame.thinking());
        EXPECT_EQ(caseFrontend.thinkingStops, 1);
        EXPECT_EQ(caseGame.moveCount(), c.movesAfter);
        // The answer that still comes changes nothing.
        const Board before = caseGame.board();
        caseGame.thinkingDone(id, Point{9, 9});
        EXPECT_EQ(caseGame.board(), before);
    }
}

TEST_F(ComputerLevelsTest, UndoWhileThinkingGivesTheTurnBackToThePerson)
{
    game.setLevel(Level::Medium);
    start();
    press(8, 8);
    game.thinkingDone(lastRequest().id, Point{9, 9});
    press(7, 7);
    ASSERT_TRUE(game.thinking());
    game.undoLastTurn();
    EXPECT_EQ(lines(), (std::vector<std::string>{gbk("●08-08"), gbk("○09-09")}));
    EXPECT_EQ(game.sideToMove(), 0);
    press(6, 6);
    EXPECT_EQ(game.board().at(6, 6), SideStone[0]);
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
    game.thinkingDone(lastRequest().id, Point{1, 1});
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
    game.thinkingDone(lastRequest().id, Point{9, 9});
    EXPECT_EQ(game.hint(), (Point{9, 9}));
    EXPECT_EQ(game.board().at(9, 9), 0);
    EXPECT_EQ(game.moveCount(), 1);
    press(10, 10);
    EXPECT_EQ(game.hint(), std::nullopt);
}

// Black at (8, 6), (8, 7), (6, 8) and (7, 8): a stone at (8, 8) would make two open threes.
constexpr std::initializer_list<Point> DoubleThreeSetUp = {{8, 6}, {1, 1}, {8, 7}, {1, 3}, {6, 8}, {1, 5}, {7, 8}, {1, 7}};

TEST_F(ComputerLevelsTest, UnderRenjuBlacksForbiddenPointsAreMarkedAndRefused)
{
    twoPeopleAtTheBoard();
    game.setRule(RuleKind::Renju);
    start();
    placeInTurn(DoubleThreeSetUp);
    const std::vector<Point> forbidden = game.forbiddenPoints();
    EXPECT_NE(std::find(forbidden.begin(), forbidden.end(), Point{8, 8}), forbidden.end());
    press(8, 8);
    EXPECT_EQ(game.board().at(8, 8), 0);
    EXPECT_EQ(frontend.beeps, 1);

    // White may play there, and no point is marked while white is to move.
    press(17, 17);
    EXPECT_TRUE(game.forbiddenPoints().empty());
    press(8, 8);
    EXPECT_EQ(game.board().at(8, 8), SideStone[1]);

    // Under the other rules the point is black's to play.
    for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::ExactFive}) {
        game.setRule(rule);
        game.startNewGame();
        placeInTurn(DoubleThreeSetUp);
        EXPECT_TRUE(game.forbiddenPoints().empty());
        press(8, 8);
        EXPECT_EQ(game.board().at(8, 8), SideStone[0]);
    }
}

TEST_F(ComputerLevelsTest, TheRuleDecidesWhetherALineOfSixWins)
{
    enum Outcome { Wins, DoesNotWin, IsRefused };
    struct Case {
        RuleKind rule;
        Outcome black; // black's sixth stone in a row
        Outcome white; // white's sixth stone in a row
    };
    for (const Case c : {Case{RuleKind::Freestyle, Wins, Wins}, Case{RuleKind::ExactFive, DoesNotWin, DoesNotWin},
                         Case{RuleKind::Renju, IsRefused, Wins}}) {
        SCOPED_TRACE(std::string(ruleName(c.rule)));
        for (const int side : {0, 1}) {
            FakeFrontend caseFrontend;
            Random caseRandom;
            Game caseGame{caseFrontend, caseRandom, "/games/"};
            caseGame.toggleVersusComputer();
            caseGame.setRule(c.rule);
            caseGame.startOnFirstActivation();
            // The side's stones on row 10 with a gap at column 4; the other side's far apart.
            const int row = 10;
            const Point own[] = {{1, row}, {2, row}, {3, row}, {5, row}, {6, row}};
            const Point other[] = {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}};
            if (side == 1)
                caseGame.pressPoint({17, 17}, MouseButton::Left);
            for (int i = 0; i < 5; ++i) {
                caseGame.pressPoint(own[i], MouseButton::Left);
                caseGame.pressPoint(other[i], MouseButton::Left);
            }
            caseGame.pressPoint({4, row}, MouseButton::Left);
            const Outcome expected = side == 0 ? c.black : c.white;
            EXPECT_EQ(caseGame.board().at(4, row), expected == IsRefused ? 0 : SideStone[side]) << "side " << side;
            EXPECT_EQ(!caseGame.controls().boardEnabled, expected == Wins) << "side " << side;
        }
    }
}

} // namespace
} // namespace gobang::test
