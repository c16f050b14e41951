#include "ai/player/ClassicMove.h"

#include "ai/MoveChooser.h"
#include "rules/CoreBoardView.h"

#include <algorithm>

namespace gobang {

std::optional<Point> chooseClassicMove(const Board &board, const Evaluation &evaluation, int side, int moveCount,
                                       Random &random, RuleKind rule)
{
    const std::optional<Point> chosen = chooseMove(evaluation, side, moveCount, random);
    if (!chosen || !isForbiddenOnBoard(board, chosen->x, chosen->y, side, rule))
        return chosen;
    const std::vector<Point> forbidden = forbiddenPointsOnBoard(board, side, rule);
    std::optional<Point> best;
    std::int32_t bestScore = -1;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            if (board.at(x, y) != 0 || std::find(forbidden.begin(), forbidden.end(), Point{x, y}) != forbidden.end())
                continue;
            std::int32_t score = 0;
            for (int s = 0; s < 2; ++s)
                for (int d = 0; d < 4; ++d)
                    score = std::max(score, evaluation.score(s, d, x, y));
            if (score > bestScore) {
                bestScore = score;
                best = Point{x, y};
            }
        }
    return best;
}

} // namespace gobang
