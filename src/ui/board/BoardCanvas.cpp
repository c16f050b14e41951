#include "ui/board/BoardCanvas.h"

#include "ui/art/Artwork.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int Cell = BoardCanvas::CellSize;
// The grid line of a point lies this many pixels into its cell.
constexpr int GridOffset = 11;

// The see-through colour: what the white fill of the board image is painted in.
constexpr QRgb KeyWhite = qRgb(255, 255, 255);

// The keyboard cursor's corner marks: their colours, and the length of an arm in logical pixels.
const QColor CursorDark(0, 0, 0);
const QColor CursorLight(255, 255, 255);
constexpr int CursorArm = 7;

// Move numbers: the pixel sizes of up to two and of three digits, and the last move's colour.
constexpr int MoveNumberPixels = 11;
constexpr int MoveNumberSmallPixels = 9;
const QColor LastMoveNumberColour(235, 20, 20);

int deviceSize(qreal dpr)
{
    return static_cast<int>(std::ceil(BoardCanvas::LogicalSize * dpr - 1e-9));
}

// Where a painter puts a logical coordinate on an image of ratio dpr: it scales by the ratio in
// steps of 1 / devicePixelRatioFScale() and rounds halves up.
int devicePixel(int logical, qreal dpr)
{
    const qreal steps = QPaintDevice::devicePixelRatioFScale();
    return static_cast<int>(std::floor(logical * (std::floor(dpr * steps) / steps) + 0.5));
}

// The grid is painted straight onto a see-through image instead of onto the white fill; a
// colour is drawn as the RGB value it stands for. A line in the key's own white is see-through
// like the fill beneath it, and like the fill it also covers what an earlier line drew there.
//
// Lines are laid in whole device pixels, each as wide as the ratio rounded, so that every line
// has the same weight at a ratio such as 1.5. A line pairs with its shadow: the shadow lies
// right after the line rather than where its own logical place would round to.
class LinePainter {
public:
    explicit LinePainter(QImage &image)
        : m_image(image), m_dpr(image.devicePixelRatio()), m_weight(std::max(1, static_cast<int>(std::lround(m_dpr))))
    {
        m_image.setDevicePixelRatio(1.0);
        m_painter.begin(&m_image);
        m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    ~LinePainter()
    {
        m_painter.end();
        m_image.setDevicePixelRatio(m_dpr);
    }
    LinePainter(const LinePainter &) = delete;
    LinePainter &operator=(const LinePainter &) = delete;

    // A line at logical column x (shifted by `after` line widths) from fromY up to just before toY.
    void vertical(int x, int after, int fromY, int toY, const QColor &colour)
    {
        fill(QRect(at(x, after), at(fromY), m_weight, at(toY) - at(fromY)), colour);
    }
    void horizontal(int y, int after, int fromX, int toX, const QColor &colour)
    {
        fill(QRect(at(fromX), at(y, after), at(toX) - at(fromX), m_weight), colour);
    }
    // The outline through the pixels from first to last on each side, shifted by `after` line widths.
    void outline(int first, int last, int after, const QColor &colour)
    {
        const int from = at(first, after);
        const int length = at(last, after) + m_weight - from;
        fill(QRect(from, from, length, m_weight), colour);
        fill(QRect(from, at(last, after), length, m_weight), colour);
        fill(QRect(from, from, m_weight, length), colour);
        fill(QRect(at(last, after), from, m_weight, length), colour);
    }

private:
    int at(int logical, int after = 0) const { return devicePixel(logical, m_dpr) + after * m_weight; }

    void fill(const QRect &area, const QColor &colour)
    {
        const QRgb rgb = colour.rgb();
        m_painter.fillRect(area, rgb == KeyWhite ? QColor(Qt::transparent) : QColor::fromRgb(rgb));
    }

    QImage &m_image;
    const qreal m_dpr;
    const int m_weight;
    QPainter m_painter;
};

// Draws images of the image list in device pixels, each with its top-left corner on the device
// pixel nearest to its logical place, so that every image is a plain copy of its pixels.
//
// Only the stone images are ever drawn onto the board: their discs are opaque and hold no
// pure white, so drawn straight onto the see-through image they show as they would on white.
class ListImagePainter {
public:
    explicit ListImagePainter(QImage &image) : m_image(image), m_dpr(image.devicePixelRatio())
    {
        m_image.setDevicePixelRatio(1.0);
        m_painter.begin(&m_image);
    }
    ~ListImagePainter()
    {
        m_painter.end();
        m_image.setDevicePixelRatio(m_dpr);
    }
    ListImagePainter(const ListImagePainter &) = delete;
    ListImagePainter &operator=(const ListImagePainter &) = delete;

