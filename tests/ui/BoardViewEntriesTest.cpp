#include "WindowFixture.h"

#include "ui/board/BoardGeometry.h"
#include "ui/board/BoardImage.h"
#include "ui/board/CoordinateNames.h"
#include "ui/widgets/HintTiming.h"

#include <QAccessible>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// The logical pixels of the stone on point (x, y), in an image grabbed at its ratio.
QRect stoneArea(const QImage &image, int x, int y)
{
    const qreal dpr = image.devicePixelRatio();
    const auto at = [dpr](int logical) { return static_cast<int>(std::floor(logical * dpr)); };
    const QPoint origin((x - 1) * 25, (y - 1) * 25);
    return QRect(QPoint(at(origin.x() + 3), at(origin.y() + 3)), QPoint(at(origin.x() + 20), at(origin.y() + 20)));
}

int countPixels(const QImage &image, const QRect &area, bool (*matches)(const QColor &))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

bool red(const QColor &c)
{
    return c.red() > 180 && c.green() < 110 && c.blue() < 110;
}
bool light(const QColor &c)
{
    return c.lightness() > 200;
}
bool dark(const QColor &c)
{
    return c.lightness() < 60;
}

// The width of the dark pixels in area of image, given in logical pixels: 0 when none are dark.
int inkWidth(const QImage &image, const QRect &area)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect device(QPoint(static_cast<int>(area.left() * dpr), static_cast<int>(area.top() * dpr)),
                       QPoint(static_cast<int>(area.right() * dpr), static_cast<int>(area.bottom() * dpr)));
    int left = device.right() + 1;
    int right = device.left() - 1;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (dark(image.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

struct TwoPlayerFixture : WindowFixture {
    TwoPlayerFixture()
    {
        QTest::mouseClick(control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    QAction *entry(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    QImage board() const { return control("board")->grab().toImage(); }
};

} // namespace

class BoardViewEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void moveNumbersAreWrittenOnTheStonesOnlyWhenAskedFor();
    void theHighlightedNumberFollowsTheLastStone();
    void theEntriesAreKeptAcrossRuns_data();
    void theEntriesAreKeptAcrossRuns();
    void restingOnAPointHintsItsCoordinate();
    void noCoordinateHintUnlessAskedFor();
    void pointsAreNamedInTheStyleShown_data();
    void pointsAreNamedInTheStyleShown();
    void theCoordinateFrameLettersTheBoardAndNamesItsPoints();
};

void BoardViewEntriesTest::moveNumbersAreWrittenOnTheStonesOnlyWhenAskedFor()
{
    TwoPlayerFixture f;
    QAction *numbers = f.entry("moveNumbersEntry");
    QVERIFY(numbers->isCheckable());
    QVERIFY(!numbers->isChecked());
    f.clickPoint(5, 5);
    f.clickPoint(6, 5);
    f.clickPoint(7, 5);
    const QImage plain = f.board();

    numbers->trigger();
    const QImage numbered = f.board();
    // Light digits on the black stone, dark ones on the white stone, red ones on the last stone.
    const QRect black = stoneArea(plain, 5, 5);
    const QRect white = stoneArea(plain, 6, 5);
    const QRect last = stoneArea(plain, 7, 5);
    QVERIFY(countPixels(numbered, black, light) > countPixels(plain, black, light));
    QVERIFY(countPixels(numbered, white, dark) > countPixels(plain, white, dark));
    QCOMPARE(countPixels(plain, last, red), 0);
    QVERIFY(countPixels(numbered, last, red) > 3);
    QCOMPARE(countPixels(numbered, black, red), 0);
    QCOMPARE(countPixels(numbered, white, red), 0);
    // Nothing is written away from the stones.
    QCOMPARE(numbered.copy(stoneArea(plain, 9, 9)), plain.copy(stoneArea(plain, 9, 9)));

    numbers->trigger();
    QCOMPARE(f.board(), plain);
}

void BoardViewEntriesTest::theHighlightedNumberFollowsTheLastStone()
{
    TwoPlayerFixture f;
    f.entry("moveNumbersEntry")->trigger();
    const QImage empty = f.board();
    for (const QPoint &point : {QPoint(5, 5), QPoint(6, 5), QPoint(7, 5), QPoint(8, 5)})
        f.clickPoint(point.x(), point.y());
    QImage shot = f.board();
    QVERIFY(countPixels(shot, stoneArea(shot, 8, 5), red) > 3);
    QCOMPARE(countPixels(shot, stoneArea(shot, 6, 5), red), 0);
    // The last stone keeps its number while it blinks.
    for (int tick = 0; tick < 2; ++tick) {
        QMetaObject::invokeMethod(f.timer("secondTimer"), "timeout", Qt::DirectConnection);
        shot = f.board();
        QVERIFY(countPixels(shot, stoneArea(shot, 8, 5), red) > 3);
    }

    QTest::mouseClick(f.control("undoButton"), Qt::LeftButton);
    shot = f.board();
    QVERIFY(countPixels(shot, stoneArea(shot, 6, 5), red) > 3);
    QCOMPARE(countPixels(shot, stoneArea(shot, 8, 5), red), 0);

    // A replay numbers the stones as it puts them back.
    QTest::mouseClick(f.control("replayButton"), Qt::LeftButton);
    QMetaObject::invokeMethod(f.timer("replayTimer"), "timeout", Qt::DirectConnection);
    shot = f.board();
    QVERIFY(countPixels(shot, stoneArea(shot, 5, 5), red) > 3);
    QMetaObject::invokeMethod(f.timer("replayTimer"), "timeout", Qt::DirectConnection);
    shot = f.board();
    QCOMPARE(countPixels(shot, stoneArea(shot, 5, 5), red), 0);
    QVERIFY(countPixels(shot, stoneArea(shot, 6, 5), red) > 3);

    QTest::mouseClick(f.control("startButton"), Qt::LeftButton);
    QCOMPARE(f.board(), empty);
}

void BoardViewEntriesTest::theEntriesAreKeptAcrossRuns_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("move numbers") << QStringLiteral("moveNumbersEntry") << QStringLiteral("显示手数");
    QTest::newRow("coordinate hints") << QStringLiteral("coordinateHintsEntry") << QStringLiteral("坐标提示");
    QTest::newRow("coordinate frame") << QStringLiteral("coordinateFrameEntry") << QStringLiteral("显示坐标");
    QTest::newRow("play white") << QStringLiteral("playWhiteEntry") << QStringLiteral("执白");
}

void BoardViewEntriesTest::theEntriesAreKeptAcrossRuns()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    {
        WindowFixture f(false);
        auto *action = f.window->findChild<QAction *>(entry);
        QCOMPARE(action->text(), caption);
        QVERIFY(!action->isChecked());
        action->trigger();
    }
    const auto shown = [&](const GobangWindow &window) {
        const auto *board = window.findChild<BoardImage *>(QStringLiteral("board"));
        if (entry == QLatin1String("moveNumbersEntry"))
            return board->moveNumbersShown();
        if (entry == QLatin1String("coordinateHintsEntry"))
            return board->coordinateHintsShown();
        if (entry == QLatin1String("coordinateFrameEntry"))
            return board->coordinateFrameShown();
        return window.game().personSide() == 1;
    };
    {
        GobangWindow window(std::make_unique<ScriptedDialogs>());
        QVERIFY(window.findChild<QAction *>(entry)->isChecked());
        QVERIFY(shown(window));
        window.findChild<QAction *>(entry)->trigger();
    }
    GobangWindow window(std::make_unique<ScriptedDialogs>());
    QVERIFY(!window.findChild<QAction *>(entry)->isChecked());
    QVERIFY(!shown(window));
}

void BoardViewEntriesTest::restingOnAPointHintsItsCoordinate()
{
    TwoPlayerFixture f;
    f.entry("coordinateHintsEntry")->trigger();
    QWidget *board = f.control("board");
    QTest::mouseMove(board, QPoint(7 * 25 + 12, 11 * 25 + 12));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), QStringLiteral("08-12"));

    QTest::mouseMove(board, QPoint(16 * 25 + 3, 0 * 25 + 20));
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("17-01"), 3000);
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(16 * 25 + 3, 20));
    QVERIFY(!QToolTip::isVisible());
}

