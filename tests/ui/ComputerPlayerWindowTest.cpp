#include "WindowFixture.h"

#include "ui/board/BoardImage.h"
#include "ui/menu/StyledMenu.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

// The computer's levels, the rules and the hint as the window offers them.
class ComputerPlayerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aFreshInstallPlaysClassicFreestyleAndChoicesAreKept();
    void aStrongerLevelThinksWhileTheWindowAnswers();
    void undoWhileTheComputerThinksEndsTheSearch();
    void forbiddenPointsAndTheHintAreMarkedOnTheBoard();
};

namespace {

QAction *entry(WindowFixture &f, const char *name)
{
    return f.window->findChild<QAction *>(QLatin1String(name));
}

// True when test holds for the board's pixel (dx, dy) away from point's crossing.
bool boardPixelIs(WindowFixture &f, gobang::Point point, int dx, int dy, const std::function<bool(QColor)> &test)
{
    const QImage board = f.control("board")->grab().toImage();
    return test(board.pixelColor(point.x * 25 + 11 + dx, point.y * 25 + 11 + dy));
}

} // namespace

void ComputerPlayerWindowTest::aFreshInstallPlaysClassicFreestyleAndChoicesAreKept()
{
    {
        WindowFixture f;
        QVERIFY(entry(f, "classicLevel")->isChecked());
        QVERIFY(entry(f, "freestyleRule")->isChecked());
        QVERIFY(entry(f, "thinkingTime1s")->isChecked());
        QCOMPARE(f.game().level(), gobang::search::Level::Classic);
        QCOMPARE(f.game().rule(), gobang::RuleKind::Freestyle);
        QCOMPARE(f.game().thinkingTime(), 1000);
        entry(f, "hardLevel")->trigger();
        entry(f, "renjuRule")->trigger();
        entry(f, "thinkingTime10s")->trigger();
        QCOMPARE(f.game().level(), gobang::search::Level::Hard);
        QCOMPARE(f.game().rule(), gobang::RuleKind::Renju);
        QCOMPARE(f.game().thinkingTime(), 10000);
        QVERIFY(entry(f, "hardLevel")->isChecked());
        QVERIFY(!entry(f, "classicLevel")->isChecked());
        QVERIFY(entry(f, "thinkingTime10s")->isChecked());
        QVERIFY(!entry(f, "thinkingTime1s")->isChecked());
    }
    // The next run starts with the choices made; the fixture starts each window afresh, so this
    // one is made by hand.
    GobangWindow next(std::make_unique<ScriptedDialogs>());
    QCOMPARE(next.game().level(), gobang::search::Level::Hard);
    QCOMPARE(next.game().rule(), gobang::RuleKind::Renju);
    QCOMPARE(next.game().thinkingTime(), 10000);
}

void ComputerPlayerWindowTest::aStrongerLevelThinksWhileTheWindowAnswers()
{
    WindowFixture f;
    entry(f, "easyLevel")->trigger();
    f.clickPoint(8, 8);
    // The answer comes from another thread through the event loop: until then the board is busy.
    QVERIFY(f.game().thinking());
    QCOMPARE(f.control("board")->cursor().shape(), Qt::BusyCursor);
    QTRY_VERIFY_WITH_TIMEOUT(!f.game().thinking(), 10000);
    QCOMPARE(f.game().moveCount(), 2);
    QCOMPARE(f.control("board")->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(f.control<QPlainTextEdit>("moveList")->toPlainText().count(QLatin1Char('\n')) == 2);
}

void ComputerPlayerWindowTest::undoWhileTheComputerThinksEndsTheSearch()
{
    WindowFixture f;
    entry(f, "masterLevel")->trigger();
    f.clickPoint(8, 8);
    QVERIFY(f.game().thinking());
    QTest::mouseClick(f.control("undoButton"), Qt::LeftButton);
    QVERIFY(!f.game().thinking());
    QCOMPARE(f.game().moveCount(), 0);
    QCOMPARE(f.game().position(), gobang::Position(gobang::ClassicBoardSize));
    // No late answer lands on the board.
    QTest::qWait(1500);
    QCOMPARE(f.game().position(), gobang::Position(gobang::ClassicBoardSize));
    f.clickPoint(9, 9);
    QCOMPARE(f.stoneAt(9, 9), gobang::Stone::Black);
}

void ComputerPlayerWindowTest::forbiddenPointsAndTheHintAreMarkedOnTheBoard()
{
    WindowFixture f;
    QTest::mouseClick(f.control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    entry(f, "renjuRule")->trigger();
    // Black threatens two open threes through (8, 8).
    for (const QPoint stone : {QPoint(8, 6), {1, 1}, {8, 7}, {1, 3}, {6, 8}, {1, 5}, {7, 8}, {1, 7}})
        f.clickPoint(stone.x(), stone.y());
    const auto reddish = [](QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
    QVERIFY(boardPixelIs(f, gobang::Point::numbered(8, 8), 3, 3, reddish));
    QVERIFY(!boardPixelIs(f, gobang::Point::numbered(9, 9), 3, 3, reddish));
    f.clickPoint(8, 8);
    QCOMPARE(f.stoneAt(8, 8), gobang::Stone::Empty);

    // The hint: the strongest level's point for black, ringed, and no stone placed.
    entry(f, "hintEntry")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!f.game().thinking(), 10000);
    QVERIFY(f.game().hint().has_value());
    const gobang::Point hint = *f.game().hint();
    QCOMPARE(f.game().position().at(hint), gobang::Stone::Empty);
    QCOMPARE(f.game().moveCount(), 8);
    const auto greenish = [](QColor c) { return c.green() > 100 && c.red() < 100; };
    QVERIFY(boardPixelIs(f, hint, 7, 0, greenish) || boardPixelIs(f, hint, 0, 7, greenish));
}

QTEST_MAIN(ComputerPlayerWindowTest)
#include "ComputerPlayerWindowTest.moc"
