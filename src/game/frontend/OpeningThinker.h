#pragma once

#include "game/ThinkingRequest.h"

namespace gobang {

// Thinks about the computer's part in an opening on the platform's thread.
class OpeningThinker {
public:
    virtual ~OpeningThinker() = default;

    // Starts thinking about request, ending any thinking still under way; the answer comes back
    // through Game::openingAnswered on the thread of the game.
    virtual void startOpeningThinking(const OpeningThinkingRequest &request) = 0;
};

} // namespace gobang
