#include "ui/window/WindowDrag.h"

#include <QtTest>

// The rule by which the background drags the window across the screen.
class WindowDragTest : public QObject {
    Q_OBJECT

private slots:
    void movesWithTheCursorWithinTheScreen_data();
    void movesWithTheCursorWithinTheScreen();
    void followsAtOnceWhenTheCursorComesBackFromALimit();
    void letsTheLowerLimitsWinOnASmallScreen();
};

void WindowDragTest::movesWithTheCursorWithinTheScreen_data()
{
    // Pressed at (300, 300) with the window at (200, 100).
    QTest::addColumn<QPoint>("cursorTo");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("free move") << QPoint(310, 295) << QPoint(210, 95);
    QTest::newRow("past the left edge") << QPoint(50, 300) << QPoint(0, 100);
    QTest::newRow("past the top edge") << QPoint(300, 50) << QPoint(200, 0);
    QTest::newRow("right edge on the screen's right edge") << QPoint(900, 300) << QPoint(491, 100);
    QTest::newRow("30 pixels free below") << QPoint(300, 900) << QPoint(200, 295);
    QTest::newRow("far off the top-left corner") << QPoint(-500, -500) << QPoint(0, 0);
}

void WindowDragTest::movesWithTheCursorWithinTheScreen()
{
    QFETCH(QPoint, cursorTo);
    QFETCH(QPoint, expected);
    const QSize window(533, 443);
    const QSize screen(1024, 768);
    WindowDrag drag;
    QVERIFY(!drag.move(cursorTo, {200, 100}, window, screen));
    drag.press({300, 300});
    QVERIFY(drag.dragging());
    const auto moved = drag.move(cursorTo, {200, 100}, window, screen);
    QVERIFY(moved);
    QCOMPARE(*moved, expected);
    QCOMPARE(drag.dragPoint(), cursorTo);
    drag.release();
    QVERIFY(!drag.move({0, 0}, *moved, window, screen));
}

void WindowDragTest::followsAtOnceWhenTheCursorComesBackFromALimit()
{
    WindowDrag drag;
    drag.press({100, 100});
    const auto pushed = drag.move({40, 100}, {20, 50}, {533, 443}, {1024, 768});
    QCOMPARE(*pushed, QPoint(0, 50));
    const auto back = drag.move({45, 100}, *pushed, {533, 443}, {1024, 768});
    QCOMPARE(*back, QPoint(5, 50));
}

void WindowDragTest::letsTheLowerLimitsWinOnASmallScreen()
{
    WindowDrag drag;
    drag.press({10, 10});
    QCOMPARE(*drag.move({10, 10}, {0, 0}, {533, 443}, {500, 400}), QPoint(-33, -73));
}

QTEST_GUILESS_MAIN(WindowDragTest)
#include "WindowDragTest.moc"
