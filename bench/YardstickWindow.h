#pragma once

#include "ui/window/WindowLayout.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

// Shows window as the start-up benchmark's yardsticks show themselves: of the game's size and
// kind, borderless, amber and centred.
inline void showYardstickWindow(QWidget &window)
{
    window.setFixedSize(WindowLayout::Client);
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
}
