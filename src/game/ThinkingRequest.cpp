#include "game/ThinkingRequest.h"

#include "core/Sides.h"

namespace gobang {

search::MoveRequest ThinkingRequest::moveRequest(const std::atomic<bool> *stop) const
{
    search::MoveRequest move;
    move.boardSize = boardSize;
    move.rule = rule;
    move.level = level;
    move.seed = static_cast<std::uint64_t>(id);
    move.milliseconds = milliseconds;
    move.toMove = stoneOfSide(side);
    move.stop = stop;
    for (const NumberedStone &stone : stones)
        move.moves.push_back({stone.point, stone.stone});
    return move;
}

search::OpeningThinking OpeningThinkingRequest::thinking(const std::atomic<bool> *stop) const
{
    search::OpeningThinking thinking;
    thinking.level = level;
    thinking.milliseconds = milliseconds;
    thinking.seed = seed;
    thinking.stop = stop;
    return thinking;
}

} // namespace gobang
