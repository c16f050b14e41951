#include "game/WindowDrag.h"

namespace gobang {

void WindowDrag::press(Point cursor)
{
    m_dragging = true;
    m_dragPoint = cursor;
}

std::optional<Point> WindowDrag::move(Point cursor, Point windowTopLeft, Size window, Size screen)
{
    if (!m_dragging)
        return std::nullopt;
    int left = windowTopLeft.x + (cursor.x - m_dragPoint.x);
    int top = windowTopLeft.y + (cursor.y - m_dragPoint.y);
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    if (left + window.width > screen.width)
        left = screen.width - window.width;
    if (top + window.height + BottomMargin > screen.height)
        top = screen.height - window.height - BottomMargin;
    m_dragPoint = cursor;
    return Point{left, top};
}

} // namespace gobang
