#include "ai/Evaluation.h"
#include "ai/MoveChooser.h"
#include "ai/ThreatPositions.h"
#include "ai/player/DrawnStones.h"
#include "ai/player/ComputerPlayer.h"
#include "ai/search/ThreatSearch.h"
#include "core/Position.h"
#include "core/Sides.h"
#include "rules/AsciiBoard.h"
#include "rules/GameRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace gobang::search {
namespace {

using testing::AsciiBoard;

MoveRequest requestFor(const AsciiBoard &drawn, Stone toMove, Level level, RuleKind rule = RuleKind::Freestyle)
{
    MoveRequest request;
    request.boardSize = drawn.position.size();
    request.rule = rule;
    request.toMove = toMove;
    request.level = level;
    request.nodeLimit = 40000;
    request.moves = testing::playedStones(drawn);
    return request;
}

const Level SearchLevels[] = {Level::Easy, Level::Medium, Level::Hard, Level::Master};

// A middle game with lines of both sides crossing near the centre.
const AsciiBoard MiddleGame{
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . O . . . . . . . .",
    ". . . . . X X O . . . . . . .",
    ". . . . . . X O X . . . . . .",
    ". . . . . O X X O . . . . . .",
    ". . . . . . O X . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . .",
    ". . . . . . . . . . . . . . ."};

bool legal(const MoveRequest &request, const MoveReply &reply)
{
    Position position;
    if (!readRequestBoard(request, position).empty() || !reply.point || !position.contains(*reply.point))
        return false;
    return position.at(*reply.point) == Stone::Empty
        && !gameRules(request.rule).isForbidden(position, *reply.point, request.toMove);
}

struct TacticCase {
    const char *name;
    AsciiBoard drawn;
    Stone toMove;
    std::vector<Point> answers; // every good answer
};

TEST(ComputerPlayer, TakesAWinAndStopsTheOpponentsAtEveryLevel)
{
    const TacticCase cases[] = {
        {"five to take while white has an open three", AsciiBoard{
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . O . . . . . . . .",
             "O X X X X . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . O O O . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . X . . . . . . . .",
             ". . . . . . . . . . ."}, Stone::Black, {{5, 3}}},
        {"black's four to block before white's open three", AsciiBoard{
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             "O X X X X . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . O O O . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . X . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . ."}, Stone::White, {{5, 3}}},
        {"black's open three to stop", AsciiBoard{
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . X X X . . . .",
             ". . . . . . . . . . .",
             ". . . . . O . . . . .",
             ". . . . . . O . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . ."}, Stone::White, {{3, 5}, {7, 5}, {2, 5}, {8, 5}}},
        {"black's open four already made: any block", AsciiBoard{
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . . . . . . . . .",
             ". . . X X X X . . . .",
             ". . . . . . . . . . .",
             ". . . . . O . . . . .",
             ". . . . . . O . . . .",
             ". . . . O . . . . . .",
             ". . . . . . . . . . ."}, Stone::White, {{2, 5}, {7, 5}}},
    };
    ComputerPlayer player(1 << 20);
    for (const TacticCase &c : cases) {
        for (const Level level : SearchLevels) {
            const MoveRequest request = requestFor(c.drawn, c.toMove, level);
            const MoveReply reply = player.chooseMove(request);
            ASSERT_TRUE(reply.point) << c.name << " at " << levelName(level) << ": " << reply.error;
            EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), *reply.point), c.answers.end())
                << c.name << " at " << levelName(level) << ": played " << reply.point->x << "," << reply.point->y;
        }
    }
}

