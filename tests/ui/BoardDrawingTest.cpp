/*
 * Checks the board's drawing pixel by pixel, both on a bare canvas and in the whole window. The
 * canvas tests draw a position, add stones or marks on top, render at a given pixel ratio and
 * compare the image with the grid's colours or with the artwork's own images. The window tests
 * grab widgets after clicks and timer ticks to see wins, blinking and the background showing
 * through. The geometry is shared by all of them: on the classic board a cell is 25 pixels wide,
 * column x counted from 0 has its line at 11 + 25 * x, and its shadow lies one pixel further.
 */
#include "WindowFixture.h"

#include "ui/art/Artwork.h"
#include "ui/board/BoardCanvas.h"
#include "ui/board/BoardImage.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// The two tones differ from each other and from pure white, which the canvas treats as
// see-through, so a test can tell line, shadow and gap apart.
const QColor Grid(0, 0, 0);
const QColor Shadow(128, 128, 128);
// The window's own colour, expected wherever the board is see-through and no picture is set.
const QColor Amber(255, 192, 0);

bool transparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// The colour at logical pixel (x, y) of an image rendered at dpr: every device pixel inside it.
QList<QColor> deviceColours(const QImage &image, int x, int y, qreal dpr)
{
    // At a ratio of 1 or more the list holds at least one colour. Below 1 it could be empty, and a
    // loop over it would check nothing.
    QList<QColor> colours;
    // A device pixel belongs to the logical pixel in which its left edge falls. At 1.5, logical
    // column 36 covers device columns 54 and 55, and column 37 covers only 56. The 1e-9 keeps a
    // product that rounding left just above a whole number from being pushed up to the next one.
    const int from = static_cast<int>(std::ceil(x * dpr - 1e-9));
    const int to = static_cast<int>(std::ceil((x + 1) * dpr - 1e-9));
    for (int dx = from; dx < to; ++dx) {
        const int fy = static_cast<int>(std::ceil(y * dpr - 1e-9));
        const int ty = static_cast<int>(std::ceil((y + 1) * dpr - 1e-9));
        for (int dy = fy; dy < ty; ++dy)
            colours.append(image.pixelColor(dx, dy));
    }
    return colours;
}

using gobang::Stone;

// A classic board with stones on the points in column and row, counted from 1.
gobang::Position boardWith(std::initializer_list<std::tuple<int, int, Stone>> stones)
{
    // Points not listed stay empty. Point::numbered takes coordinates from 1, whereas the board's
    // own at(x, y) counts from 0.
    gobang::Position board(gobang::ClassicBoardSize);
    for (const auto &[column, row, stone] : stones)
        board.set(gobang::Point::numbered(column, row), stone);
    return board;
}

} // namespace

class BoardDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void aPressTurnsIntoThePointUnderIt_data();
    void aPressTurnsIntoThePointUnderIt();
    void theGridIsEmbossedLinesFrom11To411_data();
    void theGridIsEmbossedLinesFrom11To411();
    void aGridColourOfPureWhiteIsSeeThroughLikeTheFill_data();
    void aGridColourOfPureWhiteIsSeeThroughLikeTheFill();
    void stonesSitOnTheirCrossings_data();
    void stonesSitOnTheirCrossings();
    void theStoneImagesShareOneDisc();
    void stonesLieWhereThePainterPutsImages_data();
    void stonesLieWhereThePainterPutsImages();
    void renderingStaysCrispAtEveryPixelRatio_data();
    void renderingStaysCrispAtEveryPixelRatio();
    void blinkImagesOnlyKeepTheLastAtAPoint();
    void imagesDrawnAfterARenderingLookAsIfDrawnBeforeIt_data();
    void imagesDrawnAfterARenderingLookAsIfDrawnBeforeIt();
    void theWhiteFillShowsTheWindowBeneath();
    void aWinDrawsTheGridInTheEndColour();
    void theLastStoneBlinksBetweenItsTwoLooks();
    void nothingIsDrawnBeforeTheFirstActivation();
    void marksStayOnTheirPointsAtEverySize_data();
    void marksStayOnTheirPointsAtEverySize();
};

