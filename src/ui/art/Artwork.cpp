#include "ui/art/Artwork.h"

#include "ui/art/ArtPainting.h"
#include "ui/art/MenuIcons.h"
#include "ui/art/PaintedIconEngine.h"
#include "ui/art/StoneImages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

using art::blankImage;
using art::outline;

namespace {

QImage paintListImage(int index, qreal dpr)
{
    return Artwork::isStone(index) ? art::paintStoneImage(index, dpr) : art::paintMenuImage(index, dpr);
}

// The image list as painted at each device pixel ratio asked for so far: the board draws a
// stone image hundreds of times per repaint, and the blink one every second.
struct PaintedList {
    qreal dpr;
    std::array<QImage, Artwork::ImageCount> images;
};

std::vector<PaintedList> &paintedLists()
{
    static std::vector<PaintedList> lists;
    return lists;
}

} // namespace

QImage Artwork::listImage(int index, qreal dpr)
{
    if (index < 0 || index >= ImageCount)
        return blankImage(ImageSize, dpr);
    std::vector<PaintedList> &lists = paintedLists();
    auto list = std::find_if(lists.begin(), lists.end(), [dpr](const PaintedList &l) { return l.dpr == dpr; });
    if (list == lists.end())
        list = lists.insert(lists.end(), PaintedList{dpr, {}});
    QImage &image = list->images[static_cast<std::size_t>(index)];
    if (image.isNull())
        image = paintListImage(index, dpr);
    return image;
}

QIcon Artwork::listIcon(int index)
{
    const auto paint = [index](int side) { return paintListImage(index, side / static_cast<qreal>(ImageSize)); };
    return QIcon(new PaintedIconEngine(paint, {QSize(23, 23), QSize(35, 35), QSize(46, 46)}));
}

QImage Artwork::optionBox(bool ticked, qreal dpr)
{
    QImage image = blankImage(BoxSize, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(outline(QColor(64, 64, 64)));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (ticked) {
        QPainterPath tick;
        tick.moveTo(4.5, 8);
        tick.lineTo(7, 10.8);
        tick.lineTo(11.8, 4.8);
        QPen pen = outline(QColor(0, 0, 0), 2.0);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return image;
}

QImage Artwork::applicationImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    art::paintBoardPatch(p, size);
    return image;
}

QIcon Artwork::applicationIcon()
{
    // The sizes a task bar, a title bar or a window switcher asks a window for; bigger ones come
    // from the icon theme, where the package installs a scalable icon. Each one offered is
    // painted and handed to the window system when the window is created.
    QList<QSize> sizes;
    for (const int size : {16, 24, 32, 48, 64})
        sizes.append(QSize(size, size));
    return QIcon(new PaintedIconEngine(&Artwork::applicationImage, sizes));
}
