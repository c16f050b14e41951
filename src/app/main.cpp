#include "ui/Artwork.h"
#include "ui/GobangWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gobang"));
    QApplication::setApplicationVersion(QStringLiteral(GOBANG_VERSION));
    QApplication::setWindowIcon(Artwork::applicationIcon());

    GobangWindow window;
    window.show();
    return QApplication::exec();
}