void BoardDrawingTest::theGridIsEmbossedLinesFrom11To411_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected"); // "C", "S" or "-" (see-through)

    // The text is stored as a QString, which is the type the column declares and QFETCH reads
    // back.
    const auto row = [](const char *name, QPoint p, const char *what) { QTest::newRow(name) << p << what; };
    // Row 100 lies between the horizontal lines at 86 and 111, so only vertical lines can colour
    // it. Row 200 lies in the same way between 186 and 211.
    row("inner vertical line", {36, 100}, "C");
    row("its shadow to the right", {37, 100}, "S");
    row("beside the shadow", {38, 100}, "-");
    row("last inner vertical", {386, 200}, "C");
    row("inner horizontal line", {100, 36}, "C");
    row("its shadow below", {100, 37}, "S");
    // Where lines cross, the horizontal pair wins with both its tones, so the verticals have to be
    // drawn first. Pixel (37, 36) would otherwise show the vertical line's shadow.
    row("crossing: the horizontal line lies on top", {37, 36}, "C");
    row("crossing: the horizontal shadow on top", {36, 37}, "S");
    row("inner line starts at 11", {36, 11}, "C");
    row("border left", {11, 200}, "C");
    row("border left shadow", {12, 200}, "S");
    row("border top", {200, 11}, "C");
    row("border right", {411, 200}, "C");
    row("border right shadow", {412, 200}, "S");
    row("border bottom", {200, 411}, "C");
    row("border bottom shadow", {200, 412}, "S");
    row("corner", {11, 11}, "C");
    row("outer shadow corner", {412, 412}, "S");
    row("outside the border", {10, 200}, "-");
    row("beyond the border shadow", {413, 200}, "-");
    row("the key pixel", {0, 424}, "-");
    row("inside a cell", {20, 20}, "-");
}

void BoardDrawingTest::theGridIsEmbossedLinesFrom11To411()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    BoardCanvas canvas;
    canvas.drawBoard(Grid, Shadow, gobang::Position(gobang::ClassicBoardSize));
    const QImage image = canvas.render(1.0);
    // 17 cells of 25 pixels make 425.
    QCOMPARE(image.size(), QSize(425, 425));
    if (expected == "-") {
        QVERIFY(transparent(image, pixel.x(), pixel.y()));
    } else {
        QCOMPARE(image.pixelColor(pixel), expected == "C" ? Grid : Shadow);
    }
}

void BoardDrawingTest::aGridColourOfPureWhiteIsSeeThroughLikeTheFill_data()
{
    QTest::addColumn<QColor>("grid");
    QTest::addColumn<QColor>("shadow");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected"); // "C", "S" or "-" (see-through)

    const QColor white(255, 255, 255);
    // One step away from white in a single channel must already count as an ordinary colour, so
    // the see-through test has to be exact.
    const QColor nearWhite(254, 255, 255);
    const auto row = [](const char *name, QColor grid, QColor shadow, QPoint p, const char *what) {
        QTest::newRow(name) << grid << shadow << p << what;
    };
    row("white grid: its line", white, Shadow, {36, 100}, "-");
    row("white grid: the shadow stays", white, Shadow, {37, 100}, "S");
    // A white line is not merely skipped. It erases what lies beneath, so the vertical shadow at
    // (37, 36) disappears where the horizontal line crosses it.
    row("white grid: a horizontal line clears the vertical shadow", white, Shadow, {37, 36}, "-");
    row("white grid: the border", white, Shadow, {11, 200}, "-");
    row("white grid: the border's shadow", white, Shadow, {12, 200}, "S");
    row("white shadow: the line stays", Grid, white, {36, 100}, "C");
    row("white shadow: its shadow", Grid, white, {37, 100}, "-");
    row("white shadow: a horizontal shadow clears the vertical line", Grid, white, {36, 37}, "-");
    row("white shadow: a horizontal line covers it", Grid, white, {37, 36}, "C");
    row("all white: a crossing", white, white, {36, 36}, "-");
    row("nearly white is a colour", nearWhite, Shadow, {36, 100}, "C");
}

