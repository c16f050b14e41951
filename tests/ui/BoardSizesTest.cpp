#include "WindowFixture.h"

#include "ui/board/BoardImage.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

// The board's sizes and the person's colour as the window offers them.
class BoardSizesTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardMenuOffersFourSizesAndKeepsTheChoice();
    void aSizeNotOfferedIsKeptAsTheClassicBoard();
    void aTwentyBoardIsPlayedByMouseKeysAndScreenReaders();
    void theBoardShowsTheSizeOfTheGameLoaded();
    void playingWhiteGivesTheComputerTheBlackStones();
};

namespace {

QAction *entry(const GobangWindow &window, const QString &name)
{
    return window.findChild<QAction *>(name);
}

QString sizeEntry(int size)
{
    return QStringLiteral("boardSize%1").arg(size);
}

// The sizes whose entries are checked.
QList<int> checkedSizes(const GobangWindow &window)
{
    QList<int> sizes;
    for (const int size : gobang::PlayableBoardSizes) {
        if (entry(window, sizeEntry(size))->isChecked())
            sizes.append(size);
    }
    return sizes;
}

int drawnSize(const WindowFixture &f)
{
    return f.control<BoardImage>("board")->canvas().geometry().boardSize();
}

} // namespace

void BoardSizesTest::theBoardMenuOffersFourSizesAndKeepsTheChoice()
{
    {
        WindowFixture f;
        auto *menu = f.window->findChild<QMenu *>(QStringLiteral("boardSizeMenu"));
        QCOMPARE(menu->title(), QStringLiteral("棋盘"));
        QStringList captions;
        for (const QAction *action : menu->actions())
            captions.append(action->text());
        QCOMPARE(captions, (QStringList{"15 × 15", "17 × 17", "19 × 19", "20 × 20"}));
        QVERIFY(entry(*f.window, sizeEntry(15))->actionGroup()->isExclusive());
        QCOMPARE(checkedSizes(*f.window), QList<int>{17});

        // On the empty board of a game just started the size applies at once.
        entry(*f.window, sizeEntry(15))->trigger();
        QCOMPARE(f.game().position().size(), 15);
        QCOMPARE(drawnSize(f), 15);
        QCOMPARE(checkedSizes(*f.window), QList<int>{15});
        QVERIFY(f.dialogs->messages.isEmpty());

        // With stones on the board it waits for the next game, and says so.
        f.clickPoint(8, 8);
        entry(*f.window, sizeEntry(20))->trigger();
        QCOMPARE(f.dialogs->messages.size(), 1);
        QCOMPARE(f.game().position().size(), 15);
        QCOMPARE(drawnSize(f), 15);
        QCOMPARE(checkedSizes(*f.window), QList<int>{20});
        QTest::mouseClick(f.control("startButton"), Qt::LeftButton);
        QCOMPARE(drawnSize(f), 20);
    }
    GobangWindow kept(std::make_unique<ScriptedDialogs>());
    QCOMPARE(kept.game().chosenBoardSize(), 20);
    QCOMPARE(checkedSizes(kept), QList<int>{20});
}

void BoardSizesTest::aSizeNotOfferedIsKeptAsTheClassicBoard()
{
    WindowFixture clean(false);
    for (const QVariant &kept : {QVariant(18), QVariant(QStringLiteral("large")), QVariant(0)}) {
        QSettings(QStringLiteral("gobang"), QStringLiteral("gobang")).setValue("play/boardSize", kept);
        GobangWindow window(std::make_unique<ScriptedDialogs>());
        QCOMPARE(window.game().chosenBoardSize(), gobang::ClassicBoardSize);
        QCOMPARE(checkedSizes(window), QList<int>{17});
    }
}

