#include "ui/board/AnalysisOverlay.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace {

// The expected stones are smaller than the real ones and let the board show through; their
// numbers are blue and slanted, apart from the move numbers of the real stones. The labels sit
// on a dark band.
constexpr int ExpectedStoneAlpha = 120;
constexpr qreal ExpectedStoneInset = 2.5;
const QColor ExpectedNumberOnBlack(150, 200, 255);
const QColor ExpectedNumberOnWhite(20, 80, 200);
const QColor CandidateRing(30, 110, 230);
const QColor LabelBand(20, 60, 140, 200);
constexpr int NumberPixels = 10;
constexpr int LabelPixels = 8;

} // namespace

QFont overlayFont(int pixels, qreal scale)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(pixels * scale)));
    return font;
}

void paintAnalysisOverlay(QImage &image, const BoardGeometry &geometry, const AnalysisOverlay &overlay)
{
    if (overlay.empty())
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = geometry.scale();
    QFont font = overlayFont(NumberPixels, scale);
    font.setItalic(true);
    p.setFont(font);
    const qreal inset = ExpectedStoneInset * scale;
    for (const gobang::NumberedStone &stone : overlay.expectedPlay) {
        const bool black = stone.stone == gobang::Stone::Black;
        const QRectF disc = QRectF(geometry.stone(stone.point)).adjusted(inset, inset, -inset, -inset);
        p.setPen(QPen(QColor(black ? 0 : 90, black ? 0 : 90, black ? 0 : 90, 200), scale));
        p.setBrush(black ? QColor(0, 0, 0, ExpectedStoneAlpha) : QColor(255, 255, 255, ExpectedStoneAlpha + 60));
        p.drawEllipse(disc);
        p.setPen(black ? ExpectedNumberOnBlack : ExpectedNumberOnWhite);
        p.drawText(disc, Qt::AlignCenter, QString::number(stone.number));
    }
    font = overlayFont(LabelPixels, scale);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    for (const AnalysisOverlay::Candidate &candidate : overlay.candidates) {
        const QRectF stone(geometry.stone(candidate.point));
        p.setPen(QPen(CandidateRing, 1.5 * scale));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(stone.adjusted(1, 1, -1, -1));
        // The label across the lower part of the stone, wide enough for its text.
        const qreal width = std::max(stone.width(), metrics.horizontalAdvance(candidate.label) + 2 * scale);
        const QRectF band(stone.center().x() - width / 2, stone.bottom() - metrics.height() + scale, width,
                          metrics.height());
        p.setPen(Qt::NoPen);
        p.setBrush(LabelBand);
        p.drawRoundedRect(band, 2 * scale, 2 * scale);
        p.setPen(Qt::white);
        p.drawText(band, Qt::AlignCenter, candidate.label);
    }
}
