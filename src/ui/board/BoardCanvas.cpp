#include "ui/board/BoardCanvas.h"

#include "ui/art/Artwork.h"
#include "ui/board/CoordinateNames.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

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

// The coordinate frame's letters and numbers, in pixels.
constexpr int FrameLabelPixels = 10;

// The font of what is written on the board: move numbers and the coordinate frame.
QFont labelFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int deviceSize(qreal dpr)
{
    return static_cast<int>(std::ceil(BoardGeometry::LogicalSize * dpr - 1e-9));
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
// They are rendered at scale times their own size, at the image's ratio.
class ListImagePainter {
public:
    ListImagePainter(QImage &image, double scale) : m_image(image), m_dpr(image.devicePixelRatio()), m_scale(scale)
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

    void draw(QPoint topLeft, int index)
    {
        if (index < 0 || index >= Artwork::ImageCount)
            return;
        QImage &picture = m_pictures[static_cast<std::size_t>(index)];
        if (picture.isNull())
            picture = Artwork::listImage(index, m_dpr * m_scale);
        const QRect target(devicePixel(topLeft.x(), m_dpr), devicePixel(topLeft.y(), m_dpr), picture.width(),
                           picture.height());
        m_painter.drawImage(target, picture, picture.rect());
    }

private:
    QImage &m_image;
    const qreal m_dpr;
    const double m_scale;
    QPainter m_painter;
    std::array<QImage, Artwork::ImageCount> m_pictures;
};

} // namespace

void BoardCanvas::setCoordinateFrame(bool shown)
{
    if (shown == m_geometry.framed())
        return;
    m_geometry = BoardGeometry(m_board.size(), shown);
    m_rendered = false;
}

