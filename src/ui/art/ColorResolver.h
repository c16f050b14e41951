#pragma once

#include "game/Color.h"

#include <QColor>
#include <QPalette>

// The one place where a colour value of the game becomes a QColor: a fixed colour as it is,
// a system colour from the palette at the moment it is used.
QColor toQColor(gobang::Color color, const QPalette &palette);
QColor toQColor(gobang::Color color);
gobang::Color fromQColor(const QColor &color);

// The colour a fraction t (0 to 1) of the way from a to b, channel by channel.
QColor mixColours(const QColor &a, const QColor &b, double t);
