#include "ui/board/BoardAccessible.h"

#include "ui/board/BoardCanvas.h"
#include "ui/board/BoardCellAccessible.h"
#include "ui/board/BoardImage.h"

BoardAccessible::BoardAccessible(BoardImage *board) : QAccessibleWidget(board, QAccessible::List) {}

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

int BoardAccessible::indexOf(gobang::Point point, int boardSize)
{
    return point.y * boardSize + point.x;
}

gobang::Point BoardAccessible::pointAt(int index, int boardSize)
{
    return {index % boardSize, index / boardSize};
}

BoardImage *BoardAccessible::board() const
{
    return static_cast<BoardImage *>(widget());
}

int BoardAccessible::boardSize() const
{
    return board()->canvas().geometry().boardSize();
}

int BoardAccessible::childCount() const
{
    return boardSize() * boardSize();
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const gobang::Point point = pointAt(index, boardSize());
    QAccessible::Id &id = m_cells[static_cast<std::size_t>(indexOf(point, gobang::Position::MaxSize))];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(this, point));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == nullptr || child->parent() != this)
        return -1;
    const gobang::Point point = static_cast<const BoardCellAccessible *>(child)->point();
    return point.x < boardSize() && point.y < boardSize() ? indexOf(point, boardSize()) : -1;
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    const auto point = board()->canvas().geometry().pointAt(widget()->mapFromGlobal(QPoint(x, y)));
    return point ? child(indexOf(*point, boardSize())) : nullptr;
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    return widget()->hasFocus() ? child(indexOf(board()->cursorPoint(), boardSize())) : nullptr;
}
