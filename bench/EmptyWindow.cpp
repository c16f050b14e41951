// The yardstick of the start-up benchmark: an empty Qt window of the game's size and kind,
// borderless, amber and centred, that does nothing but paint its background.

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(533, 443);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        window.move(desktop.left() + (desktop.width() - window.width()) / 2,
                    desktop.top() + (desktop.height() - window.height()) / 2);
    }
    window.show();
    return QApplication::exec();
}
