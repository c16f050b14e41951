#pragma once

#include "core/Sides.h"

#include <QAccessibleInterface>

class BoardAccessible;

// One point of the board for screen readers, named as BoardImage::pointDescription says.
class BoardCellAccessible : public QAccessibleInterface {
public:
    BoardCellAccessible(const BoardAccessible *board, gobang::Point point);

    gobang::Point point() const { return m_point; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const BoardAccessible *m_board;
    gobang::Point m_point;
};
