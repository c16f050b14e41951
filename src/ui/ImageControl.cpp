#include "ui/ImageControl.h"

#include "ui/Artwork.h"

#include <QPainter>

ImageControl::ImageControl(bool ticked, QWidget *parent) : ClickLabel(QString(), parent), m_ticked(ticked)
{
    setFixedSize(Artwork::BoxSize, Artwork::BoxSize);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Artwork::optionBox(m_ticked, devicePixelRatioF()));
}
