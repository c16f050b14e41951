#include "WindowFixture.h"
#include "ui/board/VariationMarks.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

// The other moves tried in a game show on the board and in the move list.
class VariationMarksTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardAndTheMoveListMarkTheMovesTriedBesideTheOnesShown();
};

namespace {

using Mark = VariationMarks::Mark;

Mark markAt(int column, int row, const char *letter)
{
    return {gobang::Point::numbered(column, row), QLatin1String(letter)};
}

// The numbers, from 1, of the move list's lines that something underlines.
std::vector<int> underlinedLines(const WindowFixture &f)
{
    std::vector<int> lines;
    for (const QTextEdit::ExtraSelection &selection : f.control<QPlainTextEdit>("moveList")->extraSelections())
        if (selection.format.underlineStyle() != QTextCharFormat::NoUnderline)
            lines.push_back(selection.cursor.block().blockNumber() + 1);
    return lines;
}

} // namespace

void VariationMarksTest::theBoardAndTheMoveListMarkTheMovesTriedBesideTheOnesShown()
{
    WindowFixture f;
    auto *board = f.control<BoardImage>("board");
    const auto step = [&](const char *entry) { f.window->findChild<QAction *>(QLatin1String(entry))->trigger(); };
    QTest::mouseClick(f.control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    f.clickPoint(8, 8);
    f.clickPoint(9, 9);
    f.clickPoint(10, 10);
    // One line only: nothing is marked.
    step("stepBackEntry");
    QVERIFY(board->canvas().variationMarks().empty());
    QVERIFY(underlinedLines(f).empty());
    const QImage unmarked = board->canvas().render(1);

    // Black tries another third move, then a third one.
    f.clickPoint(10, 8);
    step("stepBackEntry");
    f.clickPoint(7, 7);
    step("stepBackEntry");
    QCOMPARE(board->canvas().variationMarks(),
             (std::vector{markAt(10, 10, "A"), markAt(10, 8, "B"), markAt(7, 7, "C")}));
    QVERIFY(board->canvas().render(1) != unmarked);
    QVERIFY(underlinedLines(f).empty());

    // On the third move the board marks nothing; the list underlines the move that has others.
    step("stepForwardEntry");
    QCOMPARE(f.stoneAt(7, 7), gobang::Stone::Black);
    QVERIFY(board->canvas().variationMarks().empty());
    QCOMPARE(underlinedLines(f), std::vector{3});
    f.clickPoint(12, 12);
    QCOMPARE(underlinedLines(f), std::vector{3});

    // Back at the start, the first move had no alternative.
    step("goToStartEntry");
    QVERIFY(board->canvas().variationMarks().empty());
}

QTEST_MAIN(VariationMarksTest)
#include "VariationMarksTest.moc"