TEST(ComputerPlayer, CountsOnlyExactlyFiveWhenTheRuleSaysSo)
{
    // Filling the gap makes six in a row: a win in freestyle, nothing under exactly five or for
    // black in renju, where only the open end makes five. White's four forces the choice now.
    const AsciiBoard drawn{
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". X X X X . X . . . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". . O O O O . . . . .",
        ". O . . . . . . . . .",
        ". . . . . . . . . . ."};
    ComputerPlayer player(1 << 20);
    for (const Level level : SearchLevels) {
        const MoveReply freestyle = player.chooseMove(requestFor(drawn, Stone::Black, level, RuleKind::Freestyle));
        ASSERT_TRUE(freestyle.point);
        EXPECT_TRUE((*freestyle.point == Point{0, 4}) || (*freestyle.point == Point{5, 4})) << levelName(level);
        for (const RuleKind rule : {RuleKind::ExactFive, RuleKind::Renju}) {
            const MoveReply exact = player.chooseMove(requestFor(drawn, Stone::Black, level, rule));
            ASSERT_TRUE(exact.point);
            EXPECT_EQ(*exact.point, (Point{0, 4})) << levelName(level) << " under " << ruleName(rule);
        }
    }
}

TEST(ComputerPlayer, PlaysAForcedWinAndDefendsAgainstOne)
{
    // Black wins by a four that also makes an open three; white, to move, can still stop it.
    const AsciiBoard &drawn = testing::FourThreeInOneStone;
    ComputerPlayer player(1 << 20);
    for (const Level level : {Level::Medium, Level::Hard, Level::Master}) {
        const MoveRequest attack = requestFor(drawn, Stone::Black, level);
        const MoveReply win = player.chooseMove(attack);
        ASSERT_TRUE(legal(attack, win));
        EXPECT_TRUE(win.forced) << levelName(level);

        // With white to move, its stone must leave black no win by fours.
        const MoveRequest defence = requestFor(drawn, Stone::White, level);
        const MoveReply block = player.chooseMove(defence);
        ASSERT_TRUE(legal(defence, block));
        SearchBoard board(drawn.position.size(), RuleKind::Freestyle);
        for (const PlayedStone &stone : defence.moves)
            board.place(SearchBoard::cellAt(stone.point.x, stone.point.y), stone.colour == Stone::Black ? 0 : 1);
        board.place(SearchBoard::cellAt(block.point->x, block.point->y), 1);
        SearchControl control;
        control.start(0, 0, nullptr);
        ThreatSearch threats(board, control);
        EXPECT_FALSE(threats.findVcf(0, 30, 500000)) << levelName(level) << " played " << block.point->x << "," << block.point->y;
    }
}

TEST(ComputerPlayer, SearchesOnSeveralThreadsSharingItsTable)
{
    // Helpers beside the main search, which alone is bounded by nodes here: the forced win still
    // found, and a middle game searched through its iterations to a legal move, every helper
    // ended before the answer.
    const AsciiBoard &drawn = testing::FourThreeInOneStone;
    ComputerPlayer player(1 << 20);
    MoveRequest attack = requestFor(drawn, Stone::Black, Level::Master);
    attack.threads = 3;
    attack.milliseconds = 60000;
    const MoveReply win = player.chooseMove(attack);
    ASSERT_TRUE(legal(attack, win));
    EXPECT_TRUE(win.forced);

    MoveRequest middle = requestFor(MiddleGame, Stone::White, Level::Master);
    middle.threads = 3;
    middle.nodeLimit = 0;
    middle.milliseconds = 1000;
    const MoveReply searched = player.chooseMove(middle);
    EXPECT_TRUE(legal(middle, searched));
    EXPECT_GE(searched.depth, 1);
}

