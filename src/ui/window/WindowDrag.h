#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

// Moving the borderless window by its background. Each step moves the window by the cursor's
// movement since the previous step, within the primary screen: not past its left or top edge,
// the right edge at most on the screen's right edge, and some pixels free below.
class WindowDrag {
public:
    // Pixels kept free below the window, where a task bar usually lies.
    static constexpr int BottomMargin = 30;

    // Any button pressed on the background starts a drag from the cursor's screen position.
    void press(QPoint cursor);
    // The pointer moved: the window's new top-left corner, or none when no drag is in progress.
    std::optional<QPoint> move(QPoint cursor, QPoint windowTopLeft, QSize window, QSize screen);
    // Any button released ends the drag.
    void release() { m_dragging = false; }

    bool dragging() const { return m_dragging; }
    QPoint dragPoint() const { return m_dragPoint; }

private:
    bool m_dragging = false;
    QPoint m_dragPoint;
};
