#include "ai/player/OpeningPlayer.h"

#include "ai/search/BitMixing.h"
#include "ai/search/SearchParameters.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace gobang::search {

using opening::Decision;
using opening::OpeningSequence;
using opening::OpeningStep;
using opening::StepKind;

namespace {

// Runs of stones drawn at random and weighed for a placing step.
constexpr int RunDraws = 16;
// Fifth moves weighed when the computer offers fifth moves or chooses how to lay the fifth.
constexpr int FifthMoveCandidates = 24;
// Where a stone that may go anywhere is looked for: this near to a stone on the board and
// within the central 9 x 9 square, or, on an empty board, this near to the centre.
constexpr int NearStoneReach = 2;
constexpr int CentralReach = 4;
constexpr int NearCentreReach = 1;
// Continuations that weigh within this of the most even one are as good, up to this many.
constexpr int EvenSlack = 12;
constexpr std::size_t NearEvenChoices = 4;
// Under a node limit, the most even few are weighed again with this many times the nodes (under
// a time limit, with the time left).
constexpr std::uint64_t FinalistNodeScale = 4;
// Swap2's second player takes a colour at once when the search weighs it better by this much;
// a closer position is beyond what the search can tell, and gets two more stones laid even.
constexpr int ClearEdge = 60;
// The least time a weighing is given when the answer's time is short or spent.
constexpr double ShortestWeighing = 1;

int distance(Point a, Point b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// The points where the step due may put its stone, and where it is worth looking.
std::vector<Point> placesFor(const OpeningSequence &opening)
{
    const std::vector<NumberedStone> &stones = opening.stones();
    const bool anywhere = opening.step().reach == opening::AnyReach;
    std::vector<Point> places;
    for (int y = 0; y < opening.boardSize(); ++y)
        for (int x = 0; x < opening.boardSize(); ++x) {
            const Point point{x, y};
            if (opening.refusalFor(point))
                continue;
            const int fromCentre = distance(point, opening.centre());
            const bool worthLooking = !anywhere
                || (stones.empty() ? fromCentre <= NearCentreReach
                                   : fromCentre <= CentralReach
                            && std::any_of(stones.begin(), stones.end(), [&](const NumberedStone &stone) {
                                         return distance(point, stone.point) <= NearStoneReach;
                                     }));
            if (worthLooking)
                places.push_back(point);
        }
    return places;
}

Decision takeColour(Stone colour)
{
    return colour == Stone::Black ? Decision::TakeBlack : Decision::TakeWhite;
}

} // namespace

void takeOpeningAnswer(OpeningSequence &opening, const OpeningAnswer &answer)
{
    if (answer.decision)
        opening.decide(*answer.decision);
    for (const Point point : answer.points)
        opening.placePoint(point);
}

std::uint64_t OpeningPlayer::draw(std::uint64_t count)
{
    return mixBits(m_thinking.seed * 0x100000001B3ull + m_draws++) % count;
}

void OpeningPlayer::planWeighings(int positions)
{
    m_millisecondsPerPosition = m_thinking.milliseconds > 0 ? millisecondsLeft() / std::max(positions, 1) : 0;
}

double OpeningPlayer::millisecondsLeft() const
{
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - m_started;
    return m_thinking.milliseconds - spent.count();
}

bool OpeningPlayer::outOfTime() const
{
    if (m_thinking.stop != nullptr && m_thinking.stop->load())
        return true;
    return m_thinking.milliseconds > 0 && millisecondsLeft() <= 0;
}

OpeningPlayer::Weight OpeningPlayer::weigh(const OpeningSequence &opening, std::optional<Point> fifth)
{
    MoveRequest request;
    request.boardSize = opening.boardSize();
    request.rule = opening.gameRule();
    for (const NumberedStone &stone : opening.stones())
        request.moves.push_back({stone.point, stone.stone});
    request.toMove = opening.colourToMove();
    if (fifth) {
        request.moves.push_back({*fifth, Stone::Black});
        request.toMove = Stone::White;
    }
    // The classic level does not search and so cannot weigh.
    request.level = m_thinking.level == Level::Classic ? Level::Easy : m_thinking.level;
    request.seed = m_thinking.seed;
    request.stop = m_thinking.stop;
    if (m_thinking.milliseconds > 0)
        request.milliseconds
            = std::clamp(m_millisecondsPerPosition, ShortestWeighing, std::max(millisecondsLeft(), ShortestWeighing));
    request.nodeLimit = m_thinking.nodesPerPosition * m_nodeScale;
    // Each iteration's score leans towards the side that moves last in it; the mean of the last
    // two iterations leans to neither.
    Weight weight;
    const MoveReply reply = m_player.chooseMove(
        request, [&](const SearchProgress &progress) { weight.byIteration.push_back(progress.score); });
    const std::size_t iterations = weight.byIteration.size();
    weight.score = iterations < 2 || isProvedResult(reply.score)
        ? reply.score
        : (weight.byIteration[iterations - 1] + weight.byIteration[iterations - 2]) / 2;
    return weight;
}

void OpeningPlayer::weighAtCommonDepth(std::vector<Continuation> &continuations)
{
    std::size_t common = 0;
    for (const Continuation &continuation : continuations)
        if (!isProvedResult(continuation.weight.score))
            common = common == 0 ? continuation.weight.byIteration.size()
                                 : std::min(common, continuation.weight.byIteration.size());
    if (common < 2)
        return;
    for (Continuation &continuation : continuations) {
        const std::vector<int> &scores = continuation.weight.byIteration;
        if (!isProvedResult(continuation.weight.score))
            continuation.weight.score = (scores[common - 1] + scores[common - 2]) / 2;
    }
}

std::vector<OpeningPlayer::Continuation> OpeningPlayer::weighRuns(const OpeningSequence &opening)
{
    const opening::Seat actor = opening.step().actor;
    std::vector<Continuation> runs;
    for (int attempt = 0; attempt < RunDraws; ++attempt) {
        Continuation run{{}, opening, {}};
        while (!run.after.finished() && run.after.step().kind == StepKind::PlaceStone
               && run.after.step().actor == actor) {
            const std::vector<Point> places = placesFor(run.after);
            if (places.empty())
                break;
            const Point point = places[draw(places.size())];
            run.after.placeStone(point);
            run.points.push_back(point);
        }
        const bool drawnBefore = std::any_of(runs.begin(), runs.end(), [&](const Continuation &other) {
            return other.after.position() == run.after.position();
        });
        if (!run.points.empty() && !drawnBefore)
            runs.push_back(std::move(run));
    }
    // Those not weighed when the time is up are left out; one is always weighed.
    std::size_t weighed = 0;
    for (; weighed < runs.size() && (weighed == 0 || !outOfTime()); ++weighed)
        runs[weighed].weight = weigh(runs[weighed].after);
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(weighed), runs.end());
    weighAtCommonDepth(runs);
    return runs;
}