    void draw(int left, int top, int index)
    {
        if (index < 0 || index >= Artwork::ImageCount)
            return;
        QImage &picture = m_pictures[static_cast<std::size_t>(index)];
        if (picture.isNull())
            picture = Artwork::listImage(index, m_dpr);
        const QRect target(devicePixel(left, m_dpr), devicePixel(top, m_dpr), picture.width(), picture.height());
        m_painter.drawImage(target, picture, picture.rect());
    }

private:
    QImage &m_image;
    const qreal m_dpr;
    QPainter m_painter;
    std::array<QImage, Artwork::ImageCount> m_pictures;
};

} // namespace

std::optional<gobang::Point> BoardCanvas::pointAt(QPoint pixel)
{
    if (pixel.x() < 0 || pixel.y() < 0)
        return std::nullopt;
    const gobang::Point point{pixel.x() / CellSize + 1, pixel.y() / CellSize + 1};
    if (!gobang::Board::contains(point.x, point.y))
        return std::nullopt;
    return point;
}

void BoardCanvas::drawBoard(const QColor &grid, const QColor &shadow, const gobang::Board &board)
{
    m_drawn = true;
    m_grid = grid;
    m_shadow = shadow;
    m_board = board;
    m_images.clear();
    m_rendered = false;
}

bool BoardCanvas::setMarks(const std::vector<gobang::Point> &forbidden, std::optional<gobang::Point> hint)
{
    if (forbidden == m_forbidden && hint == m_hint)
        return false;
    m_forbidden = forbidden;
    m_hint = hint;
    m_rendered = false;
    return true;
}

bool BoardCanvas::setCursorMark(std::optional<gobang::Point> point)
{
    if (point == m_cursor)
        return false;
    m_cursor = point;
    m_rendered = false;
    return true;
}

bool BoardCanvas::setMoveNumbers(const std::vector<NumberedStone> &stones)
{
    if (stones == m_numbers)
        return false;
    m_numbers = stones;
    m_rendered = false;
    return true;
}

void BoardCanvas::drawImage(int left, int top, int index)
{
    const bool wasDrawn = m_drawn;
    m_drawn = true;
    if (Artwork::isStone(index)) {
        std::erase_if(m_images, [&](const ImageOp &op) {
            return op.left == left && op.top == top && Artwork::isStone(op.index);
        });
    }
    m_images.push_back({left, top, index});
    // A stone image would hide the number or the cursor written over it: all is rendered anew.
    if (!wasDrawn || !m_rendered || m_cursor || !m_numbers.empty()) {
        m_rendered = false;
        return;
    }
    // Drawn over everything else, as the last entry of the list: the kept image needs only it.
    ListImagePainter images(m_image);
    images.draw(left, top, index);
}

QImage BoardCanvas::render(qreal dpr) const
{
    if (m_rendered && m_image.devicePixelRatio() == dpr)
        return m_image;
    const int size = deviceSize(dpr);
    // The kept image's memory is used again unless someone still holds a copy of it.
    if (m_image.width() != size || m_image.height() != size || !m_image.isDetached())
        m_image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(dpr);
    m_image.fill(Qt::transparent);
    if (m_drawn)
        renderInto(m_image);
    m_rendered = true;
    return m_image;
}

void BoardCanvas::renderInto(QImage &image) const
{
    {
        LinePainter lines(image);
        // The lines run through the middle of the cells, from the first point's to the last one's.
        const int first = GridOffset;
        const int last = GridOffset + (gobang::BoardSize - 1) * Cell;
        for (int line = 1; line < gobang::BoardSize - 1; ++line) {
            lines.vertical(first + Cell * line, 0, first, last, m_grid);
            lines.vertical(first + Cell * line, 1, first, last, m_shadow);
        }
        for (int line = 1; line < gobang::BoardSize - 1; ++line) {
            lines.horizontal(first + Cell * line, 0, first, last, m_grid);
            lines.horizontal(first + Cell * line, 1, first, last, m_shadow);
        }
        lines.outline(first, last, 0, m_grid);
        lines.outline(first, last, 1, m_shadow);
    }

    {
        ListImagePainter images(image);
        for (int x = 1; x <= gobang::BoardSize; ++x) {
            for (int y = 1; y <= gobang::BoardSize; ++y) {
                const int value = m_board.at(x, y);
                if (value != 0)
                    images.draw((x - 1) * Cell, (y - 1) * Cell, value == 1 ? Artwork::WhiteStone : Artwork::BlackStone);
            }
        }
        for (const ImageOp &op : m_images)
            images.draw(op.left, op.top, op.index);
    }
    paintMarks(image);
    paintMoveNumbers(image);
    paintCursor(image);
}