TEST(ComputerPlayer, NeverPlaysAForbiddenPointForBlackUnderRenju)
{
    // The crossing of the two open twos wins under freestyle and is a double three in renju.
    const AsciiBoard drawn{
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . . .",
        ". . . . . X . . . . .",
        ". . . . . X . . . . .",
        ". . . X X * . . . . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . O .",
        ". . . . . . . . O . .",
        ". . . . . . . . . . .",
        ". . . . . . . . . . ."};
    ComputerPlayer player(1 << 20);
    for (const Level level : SearchLevels) {
        const MoveRequest request = requestFor(drawn, Stone::Black, level, RuleKind::Renju);
        const MoveReply reply = player.chooseMove(request);
        EXPECT_TRUE(legal(request, reply)) << levelName(level);
        EXPECT_NE(reply.point, std::optional<Point>(drawn.marked)) << levelName(level);
    }

    // Whole games between two levels: no black stone may land on a forbidden point.
    for (const auto &[blackLevel, whiteLevel] : {std::pair{Level::Easy, Level::Medium}, {Level::Hard, Level::Easy}}) {
        MoveRequest request;
        request.boardSize = 15;
        request.rule = RuleKind::Renju;
        request.nodeLimit = 4000;
        Position position(15);
        for (int turn = 0; turn < 60; ++turn) {
            request.toMove = turn % 2 == 0 ? Stone::Black : Stone::White;
            request.level = turn % 2 == 0 ? blackLevel : whiteLevel;
            request.seed = static_cast<std::uint64_t>(turn);
            const MoveReply reply = player.chooseMove(request);
            if (!reply.point)
                break;
            ASSERT_TRUE(legal(request, reply)) << "turn " << turn;
            request.moves.push_back({*reply.point, request.toMove});
            position.set(*reply.point, request.toMove);
            if (gameRules(RuleKind::Renju).winsWith(position, *reply.point, request.toMove))
                break;
        }
    }
}

TEST(ComputerPlayer, StopsWhenAskedAndStillAnswersALegalPoint)
{
    const AsciiBoard &drawn = MiddleGame;
    ComputerPlayer player(1 << 20);
    MoveRequest request = requestFor(drawn, Stone::Black, Level::Master);
    request.nodeLimit = 0;
    request.milliseconds = 600000;

    std::atomic<bool> stop{true};
    request.stop = &stop;
    EXPECT_TRUE(legal(request, player.chooseMove(request)));

    // Stopped while it searches, on one thread and with helpers.
    for (const int threads : {1, 3}) {
        stop = false;
        request.threads = threads;
        std::thread canceller([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            stop = true;
        });
        const MoveReply reply = player.chooseMove(request);
        canceller.join();
        EXPECT_TRUE(legal(request, reply)) << threads << " threads";
    }
}

TEST(ComputerPlayer, RepeatsItselfForAFixedNodeLimitAndSeed)
{
    const AsciiBoard &drawn = MiddleGame;
    for (const Level level : SearchLevels) {
        MoveRequest request = requestFor(drawn, Stone::Black, level);
        request.nodeLimit = 20000;
        request.seed = 99;
        ComputerPlayer first(1 << 20);
        ComputerPlayer second(1 << 20);
        const MoveReply a = first.chooseMove(request);
        const MoveReply b = first.chooseMove(request);
        const MoveReply c = second.chooseMove(request);
        ASSERT_TRUE(legal(request, a));
        EXPECT_EQ(a.point, b.point) << levelName(level);
        EXPECT_EQ(a.point, c.point) << levelName(level);
        EXPECT_EQ(a.nodes, c.nodes) << levelName(level);
    }
}

TEST(ComputerPlayer, ClassicLevelIsTheOneMoveRuleOnEveryBoardSize)
{
    MoveRequest request;
    request.level = Level::Classic;
    request.toMove = Stone::White;
    request.moves = {{{8, 8}, Stone::Black}, {{9, 9}, Stone::White}, {{9, 8}, Stone::Black}};
    for (const int size : PlayableBoardSizes) {
        request.boardSize = size;
        Position position(size);
        for (const PlayedStone &stone : request.moves)
            position.set(stone.point, stone.colour);
        Evaluation evaluation{};
        evaluateBoard(position, evaluation);
        for (const std::uint32_t seed : {0u, 1u, 12345u}) {
            request.seed = seed;
            Random random;
            random.seed = seed;
            const auto expected = gobang::chooseMove(evaluation, 1, false, random);
            ASSERT_TRUE(expected);
            const MoveReply reply = ComputerPlayer(1 << 16).chooseMove(request);
            EXPECT_EQ(reply.point, expected) << "size " << size << ", seed " << seed;
        }
    }
}

