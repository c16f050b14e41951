#pragma once

#include "game/players/MovePlayer.h"

class OutsideEngine;

// An engine outside the program in the computer's seat: it answers the game's move requests
// through the protocol, and its answers come back as the engine's found() and failed().
class EnginePlayer : public gobang::MovePlayer {
public:
    // The engine lives at least as long as the player.
    explicit EnginePlayer(OutsideEngine &engine) : m_engine(engine) {}

    void startThinking(const gobang::ThinkingRequest &request) override;
    void stopThinking() override;

private:
    OutsideEngine &m_engine;
};
