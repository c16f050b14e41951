#include "ai/player/LevelSettings.h"
#include "ai/search/Searcher.h"

#include <gtest/gtest.h>

#include <iterator>

namespace gobang::search {
namespace {

SearchBoard boardOf(RuleKind rule)
{
    // A middle game where black's lines could run to six: a win under freestyle, a forbidden
    // point under renju.
    const int stones[][2] = {{10, 8}, {6, 8}, {7, 10}, {6, 10}, {5, 9}, {6, 9}, {9, 5},
                             {4, 9},  {5, 10}, {6, 4}, {4, 4},  {6, 5}, {4, 10}, {7, 9}};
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

// A loss that the search proves may rest on lines it pruned: it deepens on to its last depth
// rather than give up at the first iteration that sees the loss.
TEST(Searcher, SearchesOnToItsDepthAfterAProvedLoss)
{
    // Black has two open threes far apart; white, to move, has nothing to answer them with.
    const int black[][2] = {{5, 7}, {6, 7}, {7, 7}, {11, 2}, {11, 3}, {11, 4}};
    const int white[][2] = {{0, 0}, {14, 0}, {0, 14}, {14, 14}, {2, 11}, {9, 13}};
    SearchBoard board(15, RuleKind::Freestyle);
    for (std::size_t i = 0; i < std::size(black); ++i) {
        board.place(SearchBoard::cellAt(black[i][0], black[i][1]), 0);
        board.place(SearchBoard::cellAt(white[i][0], white[i][1]), 1);
    }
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

} // namespace
} // namespace gobang::search