void BoardDrawingTest::aGridColourOfPureWhiteIsSeeThroughLikeTheFill()
{
    QFETCH(QColor, grid);
    QFETCH(QColor, shadow);
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    BoardCanvas canvas;
    canvas.drawBoard(grid, shadow, gobang::Position(gobang::ClassicBoardSize));
    const QImage image = canvas.render(1.0);
    if (expected == "-") {
        QVERIFY(transparent(image, pixel.x(), pixel.y()));
    } else {
        QCOMPARE(image.pixelColor(pixel), expected == "C" ? grid : shadow);
    }
}

void BoardDrawingTest::stonesSitOnTheirCrossings_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("white");
    QTest::newRow("black at (1, 1)") << 1 << 1 << false;
    QTest::newRow("white at (17, 17)") << 17 << 17 << true;
    QTest::newRow("black at (9, 4)") << 9 << 4 << false;
}

void BoardDrawingTest::stonesSitOnTheirCrossings()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, white);
    BoardCanvas canvas;
    canvas.drawBoard(Grid, Shadow, boardWith({{x, y, white ? Stone::White : Stone::Black}}));
    const QImage image = canvas.render(1.0);
    const QImage stone = Artwork::listImage(white ? Artwork::WhiteStone : Artwork::BlackStone);
    // For (9, 4) the image starts at (200, 75), which puts its centre pixel (11, 11) on the
    // crossing at (211, 86).
    const int left = (x - 1) * 25;
    const int top = (y - 1) * 25;
    // The image lies with its top-left corner at ((x - 1) * 25, (y - 1) * 25): every pixel of
    // its disc is the stone's, and the disc's centre is the crossing at 11 + 25 * (x - 1).
    for (int dy = 0; dy < 23; ++dy) {
        for (int dx = 0; dx < 23; ++dx) {
            if (Artwork::inStoneDisc(dx, dy, 1.0))
                QCOMPARE(image.pixel(left + dx, top + dy), stone.pixel(dx, dy));
        }
    }
    // The disc spans columns 1 to 21 of the 23 in the middle row, so it is centred on 11 and
    // leaves one clear pixel on either side.
    QVERIFY(Artwork::inStoneDisc(11, 11, 1.0));
    QVERIFY(Artwork::inStoneDisc(1, 11, 1.0) && Artwork::inStoneDisc(21, 11, 1.0));
    QVERIFY(!Artwork::inStoneDisc(0, 11, 1.0) && !Artwork::inStoneDisc(22, 11, 1.0));
    const QColor centre = image.pixelColor(left + 11, top + 11);
    // The wide gap between the two limits leaves room for shading while still telling the colours
    // apart.
    QVERIFY(white ? centre.lightness() > 180 : centre.lightness() < 80);
    // Just outside the disc the grid goes on, or the window shows through.
    QVERIFY(transparent(image, left + 1, top + 1) || image.pixelColor(left + 1, top + 1) == Grid
            || image.pixelColor(left + 1, top + 1) == Shadow);
}

