#include "ui/art/Artwork.h"

#include <QApplication>
#include <QConicalGradient>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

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

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                  qRound(a.blue() + (b.blue() - a.blue()) * t));
}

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

// Stones are shaded pixel by pixel inside the shared disc, so that every stone covers exactly
// the same pixels and one stone drawn over another hides it completely.
QImage stoneImage(int index, qreal dpr)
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
            QColor colour = mix(look.highlight, look.body, fromLight / 9.0);
            if (fromCentre > DiscRadius - 1.2)
                colour = mix(colour, look.rim, (fromCentre - (DiscRadius - 1.2)) / 1.0);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

QPen outline(const QColor &colour, qreal width = 1.0)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void paintSmallStone(QPainter &p, QPointF centre, qreal radius, bool black)
{
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
    shade.setColorAt(0, black ? QColor(120, 120, 120) : QColor(250, 250, 250));
    shade.setColorAt(1, black ? QColor(10, 10, 10) : QColor(190, 190, 190));
    p.setPen(outline(black ? QColor(0, 0, 0) : QColor(110, 110, 110), 0.8));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

void paintBoardPatch(QPainter &p, qreal size)
{
    const qreal step = size / 4;
    p.setPen(outline(QColor(120, 78, 30)));
    p.setBrush(QColor(226, 184, 110));
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 12, size / 12);
    p.setPen(QPen(QColor(70, 45, 20), std::max<qreal>(1.0, size / 24)));
    for (int k = 1; k < 4; ++k) {
        p.drawLine(QPointF(step * k, step * 0.5), QPointF(step * k, size - step * 0.5));
        p.drawLine(QPointF(step * 0.5, step * k), QPointF(size - step * 0.5, step * k));
    }
    const qreal radius = step * 0.42;
    paintSmallStone(p, QPointF(step, step), radius, true);
    paintSmallStone(p, QPointF(step * 2, step * 2), radius, false);
    paintSmallStone(p, QPointF(step * 3, step * 2), radius, true);
    paintSmallStone(p, QPointF(step * 2, step * 3), radius, false);
}

void paintOpenFolder(QPainter &p)
{
    QPainterPath back;
    back.moveTo(2, 6);
    back.lineTo(8, 6);
    back.lineTo(10, 8);
    back.lineTo(18, 8);
    back.lineTo(18, 18);
    back.lineTo(2, 18);
    back.closeSubpath();
    p.setPen(outline(QColor(140, 100, 20)));
    p.setBrush(QColor(230, 190, 90));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(2, 18);
    front.lineTo(6, 11);
    front.lineTo(22, 11);
    front.lineTo(18, 18);
    front.closeSubpath();
    p.setBrush(QColor(252, 222, 120));
    p.drawPath(front);
}

void paintDiskDrive(QPainter &p)
{
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(20, 5);
    body.lineTo(20, 20);
    body.lineTo(3, 20);
    body.closeSubpath();
    p.setPen(outline(QColor(20, 30, 80)));
    p.setBrush(QColor(50, 80, 170));
    p.drawPath(body);
    p.setPen(outline(QColor(90, 90, 90)));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(7, 3, 9, 6));
    p.setBrush(QColor(50, 80, 170));
    p.drawRect(QRectF(12, 4, 2, 4));
    p.setPen(outline(QColor(150, 150, 150)));
    p.setBrush(QColor(246, 246, 240));
    p.drawRect(QRectF(6, 12, 11, 8));
    p.setPen(outline(QColor(160, 60, 60), 0.8));
    p.drawLine(QPointF(8, 15), QPointF(15, 15));
    p.drawLine(QPointF(8, 17.5), QPointF(15, 17.5));
}

void paintArrowHead(QPainter &p, QPointF tip, qreal angleDegrees, const QColor &colour)
{
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF along(std::cos(a), -std::sin(a));
    const QPointF across(-along.y(), along.x());
    QPolygonF head;
    head << tip << tip - along * 5 + across * 3.5 << tip - along * 5 - across * 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void paintCirclingArrows(QPainter &p)
{
    const QRectF ring(4, 4, 15, 15);
    const QColor green(40, 150, 60);
    const QColor blue(40, 90, 200);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(green, 2.2));
    p.drawArc(ring, 110 * 16, 140 * 16);
    p.setPen(outline(blue, 2.2));
    p.drawArc(ring, 290 * 16, 140 * 16);
    // Each arc ends in a head pointing on round the circle.
    const QPointF centre = ring.center();
    const qreal r = ring.width() / 2;
    const auto at = [&](qreal degrees) {
        const qreal a = qDegreesToRadians(degrees);
        return centre + QPointF(std::cos(a) * r, -std::sin(a) * r);
    };
    paintArrowHead(p, at(250) + QPointF(1.5, 0.5), 340, green);
    paintArrowHead(p, at(70) + QPointF(-1.5, -0.5), 160, blue);
}

void paintPowerButton(QPainter &p)
{
    p.setPen(outline(QColor(120, 20, 20)));
    QRadialGradient shade(QPointF(9, 8), 14);
    shade.setColorAt(0, QColor(250, 120, 100));
    shade.setColorAt(1, QColor(190, 30, 30));
    p.setBrush(shade);
    p.drawEllipse(QRectF(1.5, 1.5, 20, 20));
    QPen symbol = outline(QColor(252, 252, 252), 2.0);
    p.setPen(symbol);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 6.5, 11, 11), 125 * 16, 290 * 16);
    p.drawLine(QPointF(11.5, 4.5), QPointF(11.5, 11));
}

