#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

// An icon of our own pictures, painted at the size it is asked for when it is first asked
// for: an icon that is never shown is never painted. It offers the sizes it was made with.
class PaintedIconEngine : public QIconEngine {
public:
    // Paints the picture side device pixels on a side.
    using Painter = std::function<QImage(int side)>;

    PaintedIconEngine(Painter paint, QList<QSize> sizes);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    Painter m_paint;
    QList<QSize> m_sizes;
    QHash<qint64, QPixmap> m_painted;
};
