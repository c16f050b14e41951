#include "ui/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

BoardImage::BoardImage(QWidget *parent) : QWidget(parent)
{
    setFixedSize(BoardCanvas::LogicalSize, BoardCanvas::LogicalSize);
    setCursor(Qt::ArrowCursor);
}

void BoardImage::canvasChanged()
{
    m_rendered = QImage();
    update();
}

void BoardImage::paintEvent(QPaintEvent *)
{
    if (m_canvas.isBlank())
        return;
    const qreal dpr = devicePixelRatioF();
    if (m_rendered.isNull() || !qFuzzyCompare(m_rendered.devicePixelRatio(), dpr))
        m_rendered = m_canvas.render(dpr);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_rendered);
}

void BoardImage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF at = event->position();
    emit pressed(event->button(), static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void BoardImage::mouseReleaseEvent(QMouseEvent *event)
{
    // The right button's release opens the window's context menu.
    if (event->button() == Qt::RightButton)
        event->ignore();
    else
        event->accept();
}
