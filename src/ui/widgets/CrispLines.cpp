#include "ui/widgets/CrispLines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int roundHalfUp(qreal value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

CrispLines::CrispLines(QPainter &painter, const QWidget &widget)
    : m_painter(painter), m_dpr(widget.devicePixelRatioF()),
      m_weight(std::max(1, static_cast<int>(std::lround(m_dpr)))), m_offset(widget.mapTo(widget.window(), QPoint(0, 0)))
{
    m_painter.save();
    // From here on a coordinate is a device pixel of the window.
    m_painter.scale(1 / m_dpr, 1 / m_dpr);
    m_painter.translate(-m_offset.x() * m_dpr, -m_offset.y() * m_dpr);
}

CrispLines::~CrispLines()
{
    m_painter.restore();
}

void CrispLines::bevel(const QRect &box, int inset, const QColor &topLeft, const QColor &bottomRight)
{
    // The box's edges in device pixels; the bottom and right lines end where the box ends.
    const int shift = inset * m_weight;
    const int left = roundHalfUp((m_offset.x() + box.left()) * m_dpr) + shift;
    const int top = roundHalfUp((m_offset.y() + box.top()) * m_dpr) + shift;
    const int right = roundHalfUp((m_offset.x() + box.right() + 1) * m_dpr) - shift;
    const int bottom = roundHalfUp((m_offset.y() + box.bottom() + 1) * m_dpr) - shift;
    m_painter.fillRect(QRect(left, top, right - left, m_weight), topLeft);
    m_painter.fillRect(QRect(left, top, m_weight, bottom - top), topLeft);
    m_painter.fillRect(QRect(left, bottom - m_weight, right - left, m_weight), bottomRight);
    m_painter.fillRect(QRect(right - m_weight, top, m_weight, bottom - top), bottomRight);
}

void drawCentredCaption(QPainter &painter, const QRect &area, const QString &text)
{
    const QFontMetrics metrics(painter.font());
    const QRect ink = metrics.tightBoundingRect(text);
    // ink is relative to the start of the baseline.
    const qreal x = area.left() + (area.width() - metrics.horizontalAdvance(text)) / 2.0;
    const qreal baseline = area.top() + (area.height() - ink.height()) / 2.0 - ink.top();
    painter.drawText(QPointF(std::round(x), std::round(baseline)), text);
}
