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

// Games lost to a stronger engine, 15 x 15 freestyle at a second a move, kept for the middle
// games where the search fell shallow and the wins it missed or let the other side find.
const std::array<ReferenceGame, 3> &lost()
{
    // clang-format off
    static const std::array<ReferenceGame, 3> Games{{
        {"lost_1", {{5, 5}, {6, 7}, {7, 9}, {8, 6}, {8, 8}, {7, 6}, {6, 8}, {5, 8}, {4, 9}, {6, 6}, {9, 6}, {8, 4},
                    {9, 4}, {5, 7}, {9, 3}, {7, 5}, {4, 8}, {9, 7}, {9, 2}, {9, 5}, {9, 1}, {9, 0}, {6, 4}, {7, 7},
                    {8, 7}, {7, 4}, {7, 3}, {7, 8}}},
        {"lost_43", {{7, 7}, {8, 8}, {5, 9}, {8, 6}, {5, 8}, {7, 6}, {8, 7}, {9, 7}, {9, 6}, {5, 7}, {6, 9}, {7, 8},
                     {7, 9}, {4, 9}, {7, 10}, {8, 11}, {8, 9}, {9, 9}, {6, 11}, {9, 8}, {10, 8}, {5, 10}, {6, 10},
                     {6, 12}, {10, 10}, {8, 10}, {5, 13}, {3, 13}, {3, 11}, {4, 10}, {3, 9}, {4, 11}, {4, 12},
                     {2, 10}, {3, 8}, {3, 7}, {8, 12}, {7, 11}, {4, 7}, {3, 6}, {9, 11}, {11, 9}, {7, 13}, {6, 14},
                     {8, 13}, {6, 13}, {1, 10}, {5, 6}, {10, 9}, {10, 7}, {4, 6}, {4, 4}, {11, 10}, {10, 11},
                     {2, 9}, {0, 11}, {5, 4}, {3, 3}, {3, 5}, {11, 5}, {3, 12}, {3, 10}, {1, 12}, {5, 12}, {7, 14},
                     {11, 6}, {0, 12}, {2, 12}, {6, 8}, {6, 7}, {4, 8}, {2, 8}, {11, 7}, {12, 5}, {13, 4}, {10, 5},
                     {9, 5}, {10, 6}, {12, 4}, {9, 4}, {12, 7}, {10, 3}, {10, 4}, {8, 5}}},
        {"lost_52", {{6, 8}, {7, 8}, {9, 9}, {6, 7}, {8, 6}, {7, 7}, {5, 7}, {7, 9}, {7, 10}, {5, 6}, {4, 5},
                     {9, 6}, {7, 5}, {9, 7}, {8, 7}, {9, 4}, {9, 8}, {10, 6}, {11, 5}, {9, 5}, {9, 3}, {8, 4},
                     {11, 7}, {10, 4}, {11, 4}, {8, 9}, {9, 10}, {11, 8}, {8, 5}, {6, 4}, {7, 4}, {7, 3}, {6, 2},
                     {5, 5}, {4, 6}, {4, 4}, {6, 6}, {6, 10}, {8, 8}, {10, 5}, {10, 3}, {11, 6}, {12, 7}, {10, 8},
                     {10, 7}, {8, 3}, {7, 2}, {8, 2}, {9, 1}, {8, 1}, {8, 0}, {13, 6}, {12, 6}, {10, 9}, {4, 8},
                     {3, 9}, {10, 10}, {9, 11}, {11, 11}, {12, 12}, {11, 10}, {8, 10}, {12, 10}, {13, 10}, {4, 9},
                     {4, 7}, {10, 12}, {13, 9}, {9, 13}, {8, 14}, {11, 13}, {11, 9}, {10, 13}, {12, 9}, {14, 9},
                     {13, 7}, {13, 8}, {8, 13}, {10, 11}, {10, 14}, {11, 12}, {11, 14}, {12, 13}, {13, 13},
                     {13, 14}}},
    }};
    // clang-format on
    return Games;
}

const ReferenceGame &game(std::string_view name)
{
    for (const std::span<const ReferenceGame> list :
         {std::span<const ReferenceGame>(games()), std::span<const ReferenceGame>(lost())})
        for (const ReferenceGame &g : list)
            if (g.name == name)
                return g;
    return games()[0];
}

} // namespace

std::span<const ReferenceGame> referenceGames()
{
    return games();
}

std::span<const ReferenceGame> lostGames()
{
    return lost();
}

std::span<const ForcedWinPosition> forcedWinPositions()
{
    static const std::array<ForcedWinPosition, 12> ForcedWins{{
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
        {"vct_lost_52_64", &game("lost_52"), 64, true},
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
