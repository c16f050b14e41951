#include "ai/player/OpeningPlayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace gobang::search {
namespace {

using opening::Decision;
using opening::OpeningRule;
using opening::OpeningSequence;
using opening::StepKind;

OpeningThinking thinkingFor(std::uint64_t seed)
{
    OpeningThinking thinking;
    thinking.level = Level::Medium;
    thinking.nodesPerPosition = 600;
    thinking.seed = seed;
    return thinking;
}

std::string pointsText(const std::vector<Point> &points)
{
    std::string text;
    for (const Point point : points)
        text += std::to_string(point.x) + "," + std::to_string(point.y) + " ";
    return text;
}

std::string stonesText(const OpeningSequence &opening)
{
    std::vector<Point> points;
    for (const NumberedStone &stone : opening.stones())
        points.push_back(stone.point);
    return pointsText(points);
}

// The computer takes every step from where the script leaves the opening until its end; each
// answer must fit its step, which the opening checks as it takes it.
void playToTheEnd(OpeningSequence &opening, OpeningPlayer &player, std::uint64_t seed)
{
    for (int step = 0; step < 20 && !opening.finished(); ++step) {
        const OpeningAnswer answer = player.answer(opening, thinkingFor(seed + static_cast<std::uint64_t>(step)));
        ASSERT_TRUE(answer.decision || !answer.points.empty()) << "step kind " << static_cast<int>(opening.step().kind);
        ASSERT_NO_THROW(takeOpeningAnswer(opening, answer)) << stonesText(opening) << "+ " << pointsText(answer.points);
    }
    EXPECT_TRUE(opening.finished()) << stonesText(opening);
}

void threeStones(OpeningSequence &opening)
{
    opening.placeStone({7, 7});
    opening.placeStone({8, 8});
    opening.placeStone({6, 8});
}

void fourTaraguchiStones(OpeningSequence &opening)
{
    opening.placeStone({7, 7});
    opening.decide(Decision::KeepColours);
    opening.placeStone({8, 7});
    opening.decide(Decision::KeepColours);
    opening.placeStone({9, 9});
    opening.decide(Decision::KeepColours);
    opening.placeStone({5, 6});
}

TEST(OpeningPlayer, AnswersEveryStepOfEveryOpeningLegally)
{
    struct Case {
        const char *name;
        OpeningRule rule;
        // What the other player does first, so that the computer meets every kind of step.
        void (*script)(OpeningSequence &);
        // The stones when the opening ends: swap2's second player may take a colour after three
        // or ask for two more, as its search weighs the stones.
        std::size_t fewestStones;
        std::size_t mostStones;
    };
    const Case cases[] = {
        {"swap from the start", OpeningRule::Swap, [](OpeningSequence &) {}, 3, 3},
        {"swap2 from the start", OpeningRule::Swap2, [](OpeningSequence &) {}, 3, 5},
        {"swap2, two more stones asked of the computer", OpeningRule::Swap2,
         [](OpeningSequence &opening) {
             threeStones(opening);
             opening.decide(Decision::PlaceTwoMore);
         },
         5, 5},
        {"swap2, the colour asked of the computer after five", OpeningRule::Swap2,
         [](OpeningSequence &opening) {
             threeStones(opening);
             opening.decide(Decision::PlaceTwoMore);
             opening.placeStone({9, 9});
             opening.placeStone({5, 7});
         },
         5, 5},
        {"taraguchi from the start", OpeningRule::Taraguchi10, [](OpeningSequence &) {}, 5, 5},
        {"taraguchi, the fifth move asked of the computer after a swap", OpeningRule::Taraguchi10,
         [](OpeningSequence &opening) {
             fourTaraguchiStones(opening);
             opening.decide(Decision::Swap);
         },
         5, 5},
        {"taraguchi, the offers asked of the computer", OpeningRule::Taraguchi10,
         [](OpeningSequence &opening) {
             fourTaraguchiStones(opening);
             opening.decide(Decision::OfferFifthMoves);
             opening.offerFifthMove({10, 10});
         },
         5, 5},
        {"taraguchi, the pick asked of the computer", OpeningRule::Taraguchi10,
         [](OpeningSequence &opening) {
             fourTaraguchiStones(opening);
             opening.decide(Decision::OfferFifthMoves);
             for (int x = 0; x < OpeningSequence::TaraguchiOffers; ++x)
                 opening.offerFifthMove({x + 2, 12});
         },
         5, 5},
    };
    ComputerPlayer computer(std::size_t{1} << 20);
    OpeningPlayer player(computer);
    for (const Case &c : cases)
        for (const std::uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            OpeningSequence opening(c.rule, 15, RuleKind::Renju);
            c.script(opening);
            playToTheEnd(opening, player, seed);
            EXPECT_GE(opening.stones().size(), c.fewestStones);
            EXPECT_LE(opening.stones().size(), c.mostStones);
        }
}

TEST(OpeningPlayer, LaysOtherStonesWithOtherSeeds)
{
    ComputerPlayer computer(std::size_t{1} << 20);
    OpeningPlayer player(computer);
    OpeningSequence empty(OpeningRule::Swap2, 15, RuleKind::ExactFive);
    OpeningSequence twoMore = empty;
    threeStones(twoMore);
    twoMore.decide(Decision::PlaceTwoMore);
    for (const OpeningSequence &opening : {empty, twoMore}) {
        std::set<std::string> laid;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const OpeningAnswer answer = player.answer(opening, thinkingFor(seed));
            EXPECT_FALSE(answer.decision);
            OpeningSequence after = opening;
            ASSERT_NO_THROW(takeOpeningAnswer(after, answer));
            // The computer lays all its stones of the run at once, and the choice of colour follows.
            EXPECT_TRUE(after.step().kind == StepKind::ChooseColour
                        || after.step().kind == StepKind::ChooseColourOrPlaceTwo);
            laid.insert(pointsText(answer.points));
        }
        EXPECT_GE(laid.size(), 2u) << "after " << stonesText(opening) << ": always " << *laid.begin();
    }
}

} // namespace
} // namespace gobang::search
