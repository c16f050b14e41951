#include "ai/ThreatPositions.h"
#include "ai/search/ThreatSearch.h"
#include "engine/ReferencePositions.h"
#include "rules/AsciiBoard.h"
#include "rules/GameRules.h"

#include <gtest/gtest.h>

namespace gobang::search {
namespace {

using testing::AsciiBoard;
using testing::CrossingTwos;
using testing::FourThreeInOneStone;

// One of the eight symmetries of the square: a position and its turned or mirrored copies
// hold the same wins, so each case is tried in every direction the lines can run.
Point transformed(Point p, int size, int symmetry)
{
    int x = p.x;
    int y = p.y;
    if (symmetry & 1)
        x = size - 1 - x;
    if (symmetry & 2)
        y = size - 1 - y;
    if (symmetry & 4)
        std::swap(x, y);
    return {x, y};
}

void build(SearchBoard &board, const AsciiBoard &drawn, int symmetry)
{
    const int size = drawn.position.size();
    for (const Point p : drawn.black) {
        const Point t = transformed(p, size, symmetry);
        board.place(SearchBoard::cellAt(t.x, t.y), 0);
    }
    for (const Point p : drawn.white) {
        const Point t = transformed(p, size, symmetry);
        board.place(SearchBoard::cellAt(t.x, t.y), 1);
    }
}

// Plays a claimed win by fours to its end: every attacking move must be a four whose one
// block is forced, and the last stone must make five under the rule.
void expectVcfPlaysOut(SearchBoard &board, int attacker)
{
    SearchControl control;
    control.start(0, 0, nullptr);
    ThreatSearch threats(board, control);
    const int defender = 1 - attacker;
    for (int step = 0; step < 40; ++step) {
        ASSERT_EQ(board.threatCount(defender, MakesFive), 0) << "the defender got a four at step " << step;
        if (board.threatCount(attacker, MakesFive) > 0) {
            const int five = board.findThreat(attacker, MakesFive);
            Position position = board.position();
            EXPECT_TRUE(gameRules(board.rule()).winsWith(position, {SearchBoard::xOf(five), SearchBoard::yOf(five)},
                                                         attacker == 0 ? Stone::Black : Stone::White));
            return;
        }
        int move = -1;
        ASSERT_TRUE(threats.findVcf(attacker, 30, 100000, &move)) << "the win was lost at step " << step;
        ASSERT_TRUE(board.isEmpty(move));
        ASSERT_FALSE(board.isForbidden(attacker, move));
        board.place(move, attacker);
        ASSERT_GE(board.threatCount(attacker, MakesFive), 1) << "step " << step << " was not a four";
        if (board.threatCount(attacker, MakesFive) >= 2)
            return; // two points make five; one block cannot stop both
        board.place(board.findThreat(attacker, MakesFive), defender);
    }
    FAIL() << "no five within 40 fours";
}

struct WinCase {
    const char *name;
    AsciiBoard drawn;
    bool byFours; // black wins by fours alone
    bool byThrees; // black wins by fours and threes
    bool whiteQuiet = true; // white, were it to move, would have no forced win either
};

TEST(ThreatSearch, FindsForcedWinsForTheSideToMoveInEveryDirection)
{
    const WinCase cases[] = {
        {"a four, then two fours at once", AsciiBoard{
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . O . . . . .",
             ". . . . . X . . . . .",
             ". . . . . X . . . . .",
             ". O X X X . . . . . .",
             ". O X X X . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . ."}, true, true},
        {"a four and an open three in one stone", FourThreeInOneStone, true, true},
        {"two open twos that cross: a double three", CrossingTwos, false, true},
        {"twos walled in by white", AsciiBoard{
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . O . . . . .",
             ". . . . . X . . . . .",
             ". . . . . . . . . . .",
             ". . O X X . O . . . .",
             ". . . . . O . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . ."}, false, false, false},
    };
    for (const WinCase &c : cases) {
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(symmetry));
            SearchBoard board(c.drawn.position.size(), RuleKind::Freestyle);
            build(board, c.drawn, symmetry);
            SearchControl control;
            control.start(0, 0, nullptr);
            ThreatSearch threats(board, control);
            int vcfMove = -1;
            int vctMove = -1;
            EXPECT_EQ(threats.findVcf(0, 20, 200000, &vcfMove), c.byFours);
            EXPECT_EQ(threats.findVct(0, 8, 200000, &vctMove), c.byThrees);
            // A search leaves the board as it found it.
            SearchBoard fresh(c.drawn.position.size(), RuleKind::Freestyle);
            build(fresh, c.drawn, symmetry);
            EXPECT_EQ(board.hash(), fresh.hash());
            EXPECT_EQ(board.totalValue(0), fresh.totalValue(0));
            if (c.byFours)
                expectVcfPlaysOut(board, 0);
            // White, not to move here, has no win of its own.
            if (c.whiteQuiet) {
                EXPECT_FALSE(threats.findVct(1, 8, 200000));
            }
        }
    }
}