void BoardSizesTest::aTwentyBoardIsPlayedByMouseKeysAndScreenReaders()
{
    WindowFixture f;
    QTest::mouseClick(f.control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    entry(*f.window, sizeEntry(20))->trigger();
    auto *board = f.control<BoardImage>("board");

    f.clickPoint(20, 20);
    QCOMPARE(f.stoneAt(20, 20), gobang::Stone::Black);
    QVERIFY(f.control<QPlainTextEdit>("moveList")->toPlainText().startsWith(QStringLiteral("●20-20")));

    QTest::keyClick(f.window->windowHandle(), Qt::Key_Tab);
    QTRY_VERIFY(board->hasFocus());
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(board, key);
    QCOMPARE(board->cursorPoint(), gobang::Point::numbered(20, 20));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(board);
    QCOMPARE(accessible->childCount(), 400);
    QCOMPARE(accessible->child(399)->text(QAccessible::Name), QStringLiteral("20-20 黑 最后一手"));
    QCOMPARE(accessible->child(20)->text(QAccessible::Name), QStringLiteral("01-02 空"));
    QVERIFY(accessible->child(400) == nullptr);
    QCOMPARE(accessible->focusChild(), accessible->child(399));
    const QRect cell = accessible->child(399)->rect();
    QCOMPARE(cell.size(), QSize(21, 21));
    QCOMPARE(accessible->childAt(cell.center().x(), cell.center().y()), accessible->child(399));

    // A smaller board brings the cursor and the cells along.
    entry(*f.window, sizeEntry(15))->trigger();
    QTest::mouseClick(f.control("startButton"), Qt::LeftButton);
    QCOMPARE(board->cursorPoint(), gobang::Point::numbered(15, 15));
    QCOMPARE(accessible->childCount(), 225);
    QCOMPARE(accessible->child(224)->text(QAccessible::Name), QStringLiteral("15-15 空"));
}

void BoardSizesTest::theBoardShowsTheSizeOfTheGameLoaded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("club.sgf"));
    writtenFileAt(path, "(;GM[4]SZ[15];B[hh];W[ih])");

    WindowFixture f;
    f.dialogs->chosenFiles = {path};
    QTest::mouseClick(f.control("loadButton"), Qt::LeftButton);
    QVERIFY(f.dialogs->messages.isEmpty());
    QCOMPARE(f.game().position().size(), 15);
    QCOMPARE(drawnSize(f), 15);
    QCOMPARE(f.game().chosenBoardSize(), gobang::ClassicBoardSize);
    QCOMPARE(checkedSizes(*f.window), QList<int>{17});
    // The stones lie on the crossings of the 15 x 15 grid.
    auto *board = f.control<BoardImage>("board");
    const BoardGeometry &geometry = board->canvas().geometry();
    const QImage image = board->grab().toImage();
    const auto crossing = [&](int column, int row) {
        const QPoint logical(geometry.gridLine(column - 1), geometry.gridLine(row - 1));
        return image.pixelColor(logical * image.devicePixelRatio());
    };
    QVERIFY(crossing(8, 8).lightness() < 80);
    QVERIFY(crossing(9, 8).lightness() > 180);
}

void BoardSizesTest::playingWhiteGivesTheComputerTheBlackStones()
{
    WindowFixture f;
    QAction *playWhite = entry(*f.window, QStringLiteral("playWhiteEntry"));
    QVERIFY(playWhite->isCheckable());
    QVERIFY(!playWhite->isChecked());
    QCOMPARE(f.game().personSide(), 0);

    // Black was the person's to play: the computer takes it at once.
    playWhite->trigger();
    QVERIFY(playWhite->isChecked());
    QCOMPARE(f.game().personSide(), 1);
    QCOMPARE(f.game().moveCount(), 1);
    QVERIFY(f.control<QPlainTextEdit>("moveList")->toPlainText().startsWith(QStringLiteral("●")));
    const gobang::Point computers = *f.game().lastMove();
    QCOMPARE(f.game().position().at(computers), gobang::Stone::Black);

    const gobang::Point mine = computers == gobang::Point::numbered(3, 3) ? gobang::Point::numbered(4, 4)
                                                                            : gobang::Point::numbered(3, 3);
    f.clickPoint(mine.columnNumber(), mine.rowNumber());
    QCOMPARE(f.game().position().at(mine), gobang::Stone::White);
    QCOMPARE(f.game().moveCount(), 3);

    // A new game keeps the colours.
    QTest::mouseClick(f.control("startButton"), Qt::LeftButton);
    f.clickPoint(3, 3);
    QCOMPARE(f.stoneAt(3, 3), gobang::Stone::White);
    QCOMPARE(f.game().position().at(*f.game().lastMove()), gobang::Stone::Black);

    playWhite->trigger();
    QVERIFY(!playWhite->isChecked());
    QCOMPARE(f.game().personSide(), 0);
}

QTEST_MAIN(BoardSizesTest)
#include "BoardSizesTest.moc"
