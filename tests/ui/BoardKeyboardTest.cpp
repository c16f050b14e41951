#include "WindowFixture.h"

#include "ui/art/Artwork.h"
#include "ui/board/BoardCanvas.h"
#include "ui/board/BoardImage.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <cmath>

namespace {

using gobang::Point;
using gobang::Stone;

const QColor Dark(0, 0, 0);
const QColor Light(255, 255, 255);

// The device pixels of point's cell in an image rendered at dpr.
QRect deviceCell(Point point, qreal dpr)
{
    const QPoint origin = BoardGeometry().cellOrigin(point);
    const auto at = [dpr](int logical) { return static_cast<int>(std::floor(logical * dpr)); };
    return QRect(QPoint(at(origin.x()), at(origin.y())), QPoint(at(origin.x() + 25) - 1, at(origin.y() + 25) - 1));
}

// The colours of the pixels of area that differ between two images of one size.
QList<QColor> changedColours(const QImage &before, const QImage &after, const QRect &area)
{
    QList<QColor> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                colours.append(after.pixelColor(x, y));
        }
    }
    return colours;
}

// A window whose board takes stones from the person alone, for both sides.
struct TwoPlayerFixture : WindowFixture {
    TwoPlayerFixture()
    {
        QTest::mouseClick(control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    BoardImage *board() const { return control<BoardImage>("board"); }
    // The cursor's column and row, counted from 1.
    QPoint cursor() const { return {board()->cursorPoint().columnNumber(), board()->cursorPoint().rowNumber()}; }
    void focusByTab()
    {
        // As a person presses it: to the window, and from there to its focus.
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(board()->hasFocus());
    }
};

} // namespace

class BoardKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keysMoveTheCursorAndStopAtTheEdges_data();
    void keysMoveTheCursorAndStopAtTheEdges();
    void aKeyPlaysTheCursorPointAsAClickWould_data();
    void aKeyPlaysTheCursorPointAsAClickWould();
    void aKeyOnAnOccupiedPointPlaysNothing();
    void theCursorShowsInTwoTonesOnEveryGround_data();
    void theCursorShowsInTwoTonesOnEveryGround();
    void theCursorShowsWhileTheBoardHasTheFocusByTab();
    void aClickFocusShowsTheCursorOnlyAfterAKey();
};

void BoardKeyboardTest::keysMoveTheCursorAndStopAtTheEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("to");

    const auto row = [](const char *name, QPoint from, Qt::Key key, QPoint to) {
        QTest::newRow(name) << from << static_cast<int>(key) << to;
    };
    row("left", {9, 9}, Qt::Key_Left, {8, 9});
    row("right", {9, 9}, Qt::Key_Right, {10, 9});
    row("up", {9, 9}, Qt::Key_Up, {9, 8});
    row("down", {9, 9}, Qt::Key_Down, {9, 10});
    row("left at the first column", {1, 5}, Qt::Key_Left, {1, 5});
    row("right at the last column", {17, 5}, Qt::Key_Right, {17, 5});
    row("up at the top row", {5, 1}, Qt::Key_Up, {5, 1});
    row("down at the bottom row", {5, 17}, Qt::Key_Down, {5, 17});
    row("home", {9, 12}, Qt::Key_Home, {1, 12});
    row("end", {9, 12}, Qt::Key_End, {17, 12});
    row("page up", {8, 12}, Qt::Key_PageUp, {8, 1});
    row("page down", {8, 12}, Qt::Key_PageDown, {8, 17});
}

void BoardKeyboardTest::keysMoveTheCursorAndStopAtTheEdges()
{
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(QPoint, to);
    TwoPlayerFixture f;
    f.focusByTab();
    // The cursor starts in the middle of the board and reaches from by single steps.
    QCOMPARE(f.cursor(), QPoint(9, 9));
    for (int x = 9; x != from.x(); x += from.x() > 9 ? 1 : -1)
        QTest::keyClick(f.board(), from.x() > 9 ? Qt::Key_Right : Qt::Key_Left);
    for (int y = 9; y != from.y(); y += from.y() > 9 ? 1 : -1)
        QTest::keyClick(f.board(), from.y() > 9 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(f.cursor(), from);

    QTest::keyClick(f.board(), static_cast<Qt::Key>(key));
    QCOMPARE(f.cursor(), to);
    QVERIFY(f.game().moveList().text().empty());
}

void BoardKeyboardTest::aKeyPlaysTheCursorPointAsAClickWould_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("enter") << static_cast<int>(Qt::Key_Enter);
    QTest::newRow("space") << static_cast<int>(Qt::Key_Space);
}

void BoardKeyboardTest::aKeyPlaysTheCursorPointAsAClickWould()
{
    QFETCH(int, key);
    // Against the computer, so that the answer to the stone comes through the same path too.
    WindowFixture clicked;
    clicked.clickPoint(8, 12);

    WindowFixture keyed;
    auto *board = keyed.control<BoardImage>("board");
    QTest::keyClick(keyed.window->windowHandle(), Qt::Key_Tab);
    QTRY_VERIFY(board->hasFocus());
    QTest::keyClick(board, Qt::Key_Left);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, static_cast<Qt::Key>(key));

    QCOMPARE(keyed.stoneAt(8, 12), Stone::Black);
    QCOMPARE(keyed.game().moveList().line(0), clicked.game().moveList().line(0));
    QCOMPARE(keyed.game().moveList().count(), clicked.game().moveList().count());
    QCOMPARE(keyed.control<QPlainTextEdit>("moveList")->toPlainText().split(QLatin1Char('\n')).first(),
             QStringLiteral("●08-12"));
}