std::vector<OpeningPlayer::Continuation> OpeningPlayer::weighFifthMoves(const OpeningSequence &opening,
                                                                        const std::vector<Point> &points)
{
    std::vector<Continuation> fifths;
    for (const Point point : points) {
        if (!fifths.empty() && outOfTime())
            break;
        fifths.push_back({{point}, opening, weigh(opening, point), true});
    }
    weighAtCommonDepth(fifths);
    return fifths;
}

OpeningPlayer::Weight OpeningPlayer::weigh(const Continuation &continuation)
{
    return continuation.fifthMove ? weigh(continuation.after, continuation.points.front()) : weigh(continuation.after);
}

OpeningPlayer::Continuation OpeningPlayer::nearEven(std::vector<Continuation> continuations)
{
    const auto byEvenness = [](const Continuation &a, const Continuation &b) {
        return std::abs(a.weight.score) < std::abs(b.weight.score);
    };
    std::stable_sort(continuations.begin(), continuations.end(), byEvenness);
    // A first weighing that came out even is the likeliest to be off: the most even few are
    // weighed again, deeper, and their second weight counts.
    const std::size_t finalists = std::min(continuations.size(), NearEvenChoices);
    continuations.erase(continuations.begin() + static_cast<std::ptrdiff_t>(finalists), continuations.end());
    planWeighings(static_cast<int>(finalists));
    m_nodeScale = FinalistNodeScale;
    for (Continuation &continuation : continuations)
        if (!outOfTime())
            continuation.weight = weigh(continuation);
    m_nodeScale = 1;
    weighAtCommonDepth(continuations);
    std::stable_sort(continuations.begin(), continuations.end(), byEvenness);
    std::size_t choices = 1;
    while (choices < continuations.size()
           && std::abs(continuations[choices].weight.score) <= std::abs(continuations[0].weight.score) + EvenSlack)
        ++choices;
    return continuations[draw(choices)];
}

OpeningAnswer OpeningPlayer::answer(const OpeningSequence &opening, const OpeningThinking &thinking)
{
    m_thinking = thinking;
    m_started = std::chrono::steady_clock::now();
    m_draws = 0;
    switch (opening.step().kind) {
    case StepKind::PlaceStone:
        return placeNearEven(opening);
    case StepKind::ChooseColour:
        return chooseColour(opening);
    case StepKind::ChooseColourOrPlaceTwo:
        return chooseColourOrPlaceTwo(opening);
    case StepKind::DecideSwap:
        return decideSwap(opening);
    case StepKind::ChooseFifthMoveWay:
        return chooseFifthMoveWay(opening);
    case StepKind::OfferFifthMove:
        return offerFifthMoves(opening);
    case StepKind::PickOfferedMove:
        return pickOfferedMove(opening);
    case StepKind::Finished:
        break;
    }
    return {};
}

