#include "WindowFixture.h"
#include "ui/widgets/PanelDock.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryFile>
#include <QScreen>
#include <QtTest>

// The window's panels stand beside it, on its screen, and go with it when it moves.
class PanelDockTest : public QObject {
    Q_OBJECT

private slots:
    void arrangesPanelsBesideTheWindowWithinTheScreen_data();
    void arrangesPanelsBesideTheWindowWithinTheScreen();
    void theAnalysisPanelOpensOnTheScreenAndFollowsTheWindow();
};

using Side = PanelDock::Side;

void PanelDockTest::arrangesPanelsBesideTheWindowWithinTheScreen_data()
{
    // A 1600 × 900 screen whose lowest 40 pixels are a task bar; the window is 533 × 443.
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<std::vector<PanelDock::Panel>>("panels");
    QTest::addColumn<std::vector<QPoint>>("expected");
    const PanelDock::Panel analysis{{300, 400}, Side::Right};
    const PanelDock::Panel opening{{250, 200}, Side::Left};
    QTest::newRow("room on both sides") << QPoint(500, 100) << std::vector{analysis, opening}
                                        << std::vector<QPoint>{{1041, 100}, {242, 100}};
    QTest::newRow("window at the right edge")
        << QPoint(1067, 100) << std::vector{analysis} << std::vector<QPoint>{{759, 100}};
    QTest::newRow("window at the left edge: both on the right, one below the other")
        << QPoint(0, 100) << std::vector{analysis, opening} << std::vector<QPoint>{{541, 100}, {541, 508}};
    QTest::newRow("right edge: both on the left")
        << QPoint(1067, 50) << std::vector{analysis, opening} << std::vector<QPoint>{{759, 50}, {809, 458}};
    QTest::newRow("kept above the task bar")
        << QPoint(500, 500) << std::vector{analysis, opening} << std::vector<QPoint>{{1041, 460}, {242, 500}};
    QTest::newRow("no room on either side: the roomier one, on the screen")
        << QPoint(1000, 0) << std::vector{PanelDock::Panel{{1100, 300}, Side::Right}} << std::vector<QPoint>{{0, 0}};
    QTest::newRow("no room on either side: right when it is roomier")
        << QPoint(100, 0) << std::vector{PanelDock::Panel{{1100, 300}, Side::Left}} << std::vector<QPoint>{{500, 0}};
}

void PanelDockTest::arrangesPanelsBesideTheWindowWithinTheScreen()
{
    QFETCH(QPoint, window);
    QFETCH(std::vector<PanelDock::Panel>, panels);
    QFETCH(std::vector<QPoint>, expected);
    const QRect screen(0, 0, 1600, 860);
    QCOMPARE(PanelDock::arrange(QRect(window, QSize(533, 443)), panels, screen), expected);
}

void PanelDockTest::theAnalysisPanelOpensOnTheScreenAndFollowsTheWindow()
{
    WindowFixture f;
    const auto entry = [&](const char *name) { return f.window->findChild<QAction *>(QLatin1String(name)); };
    const QRect screen = f.window->screen()->availableGeometry();
    f.window->move(screen.right() + 1 - f.window->width(), screen.top() + 20);
    entry("analysisEntry")->trigger();
    auto *panel = f.window->findChild<QWidget *>(QStringLiteral("analysisPanel"));
    QVERIFY(panel->isVisible());
    const auto besideTheWindow = [&] {
        const QRect window = f.window->frameGeometry();
        const QRect placed = panel->frameGeometry();
        return screen.contains(placed) && !placed.intersects(window) && placed.top() == window.top();
    };
    QVERIFY2(besideTheWindow(),
             qPrintable(QStringLiteral("panel at %1,%2 %3x%4 screen %5x%6")
                            .arg(panel->x())
                            .arg(panel->y())
                            .arg(panel->width())
                            .arg(panel->height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // The window is moved as its drag moves it.
    f.window->move(screen.left(), screen.top() + 40);
    QVERIFY(besideTheWindow());
    QCOMPARE(panel->frameGeometry().left(), f.window->frameGeometry().right() + 1 + PanelDock::Gap);
    // Turned off and on again, it opens where it stood.
    entry("analysisPanelEntry")->trigger();
    QVERIFY(!panel->isVisible());
    entry("analysisPanelEntry")->trigger();
    QVERIFY(panel->isVisible());
    QVERIFY(besideTheWindow());
    entry("analysisEntry")->trigger();
}

// The window stands at the right edge of a screen as wide as a common laptop's.
int main(int argc, char **argv)
{
    QTemporaryFile screens;
    if (!screens.open()
        || screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 900,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            < 0
        || !screens.flush())
        qFatal("cannot describe the screen");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    PanelDockTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "PanelDockTest.moc"
