#include "WindowFixture.h"

#include "game/Game.h"
#include "ui/art/Artwork.h"
#include "ui/board/BoardCanvas.h"

#include <QPushButton>
#include <QtTest>

#include <cmath>

// Run at the scale factor the test's environment sets (QT_SCALE_FACTOR), so that the whole window
// is painted at a ratio such as 1.5, as on a screen scaled by 150 %.
class CrispFramesTest : public QObject {
    Q_OBJECT

private slots:
    void framesAreWholeAndLinesKeepOneWeight();
    void gridLinesKeepOneWeight();
    void everyBoardSizeFillsTheBoardInWholePixels_data();
    void everyBoardSizeFillsTheBoardInWholePixels();
};

namespace {

// The lengths of the runs of colour along a column (or row) of image, from `from` to `to`.
QList<int> runsOf(const QImage &image, bool alongColumn, int at, int from, int to, QRgb colour)
{
    QList<int> runs;
    int run = 0;
    for (int i = from; i < to; ++i) {
        const QRgb pixel = alongColumn ? image.pixel(at, i) : image.pixel(i, at);
        if (qAlpha(pixel) == 255 && qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == colour) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.append(run);
    return runs;
}

int weightAt(qreal dpr)
{
    return std::max(1, static_cast<int>(std::lround(dpr)));
}

} // namespace

void CrispFramesTest::framesAreWholeAndLinesKeepOneWeight()
{
    WindowFixture f;
    const QImage window = f.window->grab().toImage();
    const qreal dpr = window.devicePixelRatio();
    QVERIFY2(std::abs(dpr - qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble()) < 1e-6, "the scale is not applied");
    const int weight = weightAt(dpr);
    const QRgb shadow = systemRgb(QPalette::Dark).rgb();
    const QRgb white = qRgb(255, 255, 255);

    struct Frame {
        const char *control;
        QRgb colour;
        int edgesPerSide; // lines of that colour across the control, on each axis
    };
    // A flat button's frame is one line all round; a swatch has a light outer and a light inner edge.
    for (const Frame &frame : {Frame{"replayButton", shadow, 2}, Frame{"startButton", shadow, 2},
                               Frame{"backgroundSwatch", white, 2}, Frame{"boardSwatch", white, 2}}) {
        const QRect logical(f.control(frame.control)->mapTo(f.window.get(), QPoint(0, 0)),
                            f.control(frame.control)->size());
        // Device pixels from just outside the control to just past it, through a column and a row
        // clear of the caption.
        const int left = static_cast<int>(std::floor(logical.left() * dpr)) - 1;
        const int right = static_cast<int>(std::ceil((logical.right() + 1) * dpr)) + 1;
        const int top = static_cast<int>(std::floor(logical.top() * dpr)) - 1;
        const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * dpr)) + 1;
        const int column = static_cast<int>(std::floor((logical.left() + 4.5) * dpr));
        const int row = static_cast<int>(std::floor((logical.top() + logical.height() / 2.0) * dpr));
        const QList<int> expected(frame.edgesPerSide, weight);
        QCOMPARE(runsOf(window, true, column, top, bottom, frame.colour), expected);
        QCOMPARE(runsOf(window, false, row, left, std::min(right, left + 4 * weight + 2), frame.colour).size() > 0, true);
    }
}

void CrispFramesTest::gridLinesKeepOneWeight()
{
    const qreal dpr = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    BoardCanvas canvas;
    const QColor grid(0, 0, 0);
    const QColor shadow(128, 128, 128);
    canvas.drawBoard(grid, shadow, gobang::Position(gobang::ClassicBoardSize));
    const QImage image = canvas.render(dpr);
    const int row = static_cast<int>(std::floor(200.5 * dpr));
    // Seventeen lines across, each as wide as every other, each with its shadow beside it.
    QCOMPARE(runsOf(image, false, row, 0, image.width(), grid.rgb()), QList<int>(17, weightAt(dpr)));
    QCOMPARE(runsOf(image, false, row, 0, image.width(), shadow.rgb()), QList<int>(17, weightAt(dpr)));
    QCOMPARE(runsOf(image, true, row, 0, image.height(), grid.rgb()), QList<int>(17, weightAt(dpr)));
}

void CrispFramesTest::everyBoardSizeFillsTheBoardInWholePixels_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("framed");
    for (const int size : gobang::PlayableBoardSizes) {
        for (const bool framed : {false, true})
            QTest::addRow("%d x %d%s", size, size, framed ? " framed" : "") << size << framed;
    }
}

void CrispFramesTest::everyBoardSizeFillsTheBoardInWholePixels()
{
    QFETCH(int, size);
    QFETCH(bool, framed);
    const qreal dpr = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    gobang::Position position(size);
    const gobang::Point corner{0, size - 1};
    position.set(corner, gobang::Stone::Black);
    BoardCanvas canvas;
    canvas.setCoordinateFrame(framed);
    const QColor grid(0, 0, 0);
    const QColor shadow(128, 128, 128);
    canvas.drawBoard(grid, shadow, position);
    const QImage image = canvas.render(dpr);
    const BoardGeometry &geometry = canvas.geometry();
    QCOMPARE(geometry.boardSize(), size);
    QCOMPARE(image.width(), static_cast<int>(std::ceil(BoardGeometry::LogicalSize * dpr - 1e-9)));

    // The grid reaches from the frame's band, or the image's edge, to within a cell of the far edge.
    const int band = framed ? BoardGeometry::FrameBand : 0;
    QVERIFY(geometry.gridLine(0) >= band && geometry.gridLine(0) < band + geometry.cellSize());
    QVERIFY(geometry.gridLine(size - 1) > BoardGeometry::LogicalSize - geometry.cellSize());
    // A row and a column halfway between two lines cross every line once, each line as wide as
    // every other and with its shadow beside it.
    const int between = static_cast<int>(std::floor((geometry.gridLine(size / 2) + geometry.cellSize() / 2.0) * dpr));
    QCOMPARE(runsOf(image, false, between, 0, image.width(), grid.rgb()), QList<int>(size, weightAt(dpr)));
    QCOMPARE(runsOf(image, false, between, 0, image.width(), shadow.rgb()), QList<int>(size, weightAt(dpr)));
    QCOMPARE(runsOf(image, true, between, 0, image.height(), grid.rgb()), QList<int>(size, weightAt(dpr)));

    // The stone is the stone image at the board's stone size, copied whole into its cell's corner.
    const QImage stone = Artwork::listImage(Artwork::BlackStone, dpr * geometry.scale());
    QCOMPARE(stone.width(), static_cast<int>(std::ceil(geometry.stoneSize() * dpr - 1e-9)));
    QVERIFY(geometry.stoneSize() < geometry.cellSize());
    const QPoint origin(static_cast<int>(std::floor(geometry.cellOrigin(corner).x() * dpr + 0.5)),
                        static_cast<int>(std::floor(geometry.cellOrigin(corner).y() * dpr + 0.5)));
    int discPixels = 0;
    for (int y = 0; y < stone.height(); ++y) {
        for (int x = 0; x < stone.width(); ++x) {
            if (qAlpha(stone.pixel(x, y)) == 255) {
                ++discPixels;
                QCOMPARE(image.pixel(origin + QPoint(x, y)), stone.pixel(x, y));
            }
        }
    }
    QVERIFY(discPixels > 0.6 * stone.width() * stone.height());
}

QTEST_MAIN(CrispFramesTest)
#include "CrispFramesTest.moc"
