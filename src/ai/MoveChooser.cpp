#include "ai/MoveChooser.h"

#include <algorithm>

namespace gobang {

namespace {

// The computer opens on a random point of the middle nine lines.
constexpr std::uint32_t OpeningLines = 9;
// At this score of its own the computer attacks even where the opponent scores as much.
constexpr std::int32_t AttackScore = 400;

} // namespace

Point randomOpening(Random &random, int boardSize)
{
    const int firstLine = std::max(boardSize / 2 - 5, 0);
    const int row = static_cast<int>(random.nextInt(OpeningLines));
    const int column = static_cast<int>(random.nextInt(OpeningLines));
    return {std::min(column + firstLine, boardSize - 1), std::min(row + firstLine, boardSize - 1)};
}

std::optional<Point> chooseMove(const Evaluation &evaluation, int side, bool opensGame, Random &random)
{
    if (opensGame)
        return randomOpening(random, evaluation.size);
    const int opponent = 1 - side;
    const bool defend
        = evaluation.bestScores[opponent] >= evaluation.bestScores[side] && evaluation.bestScores[side] < AttackScore;
    const int target = defend ? opponent : side;
    const std::int32_t best = evaluation.bestScores[target];
    std::uint32_t remaining = random.nextInt(static_cast<std::uint32_t>(evaluation.bestCounts[target]));
    for (int y = 0; y < evaluation.size; ++y)
        for (int x = 0; x < evaluation.size; ++x)
            for (int d = 0; d < 4; ++d) {
                if (evaluation.score(target, d, {x, y}) < best)
                    continue;
                if (remaining == 0)
                    return Point{x, y};
                --remaining;
            }
    return std::nullopt;
}

} // namespace gobang
