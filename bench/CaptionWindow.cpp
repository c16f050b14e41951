// The start-up benchmark's second yardstick: the empty window plus the least text the game's
// first frame shows, one caption in the window's font and the empty move list beside the board.
// Whatever a window spends to show Chinese text in that font (reading the font configuration,
// opening the face, shaping, the edit box's own set-up), this one spends as well, so the game
// can be measured against the cost of its text as well as against a bare window.

#include "YardstickWindow.h"

#include "ui/art/UiFonts.h"
#include "ui/widgets/FlatTextBox.h"
#include "ui/window/WindowLayout.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFont(songFont());
    auto *caption = new QLabel(QStringLiteral("开始"), &window);
    caption->setGeometry(WindowLayout::StartButton);
    auto *moveList = new FlatTextBox(&window);
    moveList->setGeometry(WindowLayout::MoveList);
    showYardstickWindow(window);
    return QApplication::exec();
}
