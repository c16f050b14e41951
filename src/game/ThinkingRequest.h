#pragma once

#include "ai/player/ComputerPlayer.h"
#include "ai/player/Level.h"
#include "ai/player/OpeningPlayer.h"
#include "core/PlayOrder.h"
#include "core/Position.h"
#include "rules/RuleKind.h"
#include "rules/opening/OpeningSequence.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace gobang {

// What the computer is asked to think about: a move to play, a hint for the person to move, or
// its part in the opening rule's steps.
enum class ThinkingPurpose { Move, Hint, Opening };

// A position for the computer to think about on a thread of the platform's, answered later with
// the same id through Game::thinkingDone. The stones and the side are in the board's colours:
// side 0 plays black.
struct ThinkingRequest {
    int id = 0;
    ThinkingPurpose purpose = ThinkingPurpose::Move;
    search::Level level = search::Level::Classic;
    RuleKind rule = RuleKind::Freestyle;
    int boardSize = ClassicBoardSize;
    std::vector<NumberedStone> stones; // in the order they were played
    int side = 0;                      // the colour to move
    int milliseconds = 0;   // the most the computer may think; the levels below the strongest keep their own pace
    bool opensGame = false; // the classic rule opens the game on a random point of the middle lines

    // The question to the computer player, whose search ends early once *stop is set. The id
    // seeds its choice among equal moves.
    search::MoveRequest moveRequest(const std::atomic<bool> *stop) const;
};

// The computer's part in the step due of an opening, thought about on a thread of the platform's
// and answered later with the same id through Game::openingAnswered.
struct OpeningThinkingRequest {
    int id = 0;
    opening::OpeningSequence opening;
    search::Level level = search::Level::Classic;
    int milliseconds = 0;   // the most the whole answer may take
    std::uint64_t seed = 0; // varies the choice among answers that weigh alike

    // How the opening player is to think, ending early once *stop is set.
    search::OpeningThinking thinking(const std::atomic<bool> *stop) const;
};

} // namespace gobang
