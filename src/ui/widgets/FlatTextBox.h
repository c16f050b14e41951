#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

// The flat multi-line edit box: a one-pixel frame in the button-shadow colour, its own colour
// at rest, the system window colour while it has the focus, a vertical scroll bar, and no tab
// stop. Key sequences reserved by the window reach the window's shortcuts first, before the
// box's own editing keys, and never reach those keys.
class FlatTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit FlatTextBox(QWidget *parent = nullptr);

    // ColorFlat: the colour at rest.
    void setRestColor(const QColor &color);
    QColor restColor() const { return m_restColor; }
    void setReservedShortcuts(const QList<QKeySequence> &shortcuts);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyColors();

    QColor m_restColor;
    QList<QKeySequence> m_reserved;
};