void BoardDrawingTest::theStoneImagesShareOneDisc()
{
    // A blink replaces one of these images by another on the same point. With equal outlines the
    // new image covers exactly the pixels of the old one, and no rim is left behind.
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage reference = Artwork::listImage(Artwork::BlackStone, dpr);
        // The size is rounded up: at 1.5, 23 * 1.5 = 34.5 gives 35 device pixels.
        QCOMPARE(reference.width(), static_cast<int>(std::ceil(23 * dpr - 1e-9)));
        for (const int index : {Artwork::WhiteStone, Artwork::WhiteStoneDimmed, Artwork::BlackStoneDimmed}) {
            const QImage image = Artwork::listImage(index, dpr);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Fully opaque inside the disc, fully clear outside it, the same pixels for all.
                    const int alpha = qAlpha(image.pixel(x, y));
                    QVERIFY(alpha == 0 || alpha == 255);
                    QCOMPARE(alpha, qAlpha(reference.pixel(x, y)));
                    // Here x and y are device pixels, so the ratio has to be passed along for the
                    // disc to be scaled to match.
                    QCOMPARE(alpha == 255, Artwork::inStoneDisc(x, y, dpr));
                }
            }
        }
    }
    // The dimmed looks differ from the normal ones, the outline does not.
    const QImage white = Artwork::listImage(Artwork::WhiteStone);
    const QImage dimmed = Artwork::listImage(Artwork::WhiteStoneDimmed);
    // Dimming works in opposite directions: a white stone gets darker, a black one lighter.
    QVERIFY(white.pixelColor(11, 11).lightness() > dimmed.pixelColor(11, 11).lightness());
    const QImage black = Artwork::listImage(Artwork::BlackStone);
    const QImage grey = Artwork::listImage(Artwork::BlackStoneDimmed);
    QVERIFY(grey.pixelColor(11, 11).lightness() > black.pixelColor(11, 11).lightness() + 40);
    // Every other image of the list is there and drawn.
    for (int index = 0; index < Artwork::ImageCount; ++index) {
        const QImage image = Artwork::listImage(index);
        QCOMPARE(image.size(), QSize(23, 23));
        int opaque = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 23; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        // More than 60 of the 529 pixels must be mostly opaque, which rules out an empty image;
        // the index is printed to show which one failed.
        QVERIFY2(opaque > 60, qPrintable(QString::number(index)));
        // No pure white: it would be taken for the board's see-through fill.
        if (Artwork::isStone(index)) {
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 23; ++x)
                    QVERIFY(image.pixel(x, y) != qRgb(255, 255, 255));
        }
    }
}

void BoardDrawingTest::stonesLieWhereThePainterPutsImages_data()
{
    QTest::addColumn<qreal>("dpr");
    // Ratios such as 1.1 and 1.3 put many cell corners between device pixels (25 * 1.1 = 27.5),
    // which is where two ways of rounding can disagree.
    for (const qreal dpr : {1.0, 1.1, 1.25, 1.3, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::newRow(qPrintable(QString::number(dpr))) << dpr;
}

void BoardDrawingTest::stonesLieWhereThePainterPutsImages()
{
    // The stones are copied in device pixels; they must land where a painter working in logical
    // pixels puts the same image, at every ratio, whatever its rounding.
    QFETCH(qreal, dpr);
    // The stones lie in both the first and the last column, and in rows from top to bottom, so
    // that a rounding error growing with the distance would show.
    const gobang::Position board = boardWith(
        {{1, 1, Stone::Black}, {2, 2, Stone::White}, {9, 4, Stone::Black}, {16, 17, Stone::White}, {17, 17, Stone::Black}});
    BoardCanvas canvas;
    canvas.drawBoard(Grid, Shadow, board);
    const QImage image = canvas.render(dpr);

    QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    // The ratio is set before the painter starts, so that the painter takes logical coordinates
    // and scales them itself.
    expected.setDevicePixelRatio(dpr);
    QPainter painter(&expected);
    for (int x = 0; x < board.size(); ++x) {
        for (int y = 0; y < board.size(); ++y) {
            if (board.at(x, y) != Stone::Empty)
                painter.drawImage(QPoint(x * 25, y * 25),
                                  Artwork::listImage(board.at(x, y) == Stone::White ? Artwork::WhiteStone : Artwork::BlackStone, dpr));
        }
    }
    painter.end();
    int stonePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels covered by a stone are compared, because the expected image has no grid.
            if (qAlpha(expected.pixel(x, y)) == 255) {
                ++stonePixels;
                QCOMPARE(image.pixel(x, y), expected.pixel(x, y));
            }
        }
    }
    // Guards against a loop that compared next to nothing. A disc 21 pixels across covers about
    // 346 pixels, so 300 for each of the five stones, scaled by the square of the ratio, is a
    // lower bound with some slack.
    QVERIFY(stonePixels > 5 * 300 * dpr * dpr);
}

