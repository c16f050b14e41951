#include "ai/search/StaticScore.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace gobang::search {
namespace {

// The score taken apart into its terms and weighed with the search's own numbers is the score
// the search uses, stone after stone of random games, for either side to move. Counted among
// them: renju's forbidden points, which are worth nothing to black, and the mover's bonuses.
TEST(EvaluationTerms, WeighedWithTheSearchsNumbersGiveItsStaticScore)
{
    int forbiddenSeen = 0;
    int bonusesSeen = 0;
    for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::ExactFive, RuleKind::Renju}) {
        for (unsigned game = 0; game < 6; ++game) {
            SCOPED_TRACE(std::string(ruleName(rule)) + " game " + std::to_string(game));
            std::mt19937 random(game * 31 + static_cast<unsigned>(rule));
            SearchBoard board(15, rule);
            for (int tries = 0; tries < 200 && board.stoneCount() < 60; ++tries) {
                const int c
                    = SearchBoard::cellAt(3 + static_cast<int>(random() % 9), 3 + static_cast<int>(random() % 9));
                const int mover = board.stoneCount() % 2;
                if (!board.isEmpty(c) || board.isForbidden(mover, c))
                    continue;
                board.place(c, mover);
                for (int side = 0; side < 2; ++side) {
                    const EvaluationTerms terms = EvaluationTerms::of(board, side);
                    ASSERT_EQ(terms.score(Weights), staticScore(board, side))
                        << "after " << board.stoneCount() << " stones";
                    // Black's forbidden points: index 0 when black moves, 1 when white does.
                    forbiddenSeen += terms.threats[static_cast<std::size_t>(side)][Forbidden];
                    bonusesSeen += terms.mover.fourThree || terms.mover.doubleThree;
                }
            }
        }
    }
    EXPECT_GT(forbiddenSeen, 0);
    EXPECT_GT(bonusesSeen, 0);
}

// The mover's next stone is spoken for when the other side threatens to win with its next: by an
// open three, or by a point that makes a four and an open three at once. A four alone is
// answered when it comes.
TEST(MoverConditions, AreThreatenedByAnOpenThreeOrAFourThreeToPlay)
{
    struct Case {
        const char *whiteHas;
        std::vector<std::array<int, 2>> white;
        bool threatened;
    };
    const std::vector<Case> cases{
        {"a lone stone", {{10, 10}}, false},
        {"a three that black blocks: fours only", {{5, 7}, {6, 7}, {7, 7}}, false},
        {"that three and a two across its four point", {{5, 7}, {6, 7}, {7, 7}, {8, 5}, {8, 6}}, true},
        {"an open three", {{5, 10}, {6, 10}, {7, 10}}, true},
    };
    for (const Case &c : cases) {
        SearchBoard board(15, RuleKind::Freestyle);
        board.place(SearchBoard::cellAt(4, 7), 0);
        for (const auto &[x, y] : c.white)
            board.place(SearchBoard::cellAt(x, y), 1);
        EXPECT_EQ(MoverConditions::of(board, 0).threatened, c.threatened) << "white has " << c.whiteHas;
    }
}

} // namespace
} // namespace gobang::search
