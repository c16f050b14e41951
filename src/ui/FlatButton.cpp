#include "ui/FlatButton.h"

#include "ui/ColorResolver.h"

#include <QMouseEvent>
#include <QPainter>

FlatButton::FlatButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent), m_face(Qt::lightGray)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
}

void FlatButton::setFaceColor(const QColor &color)
{
    if (color == m_face)
        return;
    m_face = color;
    update();
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_face);

    const QColor shadow = toQColor(gobang::Color::system(gobang::SystemColor::ButtonShadow));
    const QColor light(255, 255, 255);
    const bool down = isDown();
    const bool hovered = isEnabled() && underMouse();
    const QRect frame = r;
    if (down || hovered) {
        p.setPen(down ? shadow : light);
        p.drawLine(frame.topLeft(), frame.topRight());
        p.drawLine(frame.topLeft(), frame.bottomLeft());
        p.setPen(down ? light : shadow);
        p.drawLine(frame.bottomLeft(), frame.bottomRight());
        p.drawLine(frame.topRight(), frame.bottomRight());
    } else {
        p.setPen(shadow);
        p.drawRect(frame.adjusted(0, 0, -1, -1));
    }

    QRect textRect = r;
    if (down)
        textRect.translate(1, 1);
    const QColor text = isEnabled() ? toQColor(gobang::Color::system(gobang::SystemColor::ButtonText))
                                    : shadow;
    p.setPen(text);
    p.setFont(font());
    p.drawText(textRect, Qt::AlignCenter, this->text());
}

void FlatButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

void FlatButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    else if (event->button() == Qt::RightButton)
        event->ignore();
    else
        event->accept();
}