void BoardDrawingTest::renderingStaysCrispAtEveryPixelRatio_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void BoardDrawingTest::renderingStaysCrispAtEveryPixelRatio()
{
    QFETCH(qreal, dpr);
    BoardCanvas canvas;
    canvas.drawBoard(Grid, Shadow, boardWith({{4, 4, Stone::Black}}));
    const QImage image = canvas.render(dpr);
    // At 1.5, 425 * 1.5 = 637.5 is rounded up to 638.
    QCOMPARE(image.width(), static_cast<int>(std::ceil(425 * dpr - 1e-9)));
    QCOMPARE(image.devicePixelRatio(), dpr);
    // Every device pixel of a line has the line's colour: nothing is blended.
    for (const QColor &c : deviceColours(image, 36, 200, dpr))
        QCOMPARE(c, Grid);
    for (const QColor &c : deviceColours(image, 37, 200, dpr))
        QCOMPARE(c, Shadow);
    for (const QColor &c : deviceColours(image, 39, 200, dpr))
        QCOMPARE(c.alpha(), 0);
    // Along a whole row, each pixel is either clear or fully opaque.
    const int row = static_cast<int>(std::floor(200 * dpr));
    for (int x = 0; x < image.width(); ++x) {
        const int alpha = qAlpha(image.pixel(x, row));
        QVERIFY(alpha == 0 || alpha == 255);
    }
    // The stone's centre is at the crossing.
    const QPoint centre(static_cast<int>(std::floor(86.5 * dpr)), static_cast<int>(std::floor(86.5 * dpr)));
    QVERIFY(image.pixelColor(centre).lightness() < 80);
}

void BoardDrawingTest::blinkImagesOnlyKeepTheLastAtAPoint()
{
    BoardCanvas canvas;
    canvas.drawBoard(Grid, Shadow, boardWith({{2, 2, Stone::Black}}));
    const QImage normal = canvas.render(1.0);
    canvas.drawStone(gobang::Point::numbered(2, 2), Artwork::BlackStoneDimmed);
    const QImage dimmed = canvas.render(1.0);
    QVERIFY(dimmed.pixel(36, 36) != normal.pixel(36, 36));
    // The stone's image starts at 25, so board pixel 36 is pixel 11 of the image.
    QCOMPARE(dimmed.pixel(36, 36), Artwork::listImage(Artwork::BlackStoneDimmed).pixel(11, 11));
    // The last round has i = 999, which is odd and draws the dimmed stone. The result must
    // therefore equal the earlier dimmed picture, with no trace of the 999 images before it.
    for (int i = 0; i < 1000; ++i)
        canvas.drawStone(gobang::Point::numbered(2, 2), i % 2 == 0 ? Artwork::BlackStone : Artwork::BlackStoneDimmed);
    QCOMPARE(canvas.render(1.0), dimmed);
}

