// The searching computer player: nodes per second of the main search on midgame positions, and
// the time to prove the wins of a table of forced-win positions by threat-space search, and the
// depth it reaches in the games it lost.

#include "AllocationCounter.h"

#include "ai/player/LevelSettings.h"
#include "ai/search/Searcher.h"
#include "ai/search/ThreatSearch.h"
#include "engine/ReferencePositions.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace gobang::bench {
namespace {

using search::SearchBoard;

using engine::boardAfter;
using engine::ForcedWinPosition;

const engine::ReferenceGame &longGame()
{
    return engine::referenceGames()[0];
}

// The main search to a fixed number of nodes, without the root's threat searches, on the long
// game after the given number of stones.
void BM_SearchNodesPerSecond(benchmark::State &state)
{
    const auto stones = static_cast<std::size_t>(state.range(0));
    SearchBoard board = boardAfter(longGame(), stones);
    search::SearchSettings settings = search::searchSettings(search::Level::Master, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = 300000;
    settings.rootVcfBudget = settings.rootVctBudget = settings.guardBudget = settings.guardVctBudget = 0;
    search::Searcher searcher(std::size_t{16} << 20);
    searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr);
    std::uint64_t nodes = 0;
    int depth = 0;
    AllocationReport report(state);
    for (auto _ : state) {
        const search::SearchOutcome outcome
            = searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr);
        nodes += outcome.nodes;
        depth = outcome.depth;
        benchmark::DoNotOptimize(outcome.move);
    }
    report.stop();
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["depth"] = depth;
}
BENCHMARK(BM_SearchNodesPerSecond)->Arg(10)->Arg(20)->Arg(28)->ArgName("stones")->Unit(benchmark::kMillisecond);

// The search at the strongest level, to a fixed number of nodes, on positions of the games lost to
// a stronger engine: how deep it gets in their crowded middle games, and whether it sees the win
// that the other side found (a proved score).
void BM_LostGamePosition(benchmark::State &state, const engine::ReferenceGame &game, std::size_t stones)
{
    SearchBoard board = boardAfter(game, stones);
    search::SearchSettings settings = search::searchSettings(search::StrongestLevel, 0);
    settings.milliseconds = 0;
    settings.nodeLimit = 1000000;
    search::Searcher searcher(std::size_t{64} << 20);
    search::SearchOutcome outcome;
    for (auto _ : state) {
        outcome = searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr);
        benchmark::DoNotOptimize(outcome.move);
    }
    state.counters["depth"] = outcome.depth;
    state.counters["score"] = outcome.score;
    state.counters["proved"] = search::isProvedResult(outcome.score) ? 1 : 0;
}

[[maybe_unused]] const bool lostGamesRegistered = [] {
    // The side to move has a win in each: by threes and fours in 15 to 21 plies.
    const std::pair<std::string_view, std::size_t> positions[]
        = {{"lost_1", 11}, {"lost_1", 13}, {"lost_52", 60}, {"lost_52", 62}, {"lost_52", 64}};
    for (const auto &[name, stones] : positions)
        for (const engine::ReferenceGame &game : engine::lostGames())
            if (game.name == name)
                benchmark::RegisterBenchmark(
                    ("BM_LostGamePosition/" + std::string(name) + "_" + std::to_string(stones)).c_str(),
                    BM_LostGamePosition, std::cref(game), stones)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
    return true;
}();

void BM_ForcedWin(benchmark::State &state, const ForcedWinPosition &win)
{
    SearchBoard board = boardAfter(*win.game, win.stones);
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
        found = win.threes ? threats.findVct(attacker, 10, 2000000, &move)
                           : threats.findVcf(attacker, 30, 2000000, &move);
        nodes = threats.nodesUsed();
        benchmark::DoNotOptimize(move);
    }
    state.counters["found"] = found ? 1 : 0;
    state.counters["nodes"] = nodes;
}

[[maybe_unused]] const bool forcedWinsRegistered = [] {
    for (const ForcedWinPosition &win : engine::forcedWinPositions())
        benchmark::RegisterBenchmark((std::string("BM_ForcedWin/") + std::string(win.name)).c_str(), BM_ForcedWin, win)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace gobang::bench
