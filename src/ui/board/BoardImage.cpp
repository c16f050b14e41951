#include "ui/board/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

BoardImage::BoardImage(QWidget *parent) : QWidget(parent)
{
    setFixedSize(BoardCanvas::LogicalSize, BoardCanvas::LogicalSize);
    setCursor(Qt::ArrowCursor);
}

void BoardImage::canvasChanged(const QRect &area)
{
    if (area.isNull())
        update();
    else
        update(area);
}

void BoardImage::paintEvent(QPaintEvent *)
{
    if (m_canvas.isBlank())
        return;
    // The canvas keeps its rendering until the next drawing; no copy is held here, so that it
    // can draw into it again without copying it. The painter clips to the area to repaint.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_canvas.render(devicePixelRatioF()));
}

void BoardImage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF at = event->position();
    const auto point = BoardCanvas::pointAt(QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
    if (point)
        emit pressed(event->button(), *point);
}

void BoardImage::mouseReleaseEvent(QMouseEvent *event)
{
    // The right button's release opens the window's context menu.
    if (event->button() == Qt::RightButton)
        event->ignore();
    else
        event->accept();
}