void BoardViewEntriesTest::noCoordinateHintUnlessAskedFor()
{
    TwoPlayerFixture f;
    QWidget *board = f.control("board");
    QTest::mouseMove(board, QPoint(7 * 25 + 12, 11 * 25 + 12));
    QTest::qWait(2 * HintTiming::RestBeforeShowing);
    QVERIFY(!QToolTip::isVisible());
}

void BoardViewEntriesTest::pointsAreNamedInTheStyleShown_data()
{
    // The move list counts rows from the top, players from the bottom.
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("listStyle");
    QTest::addColumn<QString>("frameStyle");
    QTest::newRow("the top-left corner") << 17 << 1 << 1 << "01-01"
                                         << "a17";
    QTest::newRow("the lower left corner") << 17 << 1 << 17 << "01-17"
                                           << "a1";
    QTest::newRow("i is a column of its own") << 17 << 9 << 8 << "09-08"
                                              << "i10";
    QTest::newRow("the centre of 15") << 15 << 8 << 8 << "08-08"
                                      << "h8";
    QTest::newRow("the lower right of 15") << 15 << 15 << 15 << "15-15"
                                           << "o1";
    QTest::newRow("the top right of 20") << 20 << 20 << 1 << "20-01"
                                         << "t20";
}

void BoardViewEntriesTest::pointsAreNamedInTheStyleShown()
{
    QFETCH(int, boardSize);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, listStyle);
    QFETCH(QString, frameStyle);
    const gobang::Point point = gobang::Point::numbered(column, row);
    QCOMPARE(CoordinateNames::pointName(point, boardSize, false), listStyle);
    QCOMPARE(CoordinateNames::pointName(point, boardSize, true), frameStyle);
}

