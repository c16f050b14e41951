/*
 * Checks what assistive tools read from the window through QAccessible: the board as a list of
 * named cells, and the names of the controls. Each test builds its own window fixture, and the
 * board tests drive it with simulated clicks and keys before comparing names and states with exact
 * strings. Those board tests use a fixture that first clicks the versus-computer label, so that
 * clicked stones alternate between the two sides. Cell indices count from 0, row by row, while the
 * points in the names count from 1 with the column first.
 */
#include "WindowFixture.h"

#include "ui/board/BoardImage.h"

#include <QAccessible>
#include <QtTest>

namespace {

// The accessible name of the board's cell for point (x, y).
QString cellName(QAccessibleInterface *board, int x, int y)
{
    // Cells run row by row and x and y count from 1, so (8, 12) is child 11 * 17 + 7 = 194.
    QAccessibleInterface *cell = board->child((y - 1) * gobang::ClassicBoardSize + (x - 1));
    // A missing cell gives a readable text, so that a comparison fails with a message instead of
    // dereferencing null.
    return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

struct TwoPlayerFixture : WindowFixture {
    TwoPlayerFixture()
    {
        // A new window has play against the computer ticked, as the last test's rows expect, so
        // this click turns it off.
        QTest::mouseClick(control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    QAccessibleInterface *board() const { return QAccessible::queryAccessibleInterface(control("board")); }
    // Stones at points, black and white in turn.
    void play(std::initializer_list<QPoint> points)
    {
        for (const QPoint &point : points)
            clickPoint(point.x(), point.y());
    }
};

} // namespace

class BoardAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardIsAListOf289PointsNamedRowByRow();
    void eachPointSaysWhatLiesThere();
    void renjuSaysWhereTheSideThatMovedFirstMayNotPlay_data();
    void renjuSaysWhereTheSideThatMovedFirstMayNotPlay();
    void theCursorPointHasTheFocus();
    void controlsAreNamedByWhatTheySayOrDo_data();
    void controlsAreNamedByWhatTheySayOrDo();
};

void BoardAccessibilityTest::theBoardIsAListOf289PointsNamedRowByRow()
{
    TwoPlayerFixture f;
    QAccessibleInterface *board = f.board();
    QVERIFY(board != nullptr);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("棋盘"));
    QCOMPARE(board->childCount(), 289);
    QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("01-01 空"));
    QCOMPARE(board->child(1)->text(QAccessible::Name), QStringLiteral("02-01 空"));
    QCOMPARE(board->child(17)->text(QAccessible::Name), QStringLiteral("01-02 空"));
    QCOMPARE(board->child(288)->text(QAccessible::Name), QStringLiteral("17-17 空"));
    // The last cell has index 16 * 17 + 16 = 288, so 289 is one past the end and must give null.
    QVERIFY(board->child(289) == nullptr);

    // Each cell knows its place: its index, its parent and where it lies on the screen.
    QAccessibleInterface *cell = board->child(11 * 17 + 7);
    QCOMPARE(board->indexOfChild(cell), 11 * 17 + 7);
    QCOMPARE(cell->parent(), board);
    const QRect rect = cell->rect();
    QCOMPARE(rect.size(), QSize(25, 25));
    // rect() and childAt() both work in screen coordinates, so the centre of a cell's rectangle
    // must lead back to that same cell.
    QCOMPARE(board->childAt(rect.center().x(), rect.center().y()), cell);
}

void BoardAccessibilityTest::eachPointSaysWhatLiesThere()
{
    TwoPlayerFixture f;
    f.play({{8, 12}, {9, 9}});
    QAccessibleInterface *board = f.board();
    QCOMPARE(cellName(board, 8, 12), QStringLiteral("08-12 黑"));
    QCOMPARE(cellName(board, 9, 9), QStringLiteral("09-09 白 最后一手"));
    QCOMPARE(cellName(board, 12, 8), QStringLiteral("12-08 空"));

    f.play({{12, 8}});
    QCOMPARE(cellName(board, 9, 9), QStringLiteral("09-09 白"));
    QCOMPARE(cellName(board, 12, 8), QStringLiteral("12-08 黑 最后一手"));
    // The last stone is the last one still on the board after an undo.
    f.play({{1, 1}});
    QTest::mouseClick(f.control("undoButton"), Qt::LeftButton);
    // One undo takes back two stones: white's (1, 1) and black's (12, 8). That leaves white's (9,
    // 9) as the last move again.
    QCOMPARE(cellName(board, 12, 8), QStringLiteral("12-08 空"));
    QCOMPARE(cellName(board, 9, 9), QStringLiteral("09-09 白 最后一手"));
}

