#include "ui/art/ArtPainting.h"

#include <cmath>

namespace art {

int deviceSize(int logical, qreal dpr)
{
    return static_cast<int>(std::ceil(logical * dpr - 1e-9));
}

QImage blankImage(int logical, qreal dpr)
{
    QImage image(deviceSize(logical, dpr), deviceSize(logical, dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

QPen outline(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

} // namespace art
