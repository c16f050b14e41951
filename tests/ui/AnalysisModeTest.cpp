#include "FakeEngine.h"
#include "WindowFixture.h"

#include "ui/analysis/AnalysisPanel.h"
#include "ui/board/BoardAccessible.h"
#include "ui/board/BoardImage.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

// The analysis mode as the player sees it: the expected play and the best moves over the board,
// the figures in the panel beside the window, never a stone placed; and the reasons of the
// forbidden points under renju.
class AnalysisModeTest : public QObject {
    Q_OBJECT

private slots:
    void isOffUntilChosenAndTheChoiceIsKept();
    void showsTheBestMovesWithoutPlayingAndFollowsThePosition();
    void theExpectedPlayLooksApartFromTheNumberedStones();
    void theExpectedPlayShowsAsManyMovesAsChosenAndTheChoiceIsKept();
    void stopsWhenSwitchedOff();
    void aProvedWinIsShownAsSuch();
    void forbiddenPointsSayWhyOnHoverAndToScreenReaders_data();
    void forbiddenPointsSayWhyOnHoverAndToScreenReaders();
    void anOutsideEngineServesTheAnalysisAndMayFail();

private:
    QTemporaryDir m_folder;
};

namespace {

// Two people at one board, so that only the analysis thinks.
struct TwoPeopleFixture : WindowFixture {
    TwoPeopleFixture()
    {
        QTest::mouseClick(control("versusComputerLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        if (game().options().versusComputer)
            qFatal("the two people's game did not start");
    }
    QAction *entry(const char *name) { return window->findChild<QAction *>(QLatin1String(name)); }
    AnalysisPanel *panel() { return window->findChild<AnalysisPanel *>(QStringLiteral("analysisPanel")); }
    const AnalysisOverlay &overlay() { return control<BoardImage>("board")->canvas().analysis(); }
};

} // namespace

void AnalysisModeTest::isOffUntilChosenAndTheChoiceIsKept()
{
    {
        TwoPeopleFixture f;
        QVERIFY(!f.entry("analysisEntry")->isChecked());
        QVERIFY(!f.panel()->isVisible());
        f.clickPoint(8, 8);
        QTest::qWait(300);
        QVERIFY(f.overlay().empty());
        f.entry("analysisEntry")->trigger();
        QVERIFY(f.panel()->isVisible());
        // The panel closes by the player's hand and its entry says so; the mode stays on.
        f.panel()->close();
        QVERIFY(!f.entry("analysisPanelEntry")->isChecked());
        QVERIFY(f.entry("analysisEntry")->isChecked());
    }
    GobangWindow next(std::make_unique<ScriptedDialogs>());
    QVERIFY(next.findChild<QAction *>(QStringLiteral("analysisEntry"))->isChecked());
    QVERIFY(!next.findChild<QAction *>(QStringLiteral("analysisPanelEntry"))->isChecked());
}

void AnalysisModeTest::showsTheBestMovesWithoutPlayingAndFollowsThePosition()
{
    TwoPeopleFixture f;
    f.entry("analysisEntry")->trigger();
    for (const QPoint stone : {QPoint(8, 8), {9, 9}, {9, 7}})
        f.clickPoint(stone.x(), stone.y());
    QTRY_VERIFY_WITH_TIMEOUT(f.overlay().candidates.size() >= 3 && f.overlay().expectedPlay.size() >= 2, 20000);
    const AnalysisOverlay shown = f.overlay();
    // White is to move: the expected play starts with a white stone on an empty point, and the
    // sides take turns.
    QCOMPARE(shown.expectedPlay[0].stone, gobang::Stone::White);
    QCOMPARE(shown.expectedPlay[1].stone, gobang::Stone::Black);
    QCOMPARE(shown.expectedPlay[0].point, shown.candidates[0].point);
    for (const gobang::NumberedStone &stone : shown.expectedPlay)
        QCOMPARE(f.game().position().at(stone.point), gobang::Stone::Empty);
    QVERIFY(f.panel()->linesText().count(QLatin1Char('\n')) >= 2);
    QVERIFY(f.panel()->evaluationText().contains(QStringLiteral("局面评估")));
    // It thinks on; it places nothing.
    QTest::qWait(500);
    QCOMPARE(f.game().moveCount(), 3);

    // A stone played drops the figures of the old position at once, and the new ones come.
    const gobang::Point played = shown.candidates[0].point;
    f.clickPoint(played.x + 1, played.y + 1);
    QVERIFY(f.overlay().empty());
    QTRY_VERIFY_WITH_TIMEOUT(!f.overlay().candidates.empty(), 20000);
    QCOMPARE(f.overlay().expectedPlay[0].stone, gobang::Stone::Black);
    for (const AnalysisOverlay::Candidate &candidate : f.overlay().candidates)
        QVERIFY(candidate.point != played);

    // So does a turn taken back, and black is to move again on the first two stones.
    QTest::mouseClick(f.control("undoButton"), Qt::LeftButton);
    QCOMPARE(f.game().moveCount(), 2);
    QVERIFY(f.overlay().empty());
    QTRY_VERIFY_WITH_TIMEOUT(!f.overlay().candidates.empty(), 20000);
    QCOMPARE(f.overlay().expectedPlay[0].stone, gobang::Stone::Black);
    QCOMPARE(f.game().position().at(gobang::Point::numbered(9, 7)), gobang::Stone::Empty);
}

void AnalysisModeTest::theExpectedPlayLooksApartFromTheNumberedStones()
{
    // A real black stone numbered 1 and an expected black stone numbered 1, side by side.
    const gobang::Point real = gobang::Point::numbered(5, 5);
    const gobang::Point expected = gobang::Point::numbered(7, 5);
    gobang::Position position(gobang::ClassicBoardSize);
    position.set(real, gobang::Stone::Black);
    BoardCanvas canvas;
    canvas.drawBoard(QColor(0, 0, 0), QColor(128, 128, 128), position);
    canvas.setMoveNumbers({{real, 1, gobang::Stone::Black}, {gobang::Point::numbered(9, 9), 2, gobang::Stone::White}});
    AnalysisOverlay overlay;
    overlay.expectedPlay = {{expected, 1, gobang::Stone::Black}};
    canvas.setAnalysis(overlay);
    const QImage image = canvas.render(1);
    const auto bluePixels = [&](gobang::Point point) {
        int count = 0;
        const QRect stone = canvas.geometry().stone(point);
        for (int x = stone.left(); x <= stone.right(); ++x)
            for (int y = stone.top(); y <= stone.bottom(); ++y) {
                const QColor colour = image.pixelColor(x, y);
                count += colour.blue() > colour.red() + 60 && colour.alpha() > 200 ? 1 : 0;
            }
        return count;
    };
    // The expected play's number is blue, the real stone's is not.
    QVERIFY(bluePixels(expected) > 5);
    QCOMPARE(bluePixels(real), 0);
    // The expected stone is smaller: the real one covers the middle of its edge, it does not.
    const auto edge = [&](gobang::Point point) {
        const QRect stone = canvas.geometry().stone(point);
        return image.pixelColor(stone.left() + 1, stone.center().y() - 2); // beside the grid line
    };
    QVERIFY(edge(real).alpha() > 200 && edge(real).lightness() < 100);
    QVERIFY(edge(expected).alpha() < 100);
}

void AnalysisModeTest::theExpectedPlayShowsAsManyMovesAsChosenAndTheChoiceIsKept()
{
    {
        TwoPeopleFixture f;
        QVERIFY(f.entry("expectedPlayAll") != nullptr && f.entry("expectedPlayAll")->isChecked());
        f.entry("analysisEntry")->trigger();
        for (const QPoint stone : {QPoint(8, 8), {9, 9}, {9, 7}})
            f.clickPoint(stone.x(), stone.y());
        QTRY_VERIFY_WITH_TIMEOUT(f.overlay().expectedPlay.size() >= 3, 20000);
        const std::vector<gobang::NumberedStone> all = f.overlay().expectedPlay;
        f.entry("expectedPlayOne")->trigger();
        QCOMPARE(f.overlay().expectedPlay, std::vector(all.begin(), all.begin() + 1));
        QVERIFY(!f.overlay().candidates.empty());
        f.entry("expectedPlayNone")->trigger();
        QVERIFY(f.overlay().expectedPlay.empty());
        QVERIFY(!f.overlay().candidates.empty());
        f.entry("analysisEntry")->trigger();
    }
    GobangWindow next(std::make_unique<ScriptedDialogs>());
    QVERIFY(next.findChild<QAction *>(QStringLiteral("expectedPlayNone"))->isChecked());
    QVERIFY(!next.findChild<QAction *>(QStringLiteral("expectedPlayAll"))->isChecked());
}

void AnalysisModeTest::stopsWhenSwitchedOff()
{
    TwoPeopleFixture f;
    f.entry("analysisEntry")->trigger();
    f.clickPoint(8, 8);
    QTRY_VERIFY_WITH_TIMEOUT(!f.overlay().empty(), 20000);
    f.entry("analysisEntry")->trigger();
    QVERIFY(f.overlay().empty());
    QVERIFY(!f.panel()->isVisible());
    // No report of the analysis that ran comes in later.
    QTest::qWait(800);
    QVERIFY(f.overlay().empty());
    QCOMPARE(f.game().moveCount(), 1);
}

void AnalysisModeTest::aProvedWinIsShownAsSuch()
{
    TwoPeopleFixture f;
    f.entry("analysisEntry")->trigger();
    // Black, to move, has an open three: an open four next, then five.
    for (const QPoint stone : {QPoint(8, 8), {1, 1}, {9, 8}, {1, 3}, {10, 8}, {1, 5}})
        f.clickPoint(stone.x(), stone.y());
    QTRY_VERIFY_WITH_TIMEOUT(!f.overlay().candidates.empty(), 20000);
    QCOMPARE(f.panel()->evaluationText(), QStringLiteral("局面评估（轮走方）: 必胜（2步）"));
    QCOMPARE(f.overlay().candidates[0].label, QStringLiteral("胜2"));
    const gobang::Point four = f.overlay().candidates[0].point;
    QVERIFY(four == gobang::Point::numbered(7, 8) || four == gobang::Point::numbered(11, 8));
}

void AnalysisModeTest::forbiddenPointsSayWhyOnHoverAndToScreenReaders_data()
{
    QTest::addColumn<QList<QPoint>>("stones");
    QTest::addColumn<QPoint>("forbidden");
    QTest::addColumn<QString>("reason");
    // Black's stones on the odd moves, white's far off in the corner column.
    QTest::newRow("double three") << QList<QPoint>{{7, 9}, {17, 17}, {8, 9}, {17, 15}, {9, 7}, {17, 13}, {9, 8}, {1, 1}}
                                  << QPoint(9, 9) << QStringLiteral("双三");
    QTest::newRow("double four") << QList<QPoint>{{6, 9}, {17, 17}, {7, 9}, {17, 15}, {8, 9}, {17, 13},
                                                  {9, 6}, {1, 1},   {9, 7}, {1, 3},   {9, 8}, {1, 5}}
                                 << QPoint(9, 9) << QStringLiteral("四四");
    QTest::newRow("overline") << QList<QPoint>{{4, 9},   {17, 17}, {5, 9}, {17, 15}, {6, 9},
                                               {17, 13}, {8, 9},   {1, 1}, {9, 9},   {1, 3}}
                              << QPoint(7, 9) << QStringLiteral("长连");
}

void AnalysisModeTest::forbiddenPointsSayWhyOnHoverAndToScreenReaders()
{
    QFETCH(QList<QPoint>, stones);
    QFETCH(QPoint, forbidden);
    QFETCH(QString, reason);
    TwoPeopleFixture f;
    f.entry("renjuRule")->trigger();
    for (const QPoint stone : stones)
        f.clickPoint(stone.x(), stone.y());
    auto *board = f.control<BoardImage>("board");
    const gobang::Point point = gobang::Point::numbered(forbidden.x(), forbidden.y());
    const QString text = board->forbiddenReasonText(point);
    QVERIFY2(text.startsWith(reason), qPrintable(text));
    QVERIFY(board->forbiddenReasonText(gobang::Point::numbered(10, 10)).isEmpty());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(board);
    QAccessibleInterface *cell = accessible->child(BoardAccessible::indexOf(point, gobang::ClassicBoardSize));
    QCOMPARE(cell->text(QAccessible::Description), text);

    const QPoint at = board->canvas().geometry().cell(point).center();
    QHelpEvent hover(QEvent::ToolTip, at, board->mapToGlobal(at));
    QCoreApplication::sendEvent(board, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void AnalysisModeTest::anOutsideEngineServesTheAnalysisAndMayFail()
{
    // An engine that says how deep it went and answers the board's top left corner; and one
    // that ends at the position.
    const auto engine = [this](const QString &name, const QString &onPosition) {
        return writeFakeEngine(m_folder, name, onPosition);
    };
    TwoPeopleFixture f;
    f.window->useOutsideEngine(
        engine(QStringLiteral("analyst"), QStringLiteral("echo MESSAGE depth 7 eval 35; echo 0,0")));
    f.entry("analysisEntry")->trigger();
    f.clickPoint(8, 8);
    QTRY_VERIFY_WITH_TIMEOUT(f.panel()->messagesText().contains(QStringLiteral("depth 7 eval 35")), 10000);
    // It is named by its own name as soon as it gave it.
    const auto *engineName = f.panel()->findChild<QLabel *>(QStringLiteral("analysisEngine"));
    QVERIFY(engineName->text().contains(QStringLiteral("Fake engine")));
    QTRY_VERIFY_WITH_TIMEOUT(!f.overlay().expectedPlay.empty(), 10000);
    QCOMPARE(f.overlay().expectedPlay[0].point, (gobang::Point{0, 0}));
    QVERIFY(f.panel()->evaluationText().contains(QStringLiteral("01-01")));
    QCOMPARE(f.game().moveCount(), 1);
    QCOMPARE(f.game().position().at(gobang::Point{0, 0}), gobang::Stone::Empty);

    // One that reports its best lines in the Yixin-Board words has them shown as the built-in
    // search's are: scored candidates, the best one's play, the figures in the panel.
    f.window->useOutsideEngine(writeFakeEngine(
        m_folder, QStringLiteral("ranker"), QStringLiteral("[ -n \"$detailed\" ] || echo 0,0"), QStringLiteral("echo OK"),
        true,
        QStringLiteral("YXBOARD*) detailed=yes ;;\n"
                       "    YXNBEST*) for rank in 0 1 2; do echo \"INFO PV $rank\"; echo 'INFO DEPTH 9';"
                       " echo \"INFO EVAL $((50 - rank * 20))\"; echo \"INFO BESTLINE $rank,0 $rank,1\";"
                       " echo 'INFO PV DONE'; done; echo 0,0 ;;")));
    f.clickPoint(9, 9);
    QTRY_VERIFY_WITH_TIMEOUT(f.overlay().candidates.size() == 3, 10000);
    QCOMPARE(f.overlay().candidates[2].point, (gobang::Point{2, 0}));
    QCOMPARE(f.overlay().expectedPlay.size(), 2u);
    QCOMPARE(f.overlay().expectedPlay[1].point, (gobang::Point{0, 1}));
    QTRY_VERIFY_WITH_TIMEOUT(f.panel()->linesText().count(QLatin1Char('\n')) == 2, 10000);
    QVERIFY(f.panel()->linesText().startsWith(QStringLiteral("1. 01-01")));
    // Its final move keeps the lines in view.
    QTest::qWait(300);
    QCOMPARE(f.overlay().candidates.size(), 3u);

    f.window->useOutsideEngine(engine(QStringLiteral("quitter"), QStringLiteral("exit 3")));
    f.clickPoint(10, 10);
    const QString before = f.panel()->evaluationText();
    QTRY_VERIFY_WITH_TIMEOUT(f.panel()->evaluationText() != before, 10000);
    QVERIFY(!f.panel()->evaluationText().isEmpty());
    QVERIFY(f.overlay().empty());
    QCOMPARE(f.game().moveCount(), 3);
    // The window goes on: the next stone is played as always.
    f.clickPoint(11, 11);
    QCOMPARE(f.game().moveCount(), 4);
}

QTEST_MAIN(AnalysisModeTest)
#include "AnalysisModeTest.moc"
