#include "ui/art/PaintedIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

PaintedIconEngine::PaintedIconEngine(Painter paint, QList<QSize> sizes)
    : m_paint(std::move(paint)), m_sizes(std::move(sizes))
{
}

void PaintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal dpr = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
}

QSize PaintedIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
}

QPixmap PaintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    const int side = std::min(size.width(), size.height());
    if (side <= 0)
        return QPixmap();
    const qint64 key = static_cast<qint64>(side) * 4 + mode;
    if (const auto known = m_painted.constFind(key); known != m_painted.cend())
        return *known;
    QPixmap painted = QPixmap::fromImage(m_paint(side));
    painted.setDevicePixelRatio(1.0);
    // Disabled and the other looks are made from the normal one, as the style makes them.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (mode != QIcon::Normal && application != nullptr) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        painted = QApplication::style()->generatedIconPixmap(mode, painted, &option);
    }
    m_painted.insert(key, painted);
    return painted;
}

QList<QSize> PaintedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return m_sizes;
}

QIconEngine *PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(m_paint, m_sizes);
}

QString PaintedIconEngine::key() const
{
    return QStringLiteral("GobangPainted");
}

bool PaintedIconEngine::isNull()
{
    return false;
}
