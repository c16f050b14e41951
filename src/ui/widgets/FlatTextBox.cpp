#include "ui/widgets/FlatTextBox.h"

#include "ui/art/ColorResolver.h"

#include <QKeyEvent>

using gobang::SystemColor;

FlatTextBox::FlatTextBox(QWidget *parent) : QPlainTextEdit(parent), m_restColor(Qt::white)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long lines are cut at the edge rather than wrapped: laying out a wrapped line takes time
    // that grows with the square of its length, and a record can hold a line of a megabyte.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(false);
    applyColors();
}

void FlatTextBox::setRestColor(const QColor &color)
{
    if (color == m_restColor)
        return;
    m_restColor = color;
    applyColors();
}

void FlatTextBox::setReservedShortcuts(const QList<QKeySequence> &shortcuts)
{
    m_reserved = shortcuts;
}

bool FlatTextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_reserved.contains(QKeySequence(key->keyCombination()))) {
            // Left unaccepted, the key goes on to the window's shortcuts.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void FlatTextBox::keyPressEvent(QKeyEvent *event)
{
    // A reserved key arrives here only when the window's entry for it is disabled: it then does
    // nothing, rather than the box's own editing command of the same key.
    if (m_reserved.contains(QKeySequence(event->keyCombination()))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void FlatTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    applyColors();
}

void FlatTextBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    applyColors();
}

void FlatTextBox::applyColors()
{
    QPalette pal = palette();
    const QColor base = hasFocus() ? toQColor(gobang::Color::system(SystemColor::Window)) : m_restColor;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, base);
        pal.setColor(group, QPalette::Text, toQColor(gobang::Color::system(SystemColor::WindowText)));
        pal.setColor(group, QPalette::WindowText, toQColor(gobang::Color::system(SystemColor::ButtonShadow)));
    }
    setPalette(pal);
}
