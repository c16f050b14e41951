#include "ui/BoardCanvas.h"

#include "game/Game.h"
#include "ui/Artwork.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Cell = gobang::Game::CellW;

// A line from a to b covers a and stops just before b, one pixel wide.
void verticalLine(QPainter &p, int x, int fromY, int toY, const QColor &colour)
{
    p.fillRect(QRect(x, fromY, 1, toY - fromY), colour);
}

void horizontalLine(QPainter &p, int y, int fromX, int toX, const QColor &colour)
{
    p.fillRect(QRect(fromX, y, toX - fromX, 1), colour);
}

// The outline through the pixels from first to last on each side.
void outlineRect(QPainter &p, int first, int last, const QColor &colour)
{
    horizontalLine(p, first, first, last + 1, colour);
    horizontalLine(p, last, first, last + 1, colour);
    verticalLine(p, first, first, last + 1, colour);
    verticalLine(p, last, first, last + 1, colour);
}

} // namespace

void BoardCanvas::drawBoard(const QColor &grid, const QColor &shadow, const gobang::Board &board)
{
    m_drawn = true;
    m_grid = grid;
    m_shadow = shadow;
    m_board = board;
    m_images.clear();
}

void BoardCanvas::drawImage(int left, int top, int index)
{
    m_drawn = true;
    if (Artwork::isStone(index)) {
        std::erase_if(m_images, [&](const ImageOp &op) {
            return op.left == left && op.top == top && Artwork::isStone(op.index);
        });
    }
    m_images.push_back({left, top, index});
}

QImage BoardCanvas::render(qreal dpr) const
{
    const int deviceSize = static_cast<int>(std::ceil(LogicalSize * dpr - 1e-9));
    QImage image(deviceSize, deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    if (!m_drawn) {
        image.fill(Qt::transparent);
        return image;
    }

    QPainter p(&image);
    const int first = 11;
    const int last = 11 + 16 * Cell;
    for (int j = 1; j <= 15; ++j) {
        verticalLine(p, 11 + Cell * j, first, last, m_grid);
        verticalLine(p, 12 + Cell * j, first, last, m_shadow);
    }
    for (int k = 1; k <= 15; ++k) {
        horizontalLine(p, 11 + Cell * k, first, last, m_grid);
        horizontalLine(p, 12 + Cell * k, first, last, m_shadow);
    }
    outlineRect(p, first, last, m_grid);
    outlineRect(p, first + 1, last + 1, m_shadow);

    std::array<QImage, Artwork::ImageCount> images;
    const auto drawListImage = [&](int left, int top, int index) {
        if (index < 0 || index >= Artwork::ImageCount)
            return;
        QImage &picture = images[static_cast<std::size_t>(index)];
        if (picture.isNull())
            picture = Artwork::listImage(index, dpr);
        p.drawImage(QPoint(left, top), picture);
    };
    for (int x = 1; x <= gobang::BoardSize; ++x) {
        for (int y = 1; y <= gobang::BoardSize; ++y) {
            const int value = m_board.at(x, y);
            if (value != 0)
                drawListImage((x - 1) * Cell, (y - 1) * Cell, value == 1 ? Artwork::WhiteStone : Artwork::BlackStone);
        }
    }
    for (const ImageOp &op : m_images)
        drawListImage(op.left, op.top, op.index);
    p.end();

    // The colour key: every pixel left pure white lets the window show through.
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == white)
                line[x] = 0;
        }
    }
    return image;
}
