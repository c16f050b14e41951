#pragma once

#include <QColor>
#include <QImage>
#include <QPen>

// What the painters of the program's pictures share.
namespace art {

// The size in device pixels of logical pixels at dpr.
int deviceSize(int logical, qreal dpr);
// A see-through square image of logical pixels on a side, at dpr.
QImage blankImage(int logical, qreal dpr);
// A pen for outlines, with round joins and caps.
QPen outline(const QColor &colour, qreal width = 1.0);

} // namespace art
