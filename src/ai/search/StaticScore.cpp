#include "ai/search/StaticScore.h"

namespace gobang::search {

MoverConditions MoverConditions::of(const SearchBoard &board, int side)
{
    const int other = 1 - side;
    // Against an open three, or a point where the other side makes a four and an open three at
    // once, the mover's next stone is spoken for: its lines count as they are.
    const bool threatened = board.threatCount(other, MakesFlexFour) + board.threatCount(other, MakesFourThree) > 0;
    const bool otherFours = board.threatCount(other, MakesFour) + board.threatCount(other, MakesFourThree) > 0;
    const bool fourThree = !otherFours && board.threatCount(side, MakesFourThree) > 0;
    const bool doubleThree = !otherFours && !threatened && board.threatCount(side, MakesThreeThree) > 0;
    return {threatened, fourThree, doubleThree};
}

int staticScore(const SearchBoard &board, int side)
{
    return combinedScore(board.totalValue(side), board.totalValue(1 - side), MoverConditions::of(board, side), Weights);
}

EvaluationTerms EvaluationTerms::of(const SearchBoard &board, int side)
{
    EvaluationTerms terms;
    terms.mover = MoverConditions::of(board, side);
    for (int who = 0; who < 2; ++who) {
        const int player = who == 0 ? side : 1 - side;
        auto &shapes = terms.shapes[static_cast<std::size_t>(who)];
        auto &threats = terms.threats[static_cast<std::size_t>(who)];
        for (int y = 0; y < board.size(); ++y)
            for (int x = 0; x < board.size(); ++x) {
                const int c = SearchBoard::cellAt(x, y);
                if (!board.isEmpty(c))
                    continue;
                ++threats[board.threat(player, c)];
                if (board.isForbidden(player, c))
                    continue;
                for (int d = 0; d < 4; ++d)
                    ++shapes[board.shape(player, c, d)];
            }
    }
    return terms;
}

} // namespace gobang::search
