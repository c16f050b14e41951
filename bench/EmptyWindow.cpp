// The yardstick of the start-up benchmark: an empty Qt window of the game's size and kind,
// borderless, amber and centred, that does nothing but paint its background.

#include "YardstickWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    showYardstickWindow(window);
    return QApplication::exec();
}