void BoardKeyboardTest::aKeyOnAnOccupiedPointPlaysNothing()
{
    TwoPlayerFixture f;
    f.focusByTab();
    QTest::keyClick(f.board(), Qt::Key_Return);
    QTest::keyClick(f.board(), Qt::Key_Right);
    QTest::keyClick(f.board(), Qt::Key_Return);
    const gobang::Position board = f.game().position();
    const std::string moves = f.game().moveList().text();
    QCOMPARE(f.game().moveList().count(), 2);

    // Black's stone and white's stone each stay as they are, and the side to move keeps its turn.
    for (const Qt::Key back : {Qt::Key_Space, Qt::Key_Left}) {
        QTest::keyClick(f.board(), Qt::Key_Return);
        QCOMPARE(f.game().position(), board);
        QCOMPARE(f.game().moveList().text(), moves);
        QCOMPARE(f.game().sideToMove(), 0);
        if (back == Qt::Key_Left)
            break;
        QTest::keyClick(f.board(), Qt::Key_Left);
    }
}

void BoardKeyboardTest::theCursorShowsInTwoTonesOnEveryGround_data()
{
    QTest::addColumn<int>("stone");
    QTest::addColumn<qreal>("dpr");
    for (const qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
        const QByteArray ratio = QByteArray::number(dpr);
        QTest::newRow("empty point at " + ratio) << static_cast<int>(Stone::Empty) << dpr;
        QTest::newRow("black stone at " + ratio) << static_cast<int>(Stone::Black) << dpr;
        QTest::newRow("white stone at " + ratio) << static_cast<int>(Stone::White) << dpr;
    }
}

void BoardKeyboardTest::theCursorShowsInTwoTonesOnEveryGround()
{
    QFETCH(int, stone);
    QFETCH(qreal, dpr);
    const Point point = Point::numbered(8, 12);
    gobang::Position board(gobang::ClassicBoardSize);
    board.set(point, static_cast<Stone>(stone));
    BoardCanvas canvas;
    canvas.drawBoard(QColor(0, 0, 0), QColor(128, 128, 128), board);
    const QImage plain = canvas.render(dpr).copy();
    QVERIFY(canvas.setCursorMark(point));
    const QImage framed = canvas.render(dpr);

    // Every pixel the cursor changes is one of its two tones, never a blend of them.
    const QList<QColor> changed = changedColours(plain, framed, framed.rect());
    QVERIFY(!changed.isEmpty());
    for (const QColor &colour : changed)
        QVERIFY2(colour == Dark || colour == Light, qPrintable(colour.name(QColor::HexArgb)));
    // All of it lies in the point's cell, and the tone that the ground does not have shows.
    QCOMPARE(changedColours(plain, framed, deviceCell(point, dpr)).size(), changed.size());
    if (static_cast<Stone>(stone) != Stone::Black)
        QVERIFY(changed.contains(Dark));
    if (static_cast<Stone>(stone) != Stone::White)
        QVERIFY(changed.contains(Light));

    QVERIFY(canvas.setCursorMark(std::nullopt));
    QCOMPARE(canvas.render(dpr), plain);
}

void BoardKeyboardTest::theCursorShowsWhileTheBoardHasTheFocusByTab()
{
    TwoPlayerFixture f;
    const QImage unfocused = f.board()->grab().toImage();
    f.focusByTab();
    QVERIFY(f.board()->cursorShown());
    const QImage focused = f.board()->grab().toImage();
    const QList<QColor> changed = changedColours(unfocused, focused, unfocused.rect());
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changedColours(unfocused, focused, deviceCell(Point::numbered(9, 9), focused.devicePixelRatio())).size(),
             changed.size());

    // The focus going to the move list takes the cursor away.
    f.control("moveList")->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!f.board()->hasFocus());
    QVERIFY(!f.board()->cursorShown());
    QCOMPARE(f.board()->grab().toImage(), unfocused);
}

void BoardKeyboardTest::aClickFocusShowsTheCursorOnlyAfterAKey()
{
    TwoPlayerFixture f;
    f.clickPoint(4, 5);
    QVERIFY(f.board()->hasFocus());
    QCOMPARE(f.cursor(), QPoint(4, 5));
    QVERIFY(!f.board()->cursorShown());
    const QImage clicked = f.board()->grab().toImage();
    f.control("moveList")->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!f.board()->hasFocus());
    QCOMPARE(f.board()->grab().toImage(), clicked);

    // Back on the board, a press key first frames the unseen cursor and plays nothing.
    f.clickPoint(6, 5);
    QCOMPARE(f.game().moveList().count(), 2);
    const QImage unframed = f.board()->grab().toImage();
    QTest::keyClick(f.board(), Qt::Key_Return);
    QVERIFY(f.board()->cursorShown());
    QCOMPARE(f.game().moveList().count(), 2);
    QVERIFY(f.board()->grab().toImage() != unframed);
    QTest::keyClick(f.board(), Qt::Key_Down);
    QCOMPARE(f.cursor(), QPoint(6, 6));
    QTest::keyClick(f.board(), Qt::Key_Return);
    QCOMPARE(f.game().moveList().count(), 3);
    QCOMPARE(f.stoneAt(6, 6), Stone::Black);
}

QTEST_MAIN(BoardKeyboardTest)
#include "BoardKeyboardTest.moc"
