#include "ui/art/StoneImages.h"

#include "ui/art/ArtPainting.h"
#include "ui/art/Artwork.h"
#include "ui/art/ColorResolver.h"

#include <cmath>

namespace {

// The shared stone disc, in logical pixels: centred on the middle of pixel (11, 11).
constexpr double DiscCentre = 11.5;
constexpr double DiscRadius = 10.5;

struct StoneLook {
    QColor highlight;
    QColor body;
    QColor rim;
};

StoneLook stoneLook(int index)
{
    switch (index) {
    case Artwork::WhiteStone:
        return {QColor(250, 250, 250), QColor(226, 226, 226), QColor(128, 128, 128)};
    case Artwork::WhiteStoneDimmed:
        return {QColor(226, 226, 226), QColor(204, 204, 204), QColor(128, 128, 128)};
    case Artwork::BlackStoneDimmed:
        return {QColor(176, 176, 176), QColor(128, 128, 128), QColor(40, 40, 40)};
    default:
        return {QColor(112, 112, 112), QColor(24, 24, 24), QColor(8, 8, 8)};
    }
}

} // namespace

namespace art {

// Stones are shaded pixel by pixel inside the shared disc, so that every stone covers exactly
// the same pixels and one stone drawn over another hides it completely.
QImage paintStoneImage(int index, qreal dpr)
{
    QImage image = blankImage(Artwork::ImageSize, dpr);
    const StoneLook look = stoneLook(index);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Artwork::inStoneDisc(x, y, dpr))
                continue;
            const double lx = (x + 0.5) / dpr;
            const double ly = (y + 0.5) / dpr;
            const double fromCentre = std::hypot(lx - DiscCentre, ly - DiscCentre);
            const double fromLight = std::hypot(lx - 8.0, ly - 7.5);
            QColor colour = mixColours(look.highlight, look.body, fromLight / 9.0);
            if (fromCentre > DiscRadius - 1.2)
                colour = mixColours(colour, look.rim, (fromCentre - (DiscRadius - 1.2)) / 1.0);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

} // namespace art

bool Artwork::isStone(int index)
{
    return index == WhiteStone || index == BlackStone || index == WhiteStoneDimmed || index == BlackStoneDimmed;
}

bool Artwork::inStoneDisc(int x, int y, qreal dpr)
{
    const double lx = (x + 0.5) / dpr;
    const double ly = (y + 0.5) / dpr;
    return std::hypot(lx - DiscCentre, ly - DiscCentre) <= DiscRadius;
}
