#pragma once

#include "core/Position.h"
#include "game/Color.h"

namespace gobang {

// What the game shows beside its state, which the window draws anew after every call into the
// game: the board image, the last stone's blink, a beep, the replay's timer and the move list's
// selection.
class GameScreen {
public:
    virtual ~GameScreen() = default;

    // Repaints the whole board image from the game's position with the grid in grid.
    virtual void drawBoard(Color grid) = 0;
    // Draws the stone of side at point over the board as it is, dimmed or as usual: one step of
    // the last stone's blink.
    virtual void drawBlinkingStone(Point point, int side, bool dimmed) = 0;
    virtual void beep() = 0;
    virtual void setReplayTimer(bool on) = 0;
    virtual void focusMoveList() = 0;
    // Selects length bytes of the move list's text from byte offset start and scrolls to them.
    virtual void selectMoveListBytes(int start, int length) = 0;
};

} // namespace gobang
