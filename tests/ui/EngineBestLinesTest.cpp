#include "ai/search/SearchParameters.h"
#include "ui/engine/EngineBestLines.h"

#include <QtTest>

// The best lines read from an engine's Yixin-Board detail lines.
class EngineBestLinesTest : public QObject {
    Q_OBJECT

private slots:
    void readsEachRanksLatestBlock();
    void passesOverWhatItCannotUse_data();
    void passesOverWhatItCannotUse();
};

using gobang::Point;
using gobang::search::AnalysisReport;
using gobang::search::LineResult;

namespace {

// Feeds the lines one by one; the report of the last line that ended a block.
std::optional<AnalysisReport> fed(EngineBestLines &reader, const QList<QByteArray> &lines)
{
    std::optional<AnalysisReport> last;
    for (const QByteArray &line : lines)
        if (auto report = reader.take(line))
            last = std::move(report);
    return last;
}

QList<QByteArray> block(int rank, int depth, const QByteArray &eval, const QByteArray &line)
{
    return {"INFO PV " + QByteArray::number(rank), "INFO NUMPV 3", "INFO DEPTH " + QByteArray::number(depth),
            "INFO SELDEPTH 20", "INFO TOTALNODES 5000", "INFO TOTALTIME 120", "INFO EVAL " + eval,
            "INFO WINRATE 0.55", "INFO BESTLINE " + line, "INFO PV DONE"};
}

} // namespace

void EngineBestLinesTest::readsEachRanksLatestBlock()
{
    EngineBestLines reader(15, 3);
    std::optional<AnalysisReport> report = fed(reader, block(0, 5, "85", "7,7 8,8 7,8"));
    QVERIFY(report);
    QCOMPARE(report->depth, 5);
    QCOMPARE(report->nodes, 5000u);
    QCOMPARE(report->milliseconds, 120.0);
    QCOMPARE(report->lines.size(), 1u);
    QCOMPARE(report->lines[0].score, 85);
    QCOMPARE(report->lines[0].result, LineResult::Open);
    QCOMPARE(report->lines[0].moves, (std::vector<Point>{{7, 7}, {8, 8}, {7, 8}}));

    // The second rank joins the first; a deeper block of the best rank replaces it, here with a
    // proved loss that the scores then put last.
    fed(reader, block(1, 5, "-40", "6,6 5,5"));
    report = fed(reader, block(0, 6, QByteArray::number(-gobang::search::winIn(4)), "9,9 "));
    QVERIFY(report);
    QCOMPARE(report->depth, 6);
    QCOMPARE(report->lines.size(), 2u);
    QCOMPARE(report->lines[0].score, -40);
    QCOMPARE(report->lines[0].moves, (std::vector<Point>{{6, 6}, {5, 5}}));
    QCOMPARE(report->lines[1].moves, (std::vector<Point>{{9, 9}}));
    QCOMPARE(report->lines[1].result, LineResult::Loss);
    QCOMPARE(report->lines[1].winnerMoves, 2);
}

void EngineBestLinesTest::passesOverWhatItCannotUse_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("reported"); // lines in the last report; -1 for no report
    QTest::addColumn<int>("movesOfTheBest");
    QTest::addColumn<int>("scoreOfTheBest");
    QTest::newRow("words in lower case") << QList<QByteArray>{"info pv 0", "info eval 10", "info bestline 7,7",
                                                              "info pv done"}
                                         << 1 << 1 << 10;
    QTest::newRow("off the board ends the line") << block(0, 3, "10", "7,7 15,3 8,8") << 1 << 1 << 10;
    QTest::newRow("a point twice ends the line") << block(0, 3, "10", "7,7 8,8 7,7 6,6") << 1 << 2 << 10;
    QTest::newRow("negative coordinates") << block(0, 3, "10", "-1,4") << -1 << 0 << 0;
    QTest::newRow("no coordinates at all") << block(0, 3, "10", "h8 i9") << -1 << 0 << 0;
    QTest::newRow("a rank beyond those asked for") << block(3, 3, "10", "7,7") << -1 << 0 << 0;
    QTest::newRow("a score that is no number") << block(0, 3, "+M5", "7,7") << 1 << 1 << 0;
    QTest::newRow("a score past a win") << block(0, 3, "99999999999", "7,7") << 1 << 1 << gobang::search::WinScore;
    QTest::newRow("an end without a beginning")
        << QList<QByteArray>{"INFO EVAL 5", "INFO BESTLINE 7,7", "INFO PV DONE"} << -1 << 0 << 0;
    QTest::newRow("other words") << QList<QByteArray>{"INFO", "INFO PV", "MESSAGE PV 0", "INFO SPEED fast"} << -1 << 0
                                 << 0;
}

void EngineBestLinesTest::passesOverWhatItCannotUse()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, reported);
    QFETCH(int, movesOfTheBest);
    QFETCH(int, scoreOfTheBest);
    EngineBestLines reader(15, 3);
    const std::optional<AnalysisReport> report = fed(reader, lines);
    if (reported < 0) {
        QVERIFY(!report);
        return;
    }
    QVERIFY(report);
    QCOMPARE(static_cast<int>(report->lines.size()), reported);
    QCOMPARE(static_cast<int>(report->lines[0].moves.size()), movesOfTheBest);
    QCOMPARE(report->lines[0].score, scoreOfTheBest);
}

QTEST_GUILESS_MAIN(EngineBestLinesTest)
#include "EngineBestLinesTest.moc"
