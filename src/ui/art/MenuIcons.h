#pragma once

#include <QImage>

class QPainter;

// The pictures of the menu entries in the image list, and the patch of board that the
// application icon shows.
namespace art {

// Image index of the image list that is no stone, at dpr.
QImage paintMenuImage(int index, qreal dpr);
// A patch of board grid with black and white stones, size logical pixels on a side.
void paintBoardPatch(QPainter &p, qreal size);

} // namespace art
