#include "WindowFixture.h"

#include "ui/board/BoardImage.h"
#include "ui/widgets/HintTiming.h"

#include <QToolTip>
#include <QtTest>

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
        return entry == QLatin1String("moveNumbersEntry") ? board->moveNumbersShown() : board->coordinateHintsShown();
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

QTEST_MAIN(BoardViewEntriesTest)
#include "BoardViewEntriesTest.moc"
