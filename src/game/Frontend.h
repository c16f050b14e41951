#pragma once

#include "game/frontend/GameDialogs.h"
#include "game/frontend/GameScreen.h"
#include "game/frontend/GameStorage.h"
#include "game/frontend/GameTime.h"
#include "game/frontend/OpeningThinker.h"
#include "game/players/MovePlayer.h"

namespace gobang {

// Everything the game asks of the platform, as the small interfaces its parts use: the screen,
// the dialogs, the files, the time, and the search on the platform's thread as a player and as
// the opening's thinker (whose thinking stopThinking ends too). The window implements it; tests
// use a fake. The game tells nothing of its own state changes: the window shows the game's state
// anew after every call into it and before it opens a modal box or dialog, which keep the timers
// ticking.
class Frontend : public GameScreen,
                 public GameDialogs,
                 public GameStorage,
                 public GameTime,
                 public MovePlayer,
                 public OpeningThinker {};

} // namespace gobang