void BoardViewEntriesTest::theCoordinateFrameLettersTheBoardAndNamesItsPoints()
{
    TwoPlayerFixture f;
    auto *board = f.control<BoardImage>("board");
    const QImage plain = f.board();
    // Above the first line the window's colour shows while the frame is off, the letters while it is on.
    const auto bandInk = [](const QImage &image) {
        const int rows = static_cast<int>(std::floor(10 * image.devicePixelRatio()));
        return countPixels(image, QRect(0, 0, image.width(), rows), dark);
    };
    QCOMPARE(bandInk(plain), 0);

    f.entry("coordinateFrameEntry")->trigger();
    QVERIFY(board->coordinateFrameShown());
    QVERIFY(bandInk(f.board()) > 20);
    // The rows are numbered from the bottom: "17" beside the top line is wider than "1" beside
    // the bottom one.
    const BoardGeometry &geometry = board->canvas().geometry();
    const auto rowLabelWidth = [&](const QImage &image, int index) {
        const int half = geometry.cellSize() / 2;
        return inkWidth(image, QRect(0, geometry.gridLine(index) - half, BoardGeometry::FrameBand - 2, 2 * half));
    };
    const QImage framed = f.board();
    QVERIFY2(rowLabelWidth(framed, 16) > 0, "the bottom row has its number");
    QVERIFY2(rowLabelWidth(framed, 0) > rowLabelWidth(framed, 16), "17 at the top, 1 at the bottom");
    f.clickPoint(8, 12);
    QCOMPARE(f.stoneAt(8, 12), gobang::Stone::Black);
    QCOMPARE(board->coordinateText(gobang::Point::numbered(8, 12)), QStringLiteral("h6"));
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(board)->child(11 * 17 + 7);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("h6 黑 最后一手"));
    // The grid has shrunk: a click lands on the point drawn under it.
    f.clickPoint(17, 17);
    QCOMPARE(f.stoneAt(17, 17), gobang::Stone::White);
    f.entry("coordinateHintsEntry")->trigger();
    QTest::mouseMove(board, board->canvas().geometry().cell(gobang::Point::numbered(9, 8)).center());
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("i10"), 3000);

    // Off again, the board and its names are as they were.
    f.entry("coordinateFrameEntry")->trigger();
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("08-12 黑"));
    QTest::mouseClick(f.control("undoButton"), Qt::LeftButton);
    QCOMPARE(f.board(), plain);
}

QTEST_MAIN(BoardViewEntriesTest)
#include "BoardViewEntriesTest.moc"
