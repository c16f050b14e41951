#include "engine/ReferencePositions.h"

#include <array>

namespace gobang::engine {

namespace {

// Built on first use, so that other files' start-up code (the benchmarks register themselves
// from these lists) never reads them before they exist.
const std::array<ReferenceGame, 4> &games()
{
    // clang-format off
    static const std::array<ReferenceGame, 4> Games{{
        {"long", {{7, 7}, {6, 8}, {7, 6}, {7, 8}, {8, 8}, {9, 9}, {8, 7}, {8, 9}, {6, 7}, {5, 7},
                  {7, 9}, {9, 7}, {5, 8}, {8, 5}, {6, 6}, {9, 8}, {9, 6}, {8, 6}, {6, 4}, {6, 5},
                  {7, 5}, {7, 4}, {4, 7}, {7, 10}, {6, 11}, {9, 10}, {9, 11}, {4, 9}, {3, 6}, {11, 6},
                  {10, 7}, {10, 11}, {11, 12}, {2, 5}, {4, 6}, {5, 6}, {5, 5}, {4, 4}, {7, 3}, {8, 2}}},
        {"short", {{7, 7}, {7, 8}, {6, 6}, {5, 5}, {6, 8}, {6, 9}, {8, 6}, {5, 9}, {4, 6}, {7, 9},
                   {5, 6}, {7, 6}, {4, 9}, {8, 7}, {5, 10}, {10, 4}, {3, 8}, {2, 7}, {4, 7}, {8, 9},
                   {9, 9}, {10, 5}, {9, 6}, {6, 5}, {4, 8}, {4, 5}}},
        {"quick", {{7, 7}, {8, 8}, {6, 6}, {8, 6}, {7, 5}, {8, 4}, {8, 5}, {8, 7}, {6, 7}, {7, 6}, {6, 5}, {8, 9},
                   {8, 10}, {6, 8}}},
        {"four", {{7, 7}, {6, 8}, {8, 6}, {7, 9}, {5, 7}, {6, 7}, {6, 6}, {5, 6}, {8, 8}, {9, 9},
                  {7, 5}, {8, 4}, {8, 9}, {8, 7}, {4, 5}, {4, 4}, {6, 4}, {9, 7}, {6, 5}, {5, 5},
                  {5, 3}, {4, 2}, {6, 3}, {6, 2}, {4, 8}, {3, 9}, {7, 3}, {4, 3}}},
    }};
    // clang-format on
    return Games;
}

const ReferenceGame &game(std::string_view name)
{
    for (const ReferenceGame &g : games())
        if (g.name == name)
            return g;
    return games()[0];
}

} // namespace

std::span<const ReferenceGame> referenceGames()
{
    return games();
}

std::span<const ForcedWinPosition> forcedWinPositions()
{
    static const std::array<ForcedWinPosition, 11> ForcedWins{{
        {"vcf_quick_14", &game("quick"), 14, false},
        {"vcf_short_24", &game("short"), 24, false},
        {"vcf_long_34", &game("long"), 34, false},
        {"vcf_long_36", &game("long"), 36, false},
        {"vcf_four_28", &game("four"), 28, false},
        {"vct_quick_8", &game("quick"), 8, true},
        {"vct_short_8", &game("short"), 8, true},
        {"vct_short_16", &game("short"), 16, true},
        {"vct_long_8", &game("long"), 8, true},
        {"vct_long_22", &game("long"), 22, true},
        {"vct_long_28", &game("long"), 28, true},
    }};
    return ForcedWins;
}

search::SearchBoard boardAfter(const ReferenceGame &game, std::size_t count)
{
    search::SearchBoard board(15, RuleKind::Freestyle);
    for (std::size_t i = 0; i < count && i < game.stones.size(); ++i)
        board.place(search::SearchBoard::cellAt(game.stones[i].first, game.stones[i].second), static_cast<int>(i % 2));
    return board;
}

} // namespace gobang::engine
