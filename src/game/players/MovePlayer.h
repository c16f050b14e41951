#pragma once

#include "game/ThinkingRequest.h"

namespace gobang {

// One who answers the game's question "a move for the side to move in this position": the
// classic rule, the search on the platform's thread, or an outside engine. The answer comes back
// through Game::thinkingDone or Game::thinkingFailed with the request's id, at once or later on
// the game's thread.
class MovePlayer {
public:
    virtual ~MovePlayer() = default;

    // Starts thinking about request, ending any thinking of its own still under way.
    virtual void startThinking(const ThinkingRequest &request) = 0;
    // Ends the thinking under way at once; its answer, if it still comes, is ignored.
    virtual void stopThinking() = 0;
    // True for a player that answers within startThinking: its turn never waits for it.
    virtual bool answersAtOnce() const { return false; }
};

} // namespace gobang