// Every stone the computer lays in an opening is followed by a choice of colour or a swap of
// the other player's, so it lays them as even as it can.
OpeningAnswer OpeningPlayer::placeNearEven(const OpeningSequence &opening)
{
    planWeighings(RunDraws + static_cast<int>(NearEvenChoices));
    std::vector<Continuation> runs = weighRuns(opening);
    if (runs.empty())
        return {};
    return {std::nullopt, nearEven(std::move(runs)).points};
}

OpeningAnswer OpeningPlayer::chooseColour(const OpeningSequence &opening)
{
    planWeighings(1);
    const Stone toMove = opening.colourToMove();
    return {takeColour(weigh(opening).score >= 0 ? toMove : opponentOf(toMove)), {}};
}

OpeningAnswer OpeningPlayer::chooseColourOrPlaceTwo(const OpeningSequence &opening)
{
    planWeighings(1 + RunDraws + static_cast<int>(NearEvenChoices));
    const Stone toMove = opening.colourToMove();
    const int score = weigh(opening).score;
    const Decision better = takeColour(score >= 0 ? toMove : opponentOf(toMove));
    if (std::abs(score) >= ClearEdge)
        return {better, {}};
    OpeningSequence twoMore = opening;
    twoMore.decide(Decision::PlaceTwoMore);
    std::vector<Continuation> runs = weighRuns(twoMore);
    if (runs.empty())
        return {better, {}};
    return {Decision::PlaceTwoMore, nearEven(std::move(runs)).points};
}

OpeningAnswer OpeningPlayer::decideSwap(const OpeningSequence &opening)
{
    // The player who decides holds the colour to move.
    planWeighings(1);
    return {weigh(opening).score >= 0 ? Decision::KeepColours : Decision::Swap, {}};
}

std::vector<OpeningPlayer::Continuation> OpeningPlayer::weighFifthMoveCandidates(const OpeningSequence &offering,
                                                                                 int otherWeighings)
{
    std::vector<Point> places = placesFor(offering);
    while (places.size() > static_cast<std::size_t>(FifthMoveCandidates))
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(draw(places.size())));
    planWeighings(otherWeighings + static_cast<int>(places.size() + NearEvenChoices));
    return weighFifthMoves(offering, places);
}

OpeningPlayer::Offers OpeningPlayer::bestOffers(OpeningSequence offering, std::vector<Continuation> fifths)
{
    std::stable_sort(fifths.begin(), fifths.end(),
                     [](const Continuation &a, const Continuation &b) { return a.weight.score < b.weight.score; });
    Offers offers;
    for (const Continuation &fifth : fifths) {
        if (offering.finished() || offering.step().kind != StepKind::OfferFifthMove)
            break;
        if (offering.refusalFor(fifth.points.front()))
            continue;
        offering.offerFifthMove(fifth.points.front());
        offers.points.push_back(fifth.points.front());
        offers.bestForWhite = fifth.weight.score;
    }
    offers.complete = offering.finished() || offering.step().kind != StepKind::OfferFifthMove;
    return offers;
}

// Black offers ten fifth moves when it has ten that the search weighs good for black, since
// white can only pick the least bad of them; otherwise black takes white if black weighs worse,
// or lays one fifth move near even before white's last chance to swap.
OpeningAnswer OpeningPlayer::chooseFifthMoveWay(const OpeningSequence &opening)
{
    OpeningSequence offering = opening;
    offering.decide(Decision::OfferFifthMoves);
    std::vector<Continuation> fifths = weighFifthMoveCandidates(offering, 1);
    const Offers offers = bestOffers(offering, fifths);
    if (offers.complete && offers.bestForWhite < 0)
        return {Decision::OfferFifthMoves, offers.points};
    if (weigh(opening).score < 0)
        return {Decision::Swap, {}};
    OpeningSequence keeping = opening;
    keeping.decide(Decision::KeepColours);
    std::vector<Continuation> near;
    for (Continuation &fifth : fifths)
        if (!keeping.refusalFor(fifth.points.front()))
            near.push_back(std::move(fifth));
    if (near.empty())
        return {Decision::KeepColours, placeNearEven(keeping).points};
    // White moves after each of them: its score is the evenness that counts.
    return {Decision::KeepColours, nearEven(std::move(near)).points};
}

OpeningAnswer OpeningPlayer::offerFifthMoves(const OpeningSequence &opening)
{
    return {std::nullopt, bestOffers(opening, weighFifthMoveCandidates(opening, 0)).points};
}

OpeningAnswer OpeningPlayer::pickOfferedMove(const OpeningSequence &opening)
{
    planWeighings(static_cast<int>(opening.offers().size()));
    const std::vector<Continuation> fifths = weighFifthMoves(opening, opening.offers());
    const auto best = std::max_element(fifths.begin(), fifths.end(), [](const Continuation &a, const Continuation &b) {
        return a.weight.score < b.weight.score;
    });
    if (best == fifths.end())
        return {};
    return {std::nullopt, best->points};
}

} // namespace gobang::search
