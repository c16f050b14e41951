#pragma once

#include "core/Position.h"

#include <QAccessibleWidget>

#include <array>

class BoardCellAccessible;
class BoardImage;

// The board as screen readers see it: a list of its points, row by row from the top left, each
// named by its coordinate and what lies there; the cursor's point has the focus.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardImage *board);
    ~BoardAccessible() override;

    // The accessible factory: this interface for a BoardImage, none for any other object.
    static QAccessibleInterface *create(const QString &className, QObject *object);
    // The child index of point on a board of boardSize points a side, and back.
    static int indexOf(gobang::Point point, int boardSize);
    static gobang::Point pointAt(int index, int boardSize);

    BoardImage *board() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    // The points of the board drawn, n x n.
    int boardSize() const;

    // Made and registered when first asked for, released with the board's interface; one per
    // point of the largest board, row by row, so that a point keeps its cell whatever the size.
    mutable std::array<QAccessible::Id, gobang::Position::PointCount> m_cells{};
};
