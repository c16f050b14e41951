#include "ui/art/MenuIcons.h"

#include "ui/art/ArtPainting.h"
#include "ui/art/Artwork.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

void paintSmallStone(QPainter &p, QPointF centre, qreal radius, bool black)
{
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
    shade.setColorAt(0, black ? QColor(120, 120, 120) : QColor(250, 250, 250));
    shade.setColorAt(1, black ? QColor(10, 10, 10) : QColor(190, 190, 190));
    p.setPen(outline(black ? QColor(0, 0, 0) : QColor(110, 110, 110), 0.8));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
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
    const QColor dots[]
        = {QColor(220, 30, 30), QColor(250, 200, 20), QColor(40, 160, 60), QColor(40, 90, 220), QColor(150, 50, 180)};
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

QImage paintMenuImage(int index, qreal dpr)
{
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

} // namespace art
