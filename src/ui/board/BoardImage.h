#pragma once

#include "ui/board/BoardCanvas.h"

#include <QWidget>

// The board image. It shows what has been drawn into its canvas; the white fill
// is see-through, so the window's colour or picture shows between the lines.
class BoardImage : public QWidget {
    Q_OBJECT

public:
    explicit BoardImage(QWidget *parent = nullptr);

    BoardCanvas &canvas() { return m_canvas; }
    const BoardCanvas &canvas() const { return m_canvas; }
    // Call after drawing into the canvas, with the area drawn when it is not the whole image.
    void canvasChanged(const QRect &area = QRect());

signals:
    // A press on the board's point under the pointer.
    void pressed(Qt::MouseButton button, gobang::Point point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BoardCanvas m_canvas;
};