void BoardCanvas::drawBoard(const QColor &grid, const QColor &shadow, const gobang::Position &position)
{
    m_drawn = true;
    m_grid = grid;
    m_shadow = shadow;
    m_board = position;
    m_geometry = BoardGeometry(position.size(), m_geometry.framed());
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

bool BoardCanvas::setAnalysis(const AnalysisOverlay &overlay)
{
    if (overlay == m_analysis)
        return false;
    m_analysis = overlay;
    m_rendered = false;
    return true;
}

bool BoardCanvas::setReviewMarks(const std::vector<AnalysisOverlay::Candidate> &marks)
{
    if (marks == m_reviewMarks.candidates)
        return false;
    m_reviewMarks.candidates = marks;
    m_rendered = false;
    return true;
}

bool BoardCanvas::setVariationMarks(const std::vector<VariationMarks::Mark> &marks)
{
    if (marks == m_variations)
        return false;
    m_variations = marks;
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

bool BoardCanvas::setMoveNumbers(const std::vector<gobang::NumberedStone> &stones)
{
    if (stones == m_numbers)
        return false;
    m_numbers = stones;
    m_rendered = false;
    return true;
}

void BoardCanvas::drawStone(gobang::Point point, int index)
{
    const bool wasDrawn = m_drawn;
    m_drawn = true;
    if (Artwork::isStone(index)) {
        std::erase_if(m_images, [&](const ImageOp &op) { return op.point == point && Artwork::isStone(op.index); });
    }
    m_images.push_back({point, index});
    // A stone image would hide the number, the cursor or the analysis drawn over it: all is
    // rendered anew.
    if (!wasDrawn || !m_rendered || m_cursor || !m_numbers.empty() || !m_analysis.empty() || !m_reviewMarks.empty()
        || !m_variations.empty()) {
        m_rendered = false;
        return;
    }
    // Drawn over everything else, as the last entry of the list: the kept image needs only it.
    ListImagePainter images(m_image, m_geometry.scale());
    images.draw(m_geometry.cellOrigin(point), index);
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
        // The lines run through the points' stones, from the first point's to the last one's.
        const int first = m_geometry.gridLine(0);
        const int last = m_geometry.gridLine(m_board.size() - 1);
        for (int line = 1; line < m_board.size() - 1; ++line) {
            lines.vertical(m_geometry.gridLine(line), 0, first, last, m_grid);
            lines.vertical(m_geometry.gridLine(line), 1, first, last, m_shadow);
        }
        for (int line = 1; line < m_board.size() - 1; ++line) {
            lines.horizontal(m_geometry.gridLine(line), 0, first, last, m_grid);
            lines.horizontal(m_geometry.gridLine(line), 1, first, last, m_shadow);
        }
        lines.outline(first, last, 0, m_grid);
        lines.outline(first, last, 1, m_shadow);
    }

    {
        ListImagePainter images(image, m_geometry.scale());
        for (int x = 0; x < m_board.size(); ++x) {
            for (int y = 0; y < m_board.size(); ++y) {
                const gobang::Stone stone = m_board.at(x, y);
                if (stone != gobang::Stone::Empty)
                    images.draw(m_geometry.cellOrigin({x, y}),
                                stone == gobang::Stone::White ? Artwork::WhiteStone : Artwork::BlackStone);
            }
        }
        for (const ImageOp &op : m_images)
            images.draw(m_geometry.cellOrigin(op.point), op.index);
    }
    paintFrame(image);
    paintMarks(image);
    VariationMarks::paint(image, m_geometry, m_variations);
    paintAnalysisOverlay(image, m_geometry, m_reviewMarks);
    paintAnalysisOverlay(image, m_geometry, m_analysis);
    paintMoveNumbers(image);
    paintCursor(image);
}

void BoardCanvas::paintFrame(QImage &image) const
{
    if (!m_geometry.framed())
        return;
    // Letters from a over the columns, numbers from 1 at the bottom beside the rows, in the grid's
    // colour.
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = labelFont();
    font.setPixelSize(FrameLabelPixels);
    p.setFont(font);
    p.setPen(m_grid);
    const int half = m_geometry.cellSize() / 2;
    const int band = BoardGeometry::FrameBand;
    for (int index = 0; index < m_board.size(); ++index) {
        const int line = m_geometry.gridLine(index);
        p.drawText(QRect(line - half, 0, 2 * half + 1, band), Qt::AlignCenter, CoordinateNames::columnLetter(index));
        p.drawText(QRect(0, line - half, band - 2, 2 * half + 1), Qt::AlignRight | Qt::AlignVCenter,
                   CoordinateNames::rowNumber(index, m_board.size()));
    }
}

void BoardCanvas::paintMarks(QImage &image) const
{
    if (m_forbidden.empty() && !m_hint)
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A red cross on each forbidden point, a green ring on the hint's point, both on the point's
    // crossing of the grid, sized to the stones.
    const qreal middle = m_geometry.lineOffset() + 0.5;
    const qreal scale = m_geometry.scale();
    const qreal arm = 4 * scale;
    p.setPen(QPen(QColor(220, 30, 30), 2.0 * scale, Qt::SolidLine, Qt::RoundCap));
    for (const gobang::Point &point : m_forbidden) {
        const QPointF centre = QPointF(m_geometry.cellOrigin(point)) + QPointF(middle, middle);
        p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }
    if (m_hint) {
        p.setPen(QPen(QColor(0, 150, 60), 2.5 * scale));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(m_geometry.cellOrigin(*m_hint)) + QPointF(middle, middle), 7.5 * scale, 7.5 * scale);
    }
}

void BoardCanvas::paintMoveNumbers(QImage &image) const
{
    if (m_numbers.empty())
        return;
    // Drawn in logical pixels, so that the glyphs are rendered at the image's own ratio.
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = labelFont();
    font.setBold(true);
    const int last = m_numbers.back().number;
    for (const gobang::NumberedStone &stone : m_numbers) {
        // Three digits take a smaller size to stay on the disc.
        const int pixels = stone.number >= 100 ? MoveNumberSmallPixels : MoveNumberPixels;
        font.setPixelSize(static_cast<int>(std::lround(pixels * m_geometry.scale())));
        p.setFont(font);
        if (stone.number == last)
            p.setPen(LastMoveNumberColour);
        else
            p.setPen(stone.stone == gobang::Stone::Black ? QColor(Qt::white) : QColor(Qt::black));
        p.drawText(m_geometry.stone(stone.point), Qt::AlignCenter, QString::number(stone.number));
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
    const QRect stone = m_geometry.stone(*m_cursor);
    const int left = devicePixel(stone.left(), dpr);
    const int top = devicePixel(stone.top(), dpr);
    const int right = devicePixel(stone.right(), dpr);
    const int bottom = devicePixel(stone.bottom(), dpr);
    const int arm = devicePixel(static_cast<int>(std::lround(CursorArm * m_geometry.scale())), dpr);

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