void BoardDrawingTest::imagesDrawnAfterARenderingLookAsIfDrawnBeforeIt_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void BoardDrawingTest::imagesDrawnAfterARenderingLookAsIfDrawnBeforeIt()
{
    QFETCH(qreal, dpr);
    const gobang::Position board =
        boardWith({{2, 2, Stone::Black}, {9, 9, Stone::White}, {17, 17, Stone::Black}, {17, 1, Stone::White}});
    // The point (2, 2) is drawn twice, with other points in between, so the order matters: it must
    // end up normal while the other three end up dimmed.
    const auto blinks = [](BoardCanvas &canvas) {
        using gobang::Point;
        canvas.drawStone(Point::numbered(2, 2), Artwork::BlackStoneDimmed);
        canvas.drawStone(Point::numbered(9, 9), Artwork::WhiteStoneDimmed);
        canvas.drawStone(Point::numbered(17, 17), Artwork::BlackStoneDimmed);
        canvas.drawStone(Point::numbered(2, 2), Artwork::BlackStone);
        canvas.drawStone(Point::numbered(17, 1), Artwork::WhiteStoneDimmed);
    };

    BoardCanvas shown;
    shown.drawBoard(Grid, Shadow, board);
    // Rendering here, before the blinks, is what sets this canvas apart from the second one, which
    // renders only once at the end.
    const QImage before = shown.render(dpr);
    blinks(shown);
    const QImage after = shown.render(dpr);

    BoardCanvas unseen;
    unseen.drawBoard(Grid, Shadow, board);
    blinks(unseen);
    QCOMPARE(after, unseen.render(dpr));
    // The copy taken before the blinks is left as it was.
    BoardCanvas plain;
    plain.drawBoard(Grid, Shadow, board);
    // Copies of a QImage share their pixels until one is changed. If later stones were painted
    // into the shared pixels, this earlier picture would change with them.
    QCOMPARE(before, plain.render(dpr));
    // Without this, the comparisons above would also hold if drawStone had no effect at all.
    QVERIFY(after != before);
}

void BoardDrawingTest::theWhiteFillShowsTheWindowBeneath()
{
    WindowFixture f;
    const QImage shot = f.window->grab().toImage();
    // Inside a cell and the margin inside the border: the window's amber.
    QCOMPARE(shot.pixelColor(9 + 20, 9 + 20), Amber);
    QCOMPARE(shot.pixelColor(9 + 5, 9 + 5), Amber);
    QCOMPARE(shot.pixelColor(9 + 0, 9 + 424), Amber);
    const QColor buttonText = systemRgb(QPalette::ButtonText);
    const QColor buttonShadow = systemRgb(QPalette::Dark);
    QCOMPARE(shot.pixelColor(9 + 36, 9 + 100), buttonText);
    QCOMPARE(shot.pixelColor(9 + 37, 9 + 100), buttonShadow);

    // A background picture shows through the board's white too.
    const QString path = QDir::temp().absoluteFilePath(QStringLiteral("gobang-ui-test-%1.bmp").arg(QCoreApplication::applicationPid()));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 60));
    // BMP keeps the colours exact, so the picture can be compared by equality.
    QVERIFY(picture.save(path, "BMP"));
    f.dialogs->chosenFiles = {path};
    QTest::keySequence(f.window.get(), QKeySequence(Qt::CTRL | Qt::Key_B));
    // The file is gone before the picture shows, so the window must not need to open it again once
    // the key sequence has been handled.
    QFile::remove(path);
    QVERIFY(f.dialogs->messages.isEmpty());
    // The picture is decoded away from the window's thread and shows once it is ready.
    QTRY_COMPARE(f.window->grab().toImage().pixelColor(2, 2), QColor(30, 120, 60));
    const QImage withPicture = f.window->grab().toImage();
    QCOMPARE(withPicture.pixelColor(9 + 20, 9 + 20), QColor(30, 120, 60));
    QCOMPARE(withPicture.pixelColor(2, 2), QColor(30, 120, 60));
    QCOMPARE(withPicture.pixelColor(9 + 36, 9 + 100), buttonText);
}

