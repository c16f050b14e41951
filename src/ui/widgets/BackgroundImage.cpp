#include "ui/widgets/BackgroundImage.h"

#include "ui/art/ColorResolver.h"
#include "ui/widgets/CrispLines.h"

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
    CrispLines lines(p, *this);
    lines.bevel(rect(), 0, QColor(255, 255, 255), toQColor(gobang::Color::system(gobang::SystemColor::ButtonShadow)));
}