TEST(ComputerPlayer, ClassicLevelStepsAroundForbiddenPointsUnderRenju)
{
    // Black's two open twos meet at the window's point (9, 9), a double three.
    MoveRequest request;
    request.boardSize = 17;
    request.level = Level::Classic;
    request.rule = RuleKind::Renju;
    request.toMove = Stone::Black;
    request.moves = {{{6, 8}, Stone::Black}, {{0, 0}, Stone::White}, {{7, 8}, Stone::Black},
                     {{16, 0}, Stone::White}, {{8, 6}, Stone::Black}, {{0, 16}, Stone::White},
                     {{8, 7}, Stone::Black}, {{16, 16}, Stone::White}};
    Position position(17);
    for (const PlayedStone &stone : request.moves)
        position.set(stone.point, stone.colour);
    Evaluation evaluation{};
    evaluateBoard(position, evaluation);
    int crossings = 0;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        Random random;
        random.seed = seed;
        const auto rawChoice = gobang::chooseMove(evaluation, 0, false, random);
        request.seed = seed;
        const MoveReply reply = ComputerPlayer(1 << 16).chooseMove(request);
        EXPECT_TRUE(legal(request, reply)) << "seed " << seed;
        if (rawChoice == Point{8, 8}) {
            ++crossings;
            EXPECT_NE(reply.point, std::optional<Point>(Point{8, 8})) << "seed " << seed;
        }
    }
    EXPECT_GT(crossings, 0) << "no seed led the one-move rule to the forbidden point";
}

TEST(ComputerPlayer, RefusesABoardItCannotRead)
{
    struct Bad {
        const char *name;
        int size;
        std::vector<PlayedStone> moves;
    };
    const Bad cases[] = {
        {"too small", 4, {}},
        {"too large", 23, {}},
        {"off the board", 15, {{{15, 3}, Stone::Black}}},
        {"negative", 15, {{{-1, 3}, Stone::Black}}},
        {"two stones on a point", 15, {{{3, 3}, Stone::Black}, {{3, 3}, Stone::White}}},
    };
    ComputerPlayer player(1 << 16);
    for (const Bad &c : cases) {
        MoveRequest request;
        request.boardSize = c.size;
        request.moves = c.moves;
        const MoveReply reply = player.chooseMove(request);
        EXPECT_FALSE(reply.point) << c.name;
        EXPECT_FALSE(reply.error.empty()) << c.name;
    }
}

TEST(ComputerPlayer, AnswersNothingOnAFullBoard)
{
    const AsciiBoard full{
        "X X O O X",
        "O O X X O",
        "X X O O X",
        "O O X X O",
        "X X O O X"};
    ComputerPlayer player(1 << 16);
    for (const Level level : SearchLevels) {
        const MoveReply reply = player.chooseMove(requestFor(full, Stone::White, level));
        EXPECT_FALSE(reply.point) << levelName(level);
        EXPECT_TRUE(reply.error.empty()) << levelName(level);
    }
}

TEST(Levels, AreListedWeakestFirstWithDistinctNames)
{
    const auto levels = allLevels();
    ASSERT_GE(levels.size(), 4u);
    EXPECT_EQ(levels.front().level, Level::Classic);
    EXPECT_EQ(levels.back().level, StrongestLevel);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levelFromName(levels[i].name), levels[i].level);
        EXPECT_EQ(levelName(levels[i].level), levels[i].name);
        EXPECT_FALSE(levels[i].description.empty());
        if (i > 0) {
            EXPECT_LT(static_cast<int>(levels[i - 1].level), static_cast<int>(levels[i].level));
        }
    }
    EXPECT_FALSE(levelFromName("grandmaster"));
}

} // namespace
} // namespace gobang::search
