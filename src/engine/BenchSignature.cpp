#include "engine/BenchSignature.h"

#include "ai/player/LevelSettings.h"
#include "engine/ReferencePositions.h"

#include <chrono>

namespace gobang::engine {

namespace {

// Deep enough to reach the pruning and the leaves' threat searches, short enough to run in
// seconds; every position from this many stones on, in steps of the same size.
constexpr int SignatureDepth = 8;
constexpr std::size_t StoneStep = 6;
// A node limit no position reaches: it makes each search start from nothing remembered.
constexpr std::uint64_t UnreachedNodeLimit = std::uint64_t{1} << 40;

} // namespace

BenchSignature runBenchSignature()
{
    search::SearchSettings settings = search::searchSettings(search::StrongestLevel, 0);
    settings.milliseconds = 0;
    settings.maxDepth = SignatureDepth;
    settings.nodeLimit = UnreachedNodeLimit;
    search::Searcher searcher(std::size_t{16} << 20);
    BenchSignature result;
    const auto start = std::chrono::steady_clock::now();
    for (const ReferenceGame &game : referenceGames())
        for (std::size_t stones = StoneStep; stones < game.stones.size(); stones += StoneStep) {
            search::SearchBoard board = boardAfter(game, stones);
            result.nodes += searcher.search(board, static_cast<int>(stones % 2), settings, 1, nullptr).nodes;
            ++result.positions;
        }
    result.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace gobang::engine
