#include "ai/player/LevelSettings.h"
#include "ai/search/Searcher.h"
#include "engine/ReferencePositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace gobang::search {
namespace {

SearchBoard boardOf(RuleKind rule)
{
    // A middle game where black's lines could run to six: a win under freestyle, a forbidden
    // point under renju.
    const int stones[][2] = {{10, 8}, {6, 8},  {7, 10}, {6, 10}, {5, 9}, {6, 9},  {9, 5},
                             {4, 9},  {5, 10}, {6, 4},  {4, 4},  {6, 5}, {4, 10}, {7, 9}};
    SearchBoard board(15, rule);
    for (std::size_t i = 0; i < std::size(stones); ++i)
        board.place(SearchBoard::cellAt(stones[i][0], stones[i][1]), static_cast<int>(i % 2));
    return board;
}

// One searcher serves games under every rule: after a search under freestyle, the same stones
// under renju are searched as a searcher that never saw freestyle would search them.
TEST(Searcher, RemembersNothingOfOneRuleInASearchUnderAnother)
{
    SearchSettings settings = searchSettings(Level::Hard, 0);
    // Bounded by nodes, but timed as well, so that the searcher keeps what it learns between
    // searches; the time is far more than the nodes take.
    settings.nodeLimit = 30000;
    settings.milliseconds = 600000;
    Searcher seasoned(std::size_t{16} << 20);
    SearchBoard freestyle = boardOf(RuleKind::Freestyle);
    seasoned.search(freestyle, 0, settings, 1, nullptr);
    SearchBoard renju = boardOf(RuleKind::Renju);
    const SearchOutcome afterFreestyle = seasoned.search(renju, 0, settings, 1, nullptr);
    Searcher fresh(std::size_t{16} << 20);
    const SearchOutcome alone = fresh.search(renju, 0, settings, 1, nullptr);
    EXPECT_EQ(afterFreestyle.move, alone.move);
    EXPECT_EQ(afterFreestyle.score, alone.score);
    EXPECT_EQ(afterFreestyle.nodes, alone.nodes);
    EXPECT_GT(alone.depth, 2);
}

// Black has two open threes far apart; white, to move, has nothing to answer them with.
SearchBoard twoOpenThrees()
{
    const int black[][2] = {{5, 7}, {6, 7}, {7, 7}, {11, 2}, {11, 3}, {11, 4}};
    const int white[][2] = {{0, 0}, {14, 0}, {0, 14}, {14, 14}, {2, 11}, {9, 13}};
    SearchBoard board(15, RuleKind::Freestyle);
    for (std::size_t i = 0; i < std::size(black); ++i) {
        board.place(SearchBoard::cellAt(black[i][0], black[i][1]), 0);
        board.place(SearchBoard::cellAt(white[i][0], white[i][1]), 1);
    }
    return board;
}

// A loss that the search proves may rest on lines it pruned: it deepens on to its last depth
// rather than give up at the first iteration that sees the loss.
TEST(Searcher, SearchesOnToItsDepthAfterAProvedLoss)
{
    SearchBoard board = twoOpenThrees();
    SearchSettings settings = searchSettings(Level::Master, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = std::uint64_t{1} << 40;
    settings.maxDepth = 7;
    Searcher searcher(std::size_t{16} << 20);
    const SearchOutcome outcome = searcher.search(board, 1, settings, 1, nullptr);
    EXPECT_LE(outcome.score, -WinThreshold);
    EXPECT_EQ(outcome.depth, settings.maxDepth);
    EXPECT_TRUE(board.isEmpty(outcome.move));
}

// Positions of a game lost to a stronger engine, where the side to move wins by threes and fours
// in fifteen plies, and after each of the other side's answers along the way: the strongest
// level proves each win within a node budget, without help from the clock.
TEST(Searcher, ProvesTheWinsOfALostGame)
{
    const engine::ReferenceGame &game = engine::lostGames()[0];
    ASSERT_EQ(game.name, "lost_1");
    for (const std::size_t stones : {13, 15, 17}) {
        SCOPED_TRACE(stones);
        SearchBoard board = engine::boardAfter(game, stones);
        SearchSettings settings = searchSettings(StrongestLevel, 0);
        settings.milliseconds = 0;
        settings.nodeLimit = 2000000;
        Searcher searcher(std::size_t{16} << 20);
        const SearchOutcome outcome = searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr);
        EXPECT_TRUE(isProvedWin(outcome.score)) << outcome.score;
        EXPECT_TRUE(board.isEmpty(outcome.move));
    }
}

SearchBoard quietBoard()
{
    // An opening of a few stones each, with no threat on either side.
    const int stones[][2] = {{7, 7}, {8, 8}, {8, 6}, {6, 8}, {7, 5}, {9, 7}};
    SearchBoard board(15, RuleKind::Freestyle);
    for (std::size_t i = 0; i < std::size(stones); ++i)
        board.place(SearchBoard::cellAt(stones[i][0], stones[i][1]), static_cast<int>(i % 2));
    return board;
}

// White, to move after black, wins by fours: two fours that black must block, then a double
// four. A search of one ply scores white's replies statically, so it sees that win only through
// the proofs at its leaves.
TEST(Searcher, SeesTheOpponentsWinByFoursAtItsLeaves)
{
    const int stones[][2] = {{6, 7}, {7, 7}, {9, 4},  {5, 9},  {5, 4}, {6, 9},  {7, 10}, {8, 6},
                             {9, 5}, {4, 8}, {8, 10}, {10, 8}, {6, 5}, {10, 9}, {8, 9},  {4, 6}};
    SearchBoard board(15, RuleKind::Freestyle);
    for (std::size_t i = 0; i < std::size(stones); ++i)
        board.place(SearchBoard::cellAt(stones[i][0], stones[i][1]), static_cast<int>(i % 2));
    SearchControl control;
    control.start(0, 0, nullptr);
    ThreatSearch threats(board, control);
    ASSERT_TRUE(threats.findVcf(1, LeafVcfDepth, 100));
    const auto stopsWhitesWin = [&](int move) {
        board.place(move, 0);
        const bool whiteWins = threats.findVcf(1, LeafVcfDepth, 100000);
        board.takeBack();
        return !whiteWins;
    };

    SearchSettings settings = searchSettings(Level::Master, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = std::uint64_t{1} << 40;
    settings.maxDepth = 1;
    // Nothing at the root looks for white's win.
    settings.guardBudget = 0;
    settings.guardVctBudget = 0;
    EXPECT_TRUE(stopsWhitesWin(Searcher(std::size_t{1} << 20).search(board, 0, settings, 1, nullptr).move));
    settings.leafVcfBudget = 0;
    EXPECT_FALSE(stopsWhitesWin(Searcher(std::size_t{1} << 20).search(board, 0, settings, 1, nullptr).move))
        << "without the leaves' proofs the search does not see white's win";
}

// On threads the answer may come from a helper's deeper iteration, but never from an iteration
// of an earlier search: after a deep search, a shallow one of the position one black stone on
// answers from its own depth with a point still empty. The stone is one the deep search may
// choose, placed whichever it chose, at a point after which white's answer is not forced.
TEST(Searcher, TakesOnlyThisSearchsIterationsFromItsHelpers)
{
    SearchBoard board = quietBoard();
    SearchSettings settings = searchSettings(Level::Master, 0);
    settings.milliseconds = 600000;
    settings.threads = 3;
    Searcher searcher(std::size_t{16} << 20);
    settings.maxDepth = 8;
    const SearchOutcome deep = searcher.search(board, 0, settings, 1, nullptr);
    ASSERT_EQ(deep.depth, 8);
    board.place(SearchBoard::cellAt(7, 8), 0);
    settings.maxDepth = 3;
    const SearchOutcome shallow = searcher.search(board, 1, settings, 1, nullptr);
    EXPECT_FALSE(shallow.forced);
    EXPECT_EQ(shallow.depth, 3);
    EXPECT_TRUE(board.isEmpty(shallow.move));
}

SearchSettings analysisSettings(int lines, int depth)
{
    SearchSettings settings = searchSettings(Level::Master, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = std::uint64_t{1} << 40;
    settings.maxDepth = depth;
    settings.lines = lines;
    return settings;
}

struct Iteration {
    SearchProgress progress;
    std::vector<SearchLine> lines;
};

std::vector<Iteration> iterationsOf(SearchBoard &board, int side, const SearchSettings &settings)
{
    std::vector<Iteration> iterations;
    Searcher searcher(std::size_t{16} << 20);
    searcher.search(board, side, settings, 1, nullptr, [&](const SearchProgress &progress) {
        iterations.push_back({progress, std::vector<SearchLine>(progress.lines.begin(), progress.lines.end())});
    });
    return iterations;
}

// Plays line on board from side, checking that each move may be played there; takes it back.
void expectPlayable(SearchBoard &board, int side, const SearchLine &line)
{
    for (int i = 0; i < line.length; ++i) {
        const int cell = line.moves[static_cast<std::size_t>(i)];
        const int mover = (side + i) % 2;
        ASSERT_TRUE(board.isEmpty(cell)) << "move " << i;
        ASSERT_FALSE(board.isForbidden(mover, cell)) << "move " << i;
        board.place(cell, mover);
    }
    for (int i = 0; i < line.length; ++i)
        board.takeBack();
}

TEST(SearcherLines, AreDistinctPlayableAndBestFirst)
{
    SearchBoard board = quietBoard();
    const std::uint64_t before = board.hash();
    const std::vector<Iteration> iterations = iterationsOf(board, 0, analysisSettings(3, 5));
    ASSERT_EQ(iterations.size(), 5u);
    EXPECT_EQ(board.hash(), before);
    for (const Iteration &iteration : iterations) {
        SCOPED_TRACE(iteration.progress.depth);
        ASSERT_EQ(iteration.lines.size(), 3u);
        EXPECT_EQ(iteration.lines[0].moves[0], iteration.progress.move);
        EXPECT_EQ(iteration.lines[0].score, iteration.progress.score);
        std::set<int> firstMoves;
        for (std::size_t i = 0; i < iteration.lines.size(); ++i) {
            const SearchLine &line = iteration.lines[i];
            ASSERT_GE(line.length, 1);
            firstMoves.insert(line.moves[0]);
            if (i > 0) {
                EXPECT_LE(line.score, iteration.lines[i - 1].score);
            }
            expectPlayable(board, 0, line);
        }
        EXPECT_EQ(firstMoves.size(), 3u);
    }
    // A deeper search expects more than its own move.
    EXPECT_GT(iterations.back().lines[0].length, 2);
}

// The lines are read after each iteration from what the search stored: asking for them changes
// neither the move nor the nodes of a search.
TEST(SearcherLines, CostTheSearchNothing)
{
    SearchSettings settings = searchSettings(Level::Hard, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = 30000;
    SearchBoard board = quietBoard();
    Searcher plain(std::size_t{16} << 20);
    const SearchOutcome without = plain.search(board, 0, settings, 1, nullptr);
    Searcher reading(std::size_t{16} << 20);
    int iterations = 0;
    const SearchOutcome with = reading.search(board, 0, settings, 1, nullptr, [&](const SearchProgress &progress) {
        ++iterations;
        EXPECT_EQ(progress.lines.size(), 1u);
    });
    EXPECT_GT(iterations, 0);
    EXPECT_EQ(with.move, without.move);
    EXPECT_EQ(with.score, without.score);
    EXPECT_EQ(with.nodes, without.nodes);
    EXPECT_EQ(with.depth, without.depth);
}

// Every move loses against two open threes, and every line says so.
TEST(SearcherLines, ShowAProvedLossInEachLine)
{
    SearchBoard board = twoOpenThrees();
    const std::vector<Iteration> iterations = iterationsOf(board, 1, analysisSettings(3, 5));
    ASSERT_FALSE(iterations.empty());
    const std::vector<SearchLine> &lines = iterations.back().lines;
    ASSERT_EQ(lines.size(), 3u);
    for (const SearchLine &line : lines) {
        EXPECT_LE(line.score, -WinThreshold);
        expectPlayable(board, 1, line);
    }
}

} // namespace
} // namespace gobang::search