void BoardDrawingTest::aWinDrawsTheGridInTheEndColour()
{
    WindowFixture f;
    QTest::mouseClick(f.control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The first side fills column 17 from the top and the second answers in column 15. The fifth
    // round has no answer, because the stone at (17, 5) completes five in a row and ends the game.
    for (int y = 1; y <= 5; ++y) {
        f.clickPoint(17, y);
        if (y < 5)
            f.clickPoint(15, y);
    }
    QCOMPARE(f.dialogs->messages.size(), 1);
    const QColor buttonShadow = systemRgb(QPalette::Dark);
    const QImage board = f.control("board")->grab().toImage();
    // Both tones of every line are the button-shadow colour.
    QCOMPARE(board.pixelColor(36, 300), buttonShadow);
    QCOMPARE(board.pixelColor(37, 300), buttonShadow);
    QCOMPARE(board.pixelColor(11, 300), buttonShadow);
    QCOMPARE(board.pixelColor(200, 411), buttonShadow);
    // The winning stone at (17, 5) is drawn: its centre lies on (411, 111).
    QVERIFY(board.pixelColor(411, 111).lightness() < 80);

    // A new game draws the grid in the board colour again.
    QTest::mouseClick(f.control("startButton"), Qt::LeftButton);
    const QImage fresh = f.control("board")->grab().toImage();
    QCOMPARE(fresh.pixelColor(36, 300), systemRgb(QPalette::ButtonText));
}

void BoardDrawingTest::theLastStoneBlinksBetweenItsTwoLooks()
{
    WindowFixture f;
    QWidget *board = f.control("board");
    // Before the first stone nothing blinks.
    const QImage before = board->grab().toImage();
    // With no last move on the board, a tick must leave every pixel as it was.
    f.game().secondTick();
    QCOMPARE(board->grab().toImage(), before);

    f.clickPoint(6, 6);
    // The computer has already answered when the click returns, so the last move is its white
    // stone. The point counts from 0, which is why the centre below is x * 25 + 11 without
    // subtracting 1.
    const gobang::Point white = *f.game().lastMove();
    QCOMPARE(f.game().position().at(white), Stone::White);
    const QPoint centre(white.x * 25 + 11, white.y * 25 + 11);
    const QRgb normal = Artwork::listImage(Artwork::WhiteStone).pixel(11, 11);
    const QRgb dimmed = Artwork::listImage(Artwork::WhiteStoneDimmed).pixel(11, 11);
    QCOMPARE(board->grab().toImage().pixel(centre), normal);

    QList<QRgb> looks;
    for (int tick = 0; tick < 4; ++tick) {
        // Firing the timer's signal by hand avoids waiting for real seconds. The direct call runs
        // directly connected slots before it returns, so the grab that follows sees the new look.
        QMetaObject::invokeMethod(f.timer("secondTimer"), "timeout", Qt::DirectConnection);
        looks.append(board->grab().toImage().pixel(centre));
    }
    // The stone starts in its normal look, so the first tick dims it. The extra parentheses keep
    // the commas in the list from splitting the macro's arguments.
    QCOMPARE(looks, (QList<QRgb>{dimmed, normal, dimmed, normal}));
}

void BoardDrawingTest::nothingIsDrawnBeforeTheFirstActivation()
{
    WindowFixture f(false);
    auto *board = f.control<BoardImage>("board");
    QVERIFY(board->canvas().isBlank());
    const QImage image = board->canvas().render(1.0);
    // Once the board is drawn, pixel (36, 100) lies on a grid line, so finding it clear shows that
    // there is no grid yet.
    QVERIFY(transparent(image, 36, 100));
}

void BoardDrawingTest::marksStayOnTheirPointsAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : gobang::PlayableBoardSizes)
        QTest::addRow("%d x %d", size, size) << size;
}

