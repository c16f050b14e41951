#pragma once

#include "game/Color.h"
#include "game/window/FileChoices.h"
#include "game/frontend/GameDialogs.h"
#include "game/frontend/GameScreen.h"
#include "game/frontend/GameStorage.h"

#include <optional>

namespace gobang {

// The window's own commands beside play: the colours of the window and the board, the
// background picture, the About box and the feedback mail.
class WindowLook {
public:
    static constexpr Color AmberColor = Color::rgb(255, 192, 0);

    WindowLook(GameScreen &screen, GameDialogs &dialogs, GameStorage &storage, FileChoices &files)
        : m_screen(screen), m_dialogs(dialogs), m_storage(storage), m_files(files)
    {
    }

    void chooseBackgroundPicture();
    void chooseBackgroundColour();
    // The board is drawn anew in the colour chosen.
    void chooseBoardColour();
    void showAbout();
    void mailFeedback();

    // The grid of the board while a game goes on.
    Color boardColor() const { return m_boardColor; }
    Color backgroundColor() const { return m_backgroundColor; }

private:
    // The colour dialog, opened with the colour last confirmed in it.
    std::optional<Color> askColor();

    GameScreen &m_screen;
    GameDialogs &m_dialogs;
    GameStorage &m_storage;
    FileChoices &m_files;
    Color m_boardColor = Color::system(SystemColor::ButtonText);
    Color m_backgroundColor = AmberColor;
    Color m_colorDialogColor = Color::rgb(0, 0, 0);
};

} // namespace gobang