void paintQuestionMark(QPainter &p)
{
    QRadialGradient shade(QPointF(9, 8), 14);
    shade.setColorAt(0, QColor(110, 160, 240));
    shade.setColorAt(1, QColor(20, 70, 170));
    p.setPen(outline(QColor(10, 40, 110)));
    p.setBrush(shade);
    p.drawEllipse(QRectF(1.5, 1.5, 20, 20));
    QPainterPath mark;
    mark.moveTo(8, 8.5);
    mark.cubicTo(8, 5, 15, 5, 15, 8.5);
    mark.cubicTo(15, 11, 11.5, 11, 11.5, 14);
    p.setPen(outline(QColor(252, 252, 252), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 252, 252));
    p.drawEllipse(QPointF(11.5, 17.3), 1.4, 1.4);
}

void paintEnvelope(QPainter &p)
{
    const QRectF body(2, 5, 19, 13);
    p.setPen(outline(QColor(90, 90, 110)));
    p.setBrush(QColor(246, 244, 232));
    p.drawRect(body);
    QPainterPath flap;
    flap.moveTo(body.topLeft());
    flap.lineTo(body.center().x(), body.top() + 7.5);
    flap.lineTo(body.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.drawLine(body.bottomLeft(), QPointF(8.5, 11.5));
    p.drawLine(body.bottomRight(), QPointF(14.5, 11.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(16, 6.5, 3, 3));
}

void paintPalette(QPainter &p)
{
    QPainterPath board;
    board.addEllipse(QRectF(1.5, 3.5, 20, 16));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(12.5, 12.5, 4, 3.5));
    QPainterPath notch;
    notch.addEllipse(QRectF(15, 15, 9, 7));
    p.setPen(outline(QColor(120, 80, 40)));
    p.setBrush(QColor(228, 196, 140));
    p.drawPath(board.subtracted(thumb).subtracted(notch));
    const QColor dots[] = {QColor(220, 30, 30), QColor(250, 200, 20), QColor(40, 160, 60), QColor(40, 90, 220),
                           QColor(150, 50, 180)};
    const QPointF places[] = {{6, 9}, {10, 7}, {15, 7.5}, {5.5, 14}, {9, 16}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(places[i], 1.9, 1.9);
    }
}

void paintColourRing(QPainter &p)
{
    QConicalGradient hues(QPointF(11.5, 11.5), 90);
    const QColor stops[] = {Qt::red, Qt::magenta, Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::red};
    for (int i = 0; i < 7; ++i)
        hues.setColorAt(i / 6.0, stops[i]);
    QPainterPath ring;
    ring.addEllipse(QRectF(1.5, 1.5, 20, 20));
    QPainterPath hole;
    hole.addEllipse(QRectF(7, 7, 9, 9));
    p.setPen(outline(QColor(70, 70, 70), 0.8));
    p.setBrush(hues);
    p.drawPath(ring.subtracted(hole));
}

} // namespace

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

namespace {

QImage paintListImage(int index, qreal dpr)
{
    if (Artwork::isStone(index))
        return stoneImage(index, dpr);
    QImage image = blankImage(Artwork::ImageSize, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case Artwork::OpenFolder:
        paintOpenFolder(p);
        break;
    case Artwork::DiskDrive:
        paintDiskDrive(p);
        break;
    case Artwork::BoardWithStones:
        p.translate(1, 1);
        paintBoardPatch(p, 21);
        break;
    case Artwork::CirclingArrows:
        paintCirclingArrows(p);
        break;
    case Artwork::PowerButton:
        paintPowerButton(p);
        break;
    case Artwork::QuestionMark:
        paintQuestionMark(p);
        break;
    case Artwork::Envelope:
        paintEnvelope(p);
        break;
    case Artwork::Palette:
        paintPalette(p);
        break;
    case Artwork::ColourRing:
        paintColourRing(p);
        break;
    default:
        break;
    }
    return image;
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

// An icon of our own pictures, painted at the size it is asked for when it is first asked
// for: an icon that is never shown is never painted. It offers the sizes it was made with.
class PaintedIconEngine : public QIconEngine {
public:
    using Painter = std::function<QImage(int side)>;

    PaintedIconEngine(Painter paint, QList<QSize> sizes) : m_paint(std::move(paint)), m_sizes(std::move(sizes)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal dpr = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return QPixmap();
        const qint64 key = static_cast<qint64>(side) * 4 + mode;
        if (const auto known = m_painted.constFind(key); known != m_painted.cend())
            return *known;
        QPixmap painted = QPixmap::fromImage(m_paint(side));
        painted.setDevicePixelRatio(1.0);
        // Disabled and the other looks are made from the normal one, as the style makes them.
        auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (mode != QIcon::Normal && application != nullptr) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            painted = QApplication::style()->generatedIconPixmap(mode, painted, &option);
        }
        m_painted.insert(key, painted);
        return painted;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint, m_sizes); }
    QString key() const override { return QStringLiteral("GobangPainted"); }
    bool isNull() override { return false; }

private:
    Painter m_paint;
    QList<QSize> m_sizes;
    QHash<qint64, QPixmap> m_painted;
};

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
    paintBoardPatch(p, size);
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
