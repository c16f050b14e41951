#include "ui/window/WindowDrag.h"

void WindowDrag::press(QPoint cursor)
{
    m_dragging = true;
    m_dragPoint = cursor;
}

std::optional<QPoint> WindowDrag::move(QPoint cursor, QPoint windowTopLeft, QSize window, QSize screen)
{
    if (!m_dragging)
        return std::nullopt;
    int left = windowTopLeft.x() + (cursor.x() - m_dragPoint.x());
    int top = windowTopLeft.y() + (cursor.y() - m_dragPoint.y());
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    if (left + window.width() > screen.width())
        left = screen.width() - window.width();
    if (top + window.height() + BottomMargin > screen.height())
        top = screen.height() - window.height() - BottomMargin;
    m_dragPoint = cursor;
    return QPoint(left, top);
}
