#include "ui/board/BoardAccessible.h"

#include "ui/board/BoardCanvas.h"
#include "ui/board/BoardCellAccessible.h"
#include "ui/board/BoardImage.h"

BoardAccessible::BoardAccessible(BoardImage *board) : QAccessibleWidget(board, QAccessible::List)
{
}

BoardAccessible::~BoardAccessible()
{
    for (const QAccessible::Id id : m_cells) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface *BoardAccessible::create(const QString &, QObject *object)
{
    if (auto *board = qobject_cast<BoardImage *>(object))
        return new BoardAccessible(board);
    return nullptr;
}

int BoardAccessible::indexOf(gobang::Point point)
{
    return (point.y - 1) * gobang::BoardSize + (point.x - 1);
}

gobang::Point BoardAccessible::pointAt(int index)
{
    return {index % gobang::BoardSize + 1, index / gobang::BoardSize + 1};
}

BoardImage *BoardAccessible::board() const
{
    return static_cast<BoardImage *>(widget());
}

int BoardAccessible::childCount() const
{
    return CellCount;
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    if (index < 0 || index >= CellCount)
        return nullptr;
    QAccessible::Id &id = m_cells[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(this, pointAt(index)));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == nullptr || child->parent() != this)
        return -1;
    return indexOf(static_cast<const BoardCellAccessible *>(child)->point());
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    const auto point = BoardCanvas::pointAt(widget()->mapFromGlobal(QPoint(x, y)));
    return point ? child(indexOf(*point)) : nullptr;
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    return widget()->hasFocus() ? child(indexOf(board()->cursorPoint())) : nullptr;
}
