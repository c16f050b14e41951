// The searching computer player: nodes per second of the main search on midgame positions, and
// the time to prove the wins of a table of forced-win positions by threat-space search.

#include "AllocationCounter.h"

#include "ai/player/Level.h"
#include "ai/search/Searcher.h"
#include "ai/search/ThreatSearch.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace gobang::bench {
namespace {

using search::SearchBoard;

// Stones in the order played, black first, on a 15 x 15 board.
using Stones = std::vector<std::pair<int, int>>;

// Games of the computer against itself (hard as black, medium as white).
const Stones LongGame{{7, 7}, {6, 8}, {7, 6}, {7, 8}, {8, 8}, {9, 9}, {8, 7}, {8, 9}, {6, 7}, {5, 7},
                      {7, 9}, {9, 7}, {5, 8}, {8, 5}, {6, 6}, {9, 8}, {9, 6}, {8, 6}, {6, 4}, {6, 5},
                      {7, 5}, {7, 4}, {4, 7}, {7, 10}, {6, 11}, {9, 10}, {9, 11}, {4, 9}, {3, 6}, {11, 6},
                      {10, 7}, {10, 11}, {11, 12}, {2, 5}, {4, 6}, {5, 6}, {5, 5}, {4, 4}, {7, 3}, {8, 2}};
const Stones ShortGame{{7, 7}, {7, 8}, {6, 6}, {5, 5}, {6, 8}, {6, 9}, {8, 6}, {5, 9}, {4, 6}, {7, 9},
                       {5, 6}, {7, 6}, {4, 9}, {8, 7}, {5, 10}, {10, 4}, {3, 8}, {2, 7}, {4, 7}, {8, 9},
                       {9, 9}, {10, 5}, {9, 6}, {6, 5}, {4, 8}, {4, 5}};
const Stones QuickGame{{7, 7}, {8, 8}, {6, 6}, {8, 6}, {7, 5}, {8, 4}, {8, 5}, {8, 7},
                       {6, 7}, {7, 6}, {6, 5}, {8, 9}, {8, 10}, {6, 8}};
const Stones FourGame{{7, 7}, {6, 8}, {8, 6}, {7, 9}, {5, 7}, {6, 7}, {6, 6}, {5, 6}, {8, 8}, {9, 9},
                      {7, 5}, {8, 4}, {8, 9}, {8, 7}, {4, 5}, {4, 4}, {6, 4}, {9, 7}, {6, 5}, {5, 5},
                      {5, 3}, {4, 2}, {6, 3}, {6, 2}, {4, 8}, {3, 9}, {7, 3}, {4, 3}};

SearchBoard boardOf(const Stones &stones, std::size_t count)
{
    SearchBoard board(15, RuleKind::Freestyle);
    for (std::size_t i = 0; i < count && i < stones.size(); ++i)
        board.place(SearchBoard::cellAt(stones[i].first, stones[i].second), static_cast<int>(i % 2));
    return board;
}

// The main search to a fixed number of nodes, without the root's threat searches, on the long
// game after the given number of stones.
void BM_SearchNodesPerSecond(benchmark::State &state)
{
    const auto stones = static_cast<std::size_t>(state.range(0));
    SearchBoard board = boardOf(LongGame, stones);
    search::SearchSettings settings = search::searchSettings(search::Level::Master, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = 300000;
    settings.rootVcfBudget = settings.rootVctBudget = settings.guardBudget = settings.guardVctBudget = 0;
    search::Searcher searcher(std::size_t{16} << 20);
    searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr);
    std::uint64_t nodes = 0;
    int depth = 0;
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        const search::SearchOutcome outcome = searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr);
        nodes += outcome.nodes;
        depth = outcome.depth;
        benchmark::DoNotOptimize(outcome.move);
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["depth"] = depth;
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocationCount() - allocationsBefore),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchNodesPerSecond)->Arg(10)->Arg(20)->Arg(28)->ArgName("stones")->Unit(benchmark::kMillisecond);

// Positions of those games where the side to move has a forced win.
struct ForcedWin {
    const char *name;
    const Stones *game;
    std::size_t stones;
    bool threes; // needs threes (VCT), not fours alone (VCF)
};

const ForcedWin ForcedWins[] = {
    {"vcf_quick_14", &QuickGame, 14, false},
    {"vcf_short_24", &ShortGame, 24, false},
    {"vcf_long_34", &LongGame, 34, false},
    {"vcf_long_36", &LongGame, 36, false},
    {"vcf_four_28", &FourGame, 28, false},
    {"vct_quick_8", &QuickGame, 8, true},
    {"vct_short_8", &ShortGame, 8, true},
    {"vct_short_16", &ShortGame, 16, true},
    {"vct_long_8", &LongGame, 8, true},
    {"vct_long_22", &LongGame, 22, true},
    {"vct_long_28", &LongGame, 28, true},
};

void BM_ForcedWin(benchmark::State &state, const ForcedWin &win)
{
    SearchBoard board = boardOf(*win.game, win.stones);
    const int attacker = static_cast<int>(win.stones % 2);
    search::SearchControl control;
    search::ThreatSearch threats(board, control);
    bool found = false;
    int nodes = 0;
    for (auto _ : state) {
        // Every proof starts without the results remembered from the one before.
        state.PauseTiming();
        threats.clearCache();
        state.ResumeTiming();
        control.start(0, 0, nullptr);
        int move = -1;
        found = win.threes ? threats.findVct(attacker, 10, 2000000, &move) : threats.findVcf(attacker, 30, 2000000, &move);
        nodes = threats.nodesUsed();
        benchmark::DoNotOptimize(move);
    }
    state.counters["found"] = found ? 1 : 0;
    state.counters["nodes"] = nodes;
}

[[maybe_unused]] const bool forcedWinsRegistered = [] {
    for (const ForcedWin &win : ForcedWins)
        benchmark::RegisterBenchmark((std::string("BM_ForcedWin/") + win.name).c_str(), BM_ForcedWin, win)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace gobang::bench
