#pragma once

#include <QImage>

// The stone images of the image list (white and black, as usual and dimmed).
namespace art {

// Stone image index of the image list at dpr.
QImage paintStoneImage(int index, qreal dpr);

} // namespace art