void BoardCanvas::paintMarks(QImage &image) const
{
    if (m_forbidden.empty() && !m_hint)
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A red cross on each forbidden point, a green ring on the hint's point, both on the grid's
    // crossing in the middle of the point's cell.
    constexpr qreal Middle = GridOffset + 0.5;
    p.setPen(QPen(QColor(220, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (const gobang::Point &point : m_forbidden) {
        const QPointF centre = QPointF(cellOrigin(point)) + QPointF(Middle, Middle);
        p.drawLine(centre + QPointF(-4, -4), centre + QPointF(4, 4));
        p.drawLine(centre + QPointF(-4, 4), centre + QPointF(4, -4));
    }
    if (m_hint) {
        p.setPen(QPen(QColor(0, 150, 60), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cellOrigin(*m_hint)) + QPointF(Middle, Middle), 7.5, 7.5);
    }
}

void BoardCanvas::paintMoveNumbers(QImage &image) const
{
    if (m_numbers.empty())
        return;
    // Drawn in logical pixels, so that the glyphs are rendered at the image's own ratio.
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    const int last = m_numbers.back().number;
    for (const NumberedStone &stone : m_numbers) {
        // Three digits take a smaller size to stay on the disc.
        font.setPixelSize(stone.number >= 100 ? MoveNumberSmallPixels : MoveNumberPixels);
        p.setFont(font);
        if (stone.number == last)
            p.setPen(LastMoveNumberColour);
        else
            p.setPen(stone.black ? QColor(Qt::white) : QColor(Qt::black));
        const QRect disc(cellOrigin(stone.point), QSize(Artwork::ImageSize, Artwork::ImageSize));
        p.drawText(disc, Qt::AlignCenter, QString::number(stone.number));
    }
}

void BoardCanvas::paintCursor(QImage &image) const
{
    if (!m_cursor)
        return;
    // Corner marks around the point's stone, a dark line outside a light one, so that one of
    // them shows on either stone and both on any board colour. They are laid in whole device
    // pixels like the grid, each line as wide as the ratio rounded.
    const qreal dpr = image.devicePixelRatio();
    const int weight = std::max(1, static_cast<int>(std::lround(dpr)));
    const QPoint origin = cellOrigin(*m_cursor);
    const int left = devicePixel(origin.x(), dpr);
    const int top = devicePixel(origin.y(), dpr);
    const int right = devicePixel(origin.x() + Artwork::ImageSize - 1, dpr);
    const int bottom = devicePixel(origin.y() + Artwork::ImageSize - 1, dpr);
    const int arm = devicePixel(CursorArm, dpr);

    image.setDevicePixelRatio(1.0);
    {
        QPainter p(&image);
        for (const auto &[inset, colour] : {std::pair{0, CursorDark}, std::pair{1, CursorLight}}) {
            const int l = left + inset * weight;
            const int t = top + inset * weight;
            const int r = right - inset * weight;
            const int b = bottom - inset * weight;
            const int length = arm - inset * weight;
            p.fillRect(QRect(l, t, length, weight), colour);
            p.fillRect(QRect(l, t, weight, length), colour);
            p.fillRect(QRect(r + weight - length, t, length, weight), colour);
            p.fillRect(QRect(r, t, weight, length), colour);
            p.fillRect(QRect(l, b, length, weight), colour);
            p.fillRect(QRect(l, b + weight - length, weight, length), colour);
            p.fillRect(QRect(r + weight - length, b, length, weight), colour);
            p.fillRect(QRect(r, b + weight - length, weight, length), colour);
        }
    }
    image.setDevicePixelRatio(dpr);
}
