#include "ui/window/GobangWindow.h"

#include "game/Game.h"
#include "ui/board/BoardImage.h"
#include "ui/platform/SettingsFile.h"
#include "ui/widgets/ColorSwatch.h"
#include "ui/widgets/FlatTextBox.h"
#include "ui/widgets/OptionBox.h"
#include "ui/widgets/OptionLabel.h"

#include <QAction>

// The window's aids to reading the board: move numbers, coordinate hints, the coordinate frame,
// the keyboard's cursor and the names screen readers give the controls.

namespace {

const QString MoveNumbersSetting = QStringLiteral("view/moveNumbers");
const QString CoordinateHintsSetting = QStringLiteral("view/coordinateHints");
const QString CoordinateFrameSetting = QStringLiteral("view/coordinateFrame");

} // namespace

void GobangWindow::createBoardViewEntries()
{
    addSeparator("viewSeparator");
    m_moveNumbersEntry = addMenuEntry("moveNumbersEntry", -1, QKeySequence());
    m_coordinateHintsEntry = addMenuEntry("coordinateHintsEntry", -1, QKeySequence());
    m_coordinateFrameEntry = addMenuEntry("coordinateFrameEntry", -1, QKeySequence());
    for (QAction *entry : {m_moveNumbersEntry, m_coordinateHintsEntry, m_coordinateFrameEntry})
        entry->setCheckable(true);
}

void GobangWindow::setBoardViewTexts()
{
    m_moveNumbersEntry->setText(tr("显示手数"));
    m_coordinateHintsEntry->setText(tr("坐标提示"));
    m_coordinateFrameEntry->setText(tr("显示坐标"));

    m_board->setAccessibleName(tr("棋盘"));
    m_moveList->setAccessibleName(tr("棋谱"));
    m_backgroundSwatch->setAccessibleName(tr("更改背景颜色"));
    m_boardSwatch->setAccessibleName(tr("更改棋盘颜色"));
    // Only one box of an option is shown: its name says whether the option is on.
    for (const OptionControls *option : {&m_versusComputer, &m_computerFirst, &m_autoPlay}) {
        option->tickedBox->setAccessibleName(tr("%1：已选").arg(option->label->text()));
        option->emptyBox->setAccessibleName(tr("%1：未选").arg(option->label->text()));
    }
}

void GobangWindow::applySavedBoardView()
{
    const bool numbers = m_settings->flag(MoveNumbersSetting, false);
    const bool hints = m_settings->flag(CoordinateHintsSetting, false);
    const bool frame = m_settings->flag(CoordinateFrameSetting, false);
    m_moveNumbersEntry->setChecked(numbers);
    m_coordinateHintsEntry->setChecked(hints);
    m_coordinateFrameEntry->setChecked(frame);
    m_board->setMoveNumbersShown(numbers);
    m_board->setCoordinateHintsShown(hints);
    m_board->setCoordinateFrameShown(frame);
}

void GobangWindow::connectBoardViewEntries()
{
    connect(m_moveNumbersEntry, &QAction::toggled, this, [this](bool on) {
        m_settings->setValue(MoveNumbersSetting, on);
        m_board->setMoveNumbersShown(on);
    });
    connect(m_coordinateHintsEntry, &QAction::toggled, this, [this](bool on) {
        m_settings->setValue(CoordinateHintsSetting, on);
        m_board->setCoordinateHintsShown(on);
    });
    connect(m_coordinateFrameEntry, &QAction::toggled, this, [this](bool on) {
        m_settings->setValue(CoordinateFrameSetting, on);
        m_board->setCoordinateFrameShown(on);
    });
}

void GobangWindow::showBoardPosition()
{
    m_board->showPosition(m_game->position(), m_game->moveList());
}
