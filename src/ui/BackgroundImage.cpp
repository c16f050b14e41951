#include "ui/BackgroundImage.h"

#include "ui/ColorResolver.h"

#include <QPainter>

BackgroundImage::BackgroundImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void BackgroundImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), m_picture);
        return;
    }
    const QRect frame = rect();
    p.setPen(QColor(255, 255, 255));
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.setPen(toQColor(gobang::Color::system(gobang::SystemColor::ButtonShadow)));
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
}
