#include "ui/Artwork.h"
#include "ui/GobangWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gobang"));
    QApplication::setApplicationVersion(QStringLiteral(GOBANG_VERSION));
    QApplication::setWindowIcon(Artwork::applicationIcon());
    // The id of the desktop entry, so that a Wayland desktop matches the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(GOBANG_APP_ID));

    GobangWindow window;
    window.show();
    return QApplication::exec();
}
