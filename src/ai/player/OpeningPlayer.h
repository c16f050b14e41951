#pragma once

#include "ai/player/ComputerPlayer.h"
#include "ai/player/Level.h"
#include "rules/opening/OpeningSequence.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace gobang::search {

// How the computer weighs the positions an opening step could lead to.
struct OpeningThinking {
    Level level = Level::Hard;               // the search that weighs each position (Classic weighs as Easy)
    double milliseconds = 0;                 // the most the whole answer may take; 0: the node limit alone
    std::uint64_t nodesPerPosition = 0;      // the most positions one weighing may search; 0: no limit
    std::uint64_t seed = 0;                  // varies the choice among answers that weigh alike
    const std::atomic<bool> *stop = nullptr; // set from any thread to end the answer early, unweighed
};

// The computer's answer to an opening step: its decision, if the step asks for one, and the
// points of the placing steps it takes next in a row without the other player: the three
// stones of swap, the two more of swap2, a fifth move, the ten offered fifth moves or the pick.
struct OpeningAnswer {
    std::optional<opening::Decision> decision;
    std::vector<Point> points;
};

// Takes the answer's steps on opening, in order. Throws OpeningError, as the steps do, when
// the answer does not fit; the steps before the one refused stay taken.
void takeOpeningAnswer(opening::OpeningSequence &opening, const OpeningAnswer &answer);

// The computer's part in an opening. Whatever it places it chooses near even, weighed by the
// search from the side of the colour to move, and at random among the most even few, so that
// its openings vary from seed to seed; whatever it decides it decides for the colour that the
// search weighs better. An answer keeps to thinking.milliseconds: what is not weighed by then
// is left out of the choice.
class OpeningPlayer {
public:
    explicit OpeningPlayer(ComputerPlayer &player) : m_player(player) {}

    // The answer to the step due; the step must not be Finished.
    OpeningAnswer answer(const opening::OpeningSequence &opening, const OpeningThinking &thinking);

private:
    // A way to go on: points to place and the opening they lead to, weighed from the side of
    // the colour that moves after them.
    // What the search made of a position: the score of each iteration, and the mean of the last
    // two (each leans to the side that moves last in it), or a proved result.
    struct Weight {
        int score = 0;
        std::vector<int> byIteration;
    };
    struct Continuation {
        std::vector<Point> points;
        opening::OpeningSequence after;
        Weight weight;
        bool fifthMove = false; // after holds the stones without the black fifth stone of points
    };

    // Shares the time left of the answer among this many weighings.
    void planWeighings(int positions);
    double millisecondsLeft() const;
    bool outOfTime() const;
    // Draws a few different runs of stones for the actor of the placing step due and weighs each.
    std::vector<Continuation> weighRuns(const opening::OpeningSequence &opening);
    // Weighs the position after a black fifth stone at each point, from white's side.
    std::vector<Continuation> weighFifthMoves(const opening::OpeningSequence &opening,
                                              const std::vector<Point> &points);
    // Weighs the fifth moves worth offering, a sample of them, planning otherWeighings besides.
    std::vector<Continuation> weighFifthMoveCandidates(const opening::OpeningSequence &offering, int otherWeighings);
    // The fifth moves the offer still wants, best for black first, no two alike, and the score of
    // the best of them for white; complete when they fill the offer.
    struct Offers {
        std::vector<Point> points;
        int bestForWhite = 0;
        bool complete = false;
    };
    static Offers bestOffers(opening::OpeningSequence offering, std::vector<Continuation> fifths);
    // The search's weight of the position for the colour to move, with a black stone at fifth if given.
    Weight weigh(const opening::OpeningSequence &opening, std::optional<Point> fifth = std::nullopt);
    // Deeper iterations weigh a position differently, and the table that earlier weighings
    // filled lets some go deeper than others: continuations are compared at the deepest pair of
    // iterations that all of them finished.
    static void weighAtCommonDepth(std::vector<Continuation> &continuations);
    // One of the continuations that weigh most nearly even, at random, after the most even few
    // are weighed once more with the time left.
    Continuation nearEven(std::vector<Continuation> continuations);
    Weight weigh(const Continuation &continuation);
    std::uint64_t draw(std::uint64_t count);

    OpeningAnswer placeNearEven(const opening::OpeningSequence &opening);
    OpeningAnswer chooseColour(const opening::OpeningSequence &opening);
    OpeningAnswer chooseColourOrPlaceTwo(const opening::OpeningSequence &opening);
    OpeningAnswer decideSwap(const opening::OpeningSequence &opening);
    OpeningAnswer chooseFifthMoveWay(const opening::OpeningSequence &opening);
    OpeningAnswer offerFifthMoves(const opening::OpeningSequence &opening);
    OpeningAnswer pickOfferedMove(const opening::OpeningSequence &opening);

    ComputerPlayer &m_player;
    OpeningThinking m_thinking;
    std::chrono::steady_clock::time_point m_started;
    double m_millisecondsPerPosition = 0;
    std::uint64_t m_nodeScale = 1;
    std::uint64_t m_draws = 0;
};

} // namespace gobang::search
