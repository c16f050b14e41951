#include "ui/window/GobangWindow.h"

#include "core/Position.h"
#include "game/Game.h"
#include "ui/menu/StyledMenu.h"
#include "ui/platform/SettingsFile.h"

#include <QAction>
#include <QActionGroup>

// The choices of the games to come beside the level and the rule: the size of the board and
// the colour the person plays against the computer.

namespace {

const QString BoardSizeSetting = QStringLiteral("play/boardSize");
const QString PlayWhiteSetting = QStringLiteral("play/playWhite");

// The side the person plays: the white stones "○" or the black ones "●".
int personSide(bool playsWhite)
{
    return playsWhite ? 1 : 0;
}

} // namespace

void GobangWindow::createGameChoiceEntries()
{
    m_boardSizeMenu = addSubmenu("boardSizeMenu", m_boardSizes);
    for (const int size : gobang::PlayableBoardSizes) {
        QAction *action = addChoice(m_boardSizeMenu, m_boardSizes, QStringLiteral("boardSize%1").arg(size), size);
        action->setText(QStringLiteral("%1 × %1").arg(size));
    }
    m_playWhiteEntry = addMenuEntry("playWhiteEntry", -1, QKeySequence());
    m_playWhiteEntry->setCheckable(true);
}

void GobangWindow::setGameChoiceTexts()
{
    m_boardSizeMenu->setTitle(tr("棋盘"));
    m_playWhiteEntry->setText(tr("执白"));
}

void GobangWindow::applySavedGameChoices()
{
    // A kept size that is not one of those offered gives the classic board.
    const int size = m_settings->value(BoardSizeSetting).toInt();
    m_game->chooseBoardSize(gobang::isPlayableBoardSize(size) ? size : gobang::ClassicBoardSize);
    m_game->setPersonSide(personSide(m_settings->flag(PlayWhiteSetting, false)));
}

void GobangWindow::connectGameChoiceEntries()
{
    connect(m_boardSizes, &QActionGroup::triggered, this, [this](QAction *action) {
        const int size = action->data().toInt();
        m_settings->setValue(BoardSizeSetting, size);
        guarded([&] { m_game->chooseBoardSize(size); });
    });
    connect(m_playWhiteEntry, &QAction::triggered, this, [this](bool white) {
        m_settings->setValue(PlayWhiteSetting, white);
        guarded([&] { m_game->setPersonSide(personSide(white)); });
    });
}

void GobangWindow::showGameChoices()
{
    for (QAction *action : m_boardSizes->actions())
        action->setChecked(action->data().toInt() == m_game->chosenBoardSize());
    m_playWhiteEntry->setChecked(m_game->chosenPersonSide() == personSide(true));
}
