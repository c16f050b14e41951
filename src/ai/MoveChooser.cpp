#include "ai/MoveChooser.h"

namespace gobang {

namespace {

// The computer opens on a random point of columns and rows 4..12, the middle nine lines.
constexpr int OpeningFirstLine = 4;
constexpr std::uint32_t OpeningLines = 9;
// At this score of its own the computer attacks even where the opponent scores as much.
constexpr std::int32_t AttackScore = 400;

} // namespace

Point randomOpening(Random &random)
{
    const int row = static_cast<int>(random.nextInt(OpeningLines));
    const int column = static_cast<int>(random.nextInt(OpeningLines));
    return {column + OpeningFirstLine, row + OpeningFirstLine};
}

std::optional<Point> chooseMove(const Evaluation &evaluation, int side, int moveCount, Random &random)
{
    if (moveCount == 0 && side != 0)
        return randomOpening(random);
    const int opponent = 1 - side;
    const bool defend = evaluation.bestScores[opponent] >= evaluation.bestScores[side] && evaluation.bestScores[side] < AttackScore;
    const int target = defend ? opponent : side;
    const std::int32_t best = evaluation.bestScores[target];
    std::uint32_t remaining = random.nextInt(static_cast<std::uint32_t>(evaluation.bestCounts[target]));
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            for (int d = 0; d < 4; ++d) {
                if (evaluation.score(target, d, x, y) < best)
                    continue;
                if (remaining == 0)
                    return Point{x, y};
                --remaining;
            }
    return std::nullopt;
}

} // namespace gobang
