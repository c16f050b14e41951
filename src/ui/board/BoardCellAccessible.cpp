#include "ui/board/BoardCellAccessible.h"

#include "ui/board/BoardAccessible.h"
#include "ui/board/BoardCanvas.h"
#include "ui/board/BoardImage.h"

BoardCellAccessible::BoardCellAccessible(const BoardAccessible *board, gobang::Point point)
    : m_board(board), m_point(point)
{
}

bool BoardCellAccessible::isValid() const
{
    return m_board->isValid();
}

QObject *BoardCellAccessible::object() const
{
    return nullptr;
}

QWindow *BoardCellAccessible::window() const
{
    return m_board->window();
}

QAccessibleInterface *BoardCellAccessible::parent() const
{
    return const_cast<BoardAccessible *>(m_board);
}

QAccessibleInterface *BoardCellAccessible::child(int) const
{
    return nullptr;
}

int BoardCellAccessible::childCount() const
{
    return 0;
}

int BoardCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *BoardCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *BoardCellAccessible::focusChild() const
{
    return nullptr;
}

QString BoardCellAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return m_board->board()->pointDescription(m_point);
    if (t == QAccessible::Description)
        return m_board->board()->forbiddenReasonText(m_point);
    return QString();
}

void BoardCellAccessible::setText(QAccessible::Text, const QString &) {}

QRect BoardCellAccessible::rect() const
{
    const BoardImage *board = m_board->board();
    const QRect cell = board->canvas().geometry().cell(m_point);
    return QRect(board->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role BoardCellAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    const BoardImage *board = m_board->board();
    state.focusable = board->isEnabled();
    state.focused = board->hasFocus() && board->cursorPoint() == m_point;
    state.disabled = !board->isEnabled();
    return state;
}
