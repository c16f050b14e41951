#pragma once

#include "core/Board.h"
#include "core/Sides.h"

#include <QAccessibleWidget>

#include <array>

class BoardCellAccessible;
class BoardImage;

// The board as screen readers see it: a list of its 17 x 17 points, row by row from the top
// left, each named by its coordinate and what lies there; the cursor's point has the focus.
class BoardAccessible : public QAccessibleWidget {
public:
    static constexpr int CellCount = gobang::BoardSize * gobang::BoardSize;

    explicit BoardAccessible(BoardImage *board);
    ~BoardAccessible() override;

    // The accessible factory: this interface for a BoardImage, none for any other object.
    static QAccessibleInterface *create(const QString &className, QObject *object);
    static int indexOf(gobang::Point point);
    static gobang::Point pointAt(int index);

    BoardImage *board() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    // Made and registered when first asked for, released with the board's interface.
    mutable std::array<QAccessible::Id, CellCount> m_cells{};
};