// Plays the first move of a claimed win by threes, then every white answer: black must still
// have five, or a forced win again.
void expectVctHoldsAgainstEveryAnswer(SearchBoard &board, int first)
{
    SearchControl control;
    control.start(0, 0, nullptr);
    ThreatSearch threats(board, control);
    board.place(first, 0);
    for (int y = 0; y < board.size(); ++y)
        for (int x = 0; x < board.size(); ++x) {
            const int answer = SearchBoard::cellAt(x, y);
            if (!board.isEmpty(answer))
                continue;
            board.place(answer, 1);
            const bool stillWins = board.threatCount(0, MakesFive) > 0 || threats.findVct(0, 8, 200000);
            EXPECT_TRUE(stillWins) << "white " << x << "," << y << " refutes it";
            board.takeBack();
        }
    board.takeBack();
}

// Black's win by threes from two crossing open twos holds against every answer. Under renju the
// crossing is a double three, so there the win must start elsewhere and hold without it.
TEST(ThreatSearch, WinByThreesHoldsAgainstEveryAnswerUnderEitherRule)
{
    const int crossing = SearchBoard::cellAt(5, 5);
    for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::Renju}) {
        SCOPED_TRACE(std::string(ruleName(rule)));
        SearchBoard board(CrossingTwos.position.size(), rule);
        build(board, CrossingTwos, 0);
        SearchControl control;
        control.start(0, 0, nullptr);
        ThreatSearch threats(board, control);
        EXPECT_EQ(board.isForbidden(0, crossing), rule == RuleKind::Renju);
        int first = -1;
        ASSERT_TRUE(threats.findVct(0, 8, 200000, &first));
        if (rule == RuleKind::Renju) {
            EXPECT_NE(first, crossing);
        }
        expectVctHoldsAgainstEveryAnswer(board, first);
    }
}

// Positions of the computer's own games where the side to move has a forced win: each win is
// found, by fours alone where the table says so, and a win by fours plays out to a five.
TEST(ThreatSearch, ProvesEveryReferenceWin)
{
    for (const engine::ForcedWinPosition &win : engine::forcedWinPositions()) {
        SCOPED_TRACE(std::string(win.name));
        SearchBoard board = engine::boardAfter(*win.game, win.stones);
        const int attacker = static_cast<int>(win.stones % 2);
        SearchControl control;
        control.start(0, 0, nullptr);
        ThreatSearch threats(board, control);
        int move = -1;
        EXPECT_EQ(threats.findVcf(attacker, 30, 2000000, &move), !win.threes);
        EXPECT_TRUE(threats.findVct(attacker, 10, 2000000, &move));
        EXPECT_FALSE(threats.outOfTime());
        if (!win.threes)
            expectVcfPlaysOut(board, attacker);
    }
}

} // namespace
} // namespace gobang::search