void BoardAccessibilityTest::renjuSaysWhereTheSideThatMovedFirstMayNotPlay_data()
{
    QTest::addColumn<bool>("computerFirst");
    QTest::newRow("black first") << false;
    QTest::newRow("white first") << true;
}

void BoardAccessibilityTest::renjuSaysWhereTheSideThatMovedFirstMayNotPlay()
{
    QFETCH(bool, computerFirst);
    TwoPlayerFixture f;
    f.window->findChild<QAction *>("renjuRule")->trigger();
    if (computerFirst) {
        // The answer has to be queued before the click, since the question is put while the click
        // is being handled.
        f.dialogs->answers.push_back(gobang::MessageAnswer::Yes);
        QTest::mouseClick(f.control("computerFirstLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(f.game().options().computerFirst);
    }
    // The first side's two twos meet at (9, 9): a stone there would make two open threes.
    f.play({{7, 9}, {17, 17}, {8, 9}, {17, 15}, {9, 7}, {17, 13}, {9, 8}, {1, 1}});
    QAccessibleInterface *board = f.board();
    QCOMPARE(cellName(board, 9, 9), QStringLiteral("09-09 空 禁手"));
    QCOMPARE(cellName(board, 10, 10), QStringLiteral("10-10 空"));

    // With the second side to move no point is forbidden.
    f.play({{10, 10}});
    QCOMPARE(cellName(board, 9, 9), QStringLiteral("09-09 空"));
}

void BoardAccessibilityTest::theCursorPointHasTheFocus()
{
    TwoPlayerFixture f;
    QAccessibleInterface *board = f.board();
    QTest::keyClick(f.window->windowHandle(), Qt::Key_Tab);
    // Focus may arrive only after events are processed, so this polls instead of checking once.
    QTRY_VERIFY(f.control("board")->hasFocus());
    // The cursor starts on the middle point (9, 9), so one step up lands on (9, 8).
    QTest::keyClick(f.control("board"), Qt::Key_Up);
    QAccessibleInterface *focused = board->focusChild();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("09-08 空"));
    QVERIFY(focused->state().focused);
    // Index 8 * 17 + 8 = 144 is (9, 9), the point the cursor has just left.
    QVERIFY(!board->child(8 * 17 + 8)->state().focused);

    f.control("moveList")->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!f.control("board")->hasFocus());
    QVERIFY(board->focusChild() == nullptr);
    // The interface fetched earlier must report the present state, not the one it had when it was
    // fetched.
    QVERIFY(!focused->state().focused);
}

void BoardAccessibilityTest::controlsAreNamedByWhatTheySayOrDo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const auto row = [](const char *control, const char *name) {
        // The control names are plain ASCII and double as row names, while the expected names hold
        // Chinese text and need decoding as UTF-8.
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name);
    };
    row("moveList", "棋谱");
    row("startButton", "重来");
    row("undoButton", "悔棋");
    row("versusComputerLabel", "人机对战");
    row("versusComputerTickedBox", "人机对战：已选");
    row("computerFirstEmptyBox", "电脑先行：未选");
    row("backgroundSwatch", "更改背景颜色");
    row("boardSwatch", "更改棋盘颜色");
}

void BoardAccessibilityTest::controlsAreNamedByWhatTheySayOrDo()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    WindowFixture f;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f.control(control.toLatin1()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

QTEST_MAIN(BoardAccessibilityTest)
#include "BoardAccessibilityTest.moc"