void BoardDrawingTest::marksStayOnTheirPointsAtEverySize()
{
    QFETCH(int, size);
    BoardCanvas canvas;
    canvas.drawBoard(Grid, Shadow, gobang::Position(size));
    // The deep copy gives this picture pixels of its own, which later drawing on the canvas cannot
    // touch.
    const QImage plain = canvas.render(1.0).copy();
    const BoardGeometry &geometry = canvas.geometry();
    // The three marks go to three corners of the board, where a mark that is too large or
    // misplaced would soon run over an edge. These points count from 0, so the last one is size -
    // 1.
    const gobang::Point forbidden{size - 1, size - 1};
    const gobang::Point hint{0, 0};
    const gobang::Point cursor{size - 1, 0};
    // Both setters must return true when they put new marks on a board that had none.
    QVERIFY(canvas.setMarks({forbidden}, hint));
    QVERIFY(canvas.setCursorMark(cursor));
    const QImage marked = canvas.render(1.0);

    // Each mark changes pixels of its own point's cell and of no other.
    QHash<int, int> changedInCell; // by the index of the point's row and column
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            const std::optional<gobang::Point> point = geometry.pointAt({x, y});
            // A pixel outside every cell gives an empty point, which equals none of the three. The
            // test then ends here, so the point can be dereferenced below.
            QVERIFY2(point == forbidden || point == hint || point == cursor, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++changedInCell[point->y * size + point->x];
        }
    }
    for (const gobang::Point point : {forbidden, hint, cursor})
        QVERIFY(changedInCell.value(point.y * size + point.x) > 10);
    // The cross lies on the forbidden point's crossing, the ring around the hint's.
    const QColor cross = marked.pixelColor(geometry.gridLine(forbidden.x), geometry.gridLine(forbidden.y));
    QVERIFY(cross.red() > 150 && cross.green() < 100);
    // The hint is a ring, so the pixel at its centre has to stay as it was without marks.
    QCOMPARE(marked.pixel(geometry.gridLine(hint.x), geometry.gridLine(hint.y)),
             plain.pixel(geometry.gridLine(hint.x), geometry.gridLine(hint.y)));
}

void BoardDrawingTest::aPressTurnsIntoThePointUnderIt_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // QPoint(0, 0) counts as a null point, which QTest::mouseClick replaces by the widget's
    // centre. The row uses (0, 1) so that the press lands where it says.
    QTest::newRow("first column") << QPoint(0, 1) << 0 << 0;
    QTest::newRow("last pixel of the first cell") << QPoint(24, 24) << 0 << 0;
    // Cells begin at multiples of 25: 25 / 25 and 49 / 25 both give 1, while 24 / 25 still gives
    // 0.
    QTest::newRow("first pixel of the next cell") << QPoint(25, 49) << 1 << 1;
    QTest::newRow("last pixel") << QPoint(424, 424) << 16 << 16;
    QTest::newRow("top-right corner") << QPoint(424, 0) << 16 << 0;
    // An x of -1 stands for no point. Pixel 425 would be column 17, one past the last.
    QTest::newRow("right of the board") << QPoint(425, 10) << -1 << -1;
    QTest::newRow("below the board") << QPoint(10, 430) << -1 << -1;
    // In C++ -1 / 25 is 0, so division alone would place this press in the first column; negative
    // pixels need a check of their own.
    QTest::newRow("left of the board") << QPoint(-1, 10) << -1 << -1;
}

void BoardDrawingTest::aPressTurnsIntoThePointUnderIt()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, x);
    QFETCH(int, y);
    // A default geometry is that of the classic board, with points from 0 to 16.
    const std::optional<gobang::Point> point = BoardGeometry().pointAt(pixel);
    QCOMPARE(point.has_value(), x != -1);
    if (point) {
        QCOMPARE(point->x, x);
        QCOMPARE(point->y, y);
        // A press there reaches the game as a press on that point.
        BoardImage board;
        QList<gobang::Point> pressed;
        connect(&board, &BoardImage::pressed, [&](Qt::MouseButton, gobang::Point at) { pressed.append(at); });
        QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, pixel);
        // Comparing the whole list also checks that one click reports exactly one press.
        QCOMPARE(pressed, QList<gobang::Point>{*point});
    }
}

QTEST_MAIN(BoardDrawingTest)
#include "BoardDrawingTest.moc"
