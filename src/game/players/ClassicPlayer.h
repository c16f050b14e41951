#pragma once

#include "ai/Random.h"
#include "game/players/MovePlayer.h"

#include <functional>
#include <optional>

namespace gobang {

// The classic one-move rule as a player: it answers at once, drawing on the game's own random
// generator, so that a game at the classic level goes as it always went.
class ClassicPlayer : public MovePlayer {
public:
    using Answer = std::function<void(int id, std::optional<Point> point)>;

    ClassicPlayer(Random &random, Answer answer) : m_random(random), m_answer(std::move(answer)) {}

    void startThinking(const ThinkingRequest &request) override;
    void stopThinking() override {}
    bool answersAtOnce() const override { return true; }

private:
    Random &m_random;
    Answer m_answer;
};

} // namespace gobang
