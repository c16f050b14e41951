#include "ai/search/SearchParameters.h"
#include "ui/engine/EngineScore.h"

#include <QtTest>

#include <optional>

// The scores read from the MESSAGE lines of outside engines, in the built-in search's units.
class EngineScoreTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheDocumentedForms_data();
    void readsTheDocumentedForms();
};

using gobang::search::ThreatProofPlies;
using gobang::search::winIn;
using gobang::search::WinScore;
using gobang::search::WinThreshold;

void EngineScoreTest::readsTheDocumentedForms_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<int>>("score");
    const std::optional<int> none;
    QTest::newRow("ev among figures") << QStringLiteral("depth 11-19 ev 234 n 1.2M n/ms 800 pv h8 i9")
                                      << std::optional(234);
    QTest::newRow("eval negative") << QStringLiteral("depth 6 eval -56 nodes 1000") << std::optional(-56);
    QTest::newRow("score with =") << QStringLiteral("score=+17") << std::optional(17);
    QTest::newRow("upper case with :") << QStringLiteral("EV: 40") << std::optional(40);
    QTest::newRow("short of a proof") << QStringLiteral("ev 28999") << std::optional(WinThreshold - 1);
    QTest::newRow("proved in the built-in units")
        << QStringLiteral("depth 0 eval 29997 nodes 0") << std::optional(winIn(3));
    QTest::newRow("past a win") << QStringLiteral("ev -99999") << std::optional(-WinScore);
    QTest::newRow("mate for") << QStringLiteral("depth 9 ev +M11") << std::optional(winIn(11));
    QTest::newRow("mate without sign") << QStringLiteral("eval M5") << std::optional(winIn(5));
    QTest::newRow("mate against") << QStringLiteral("ev -M9 n 12k") << std::optional(-winIn(9));
    QTest::newRow("signed mate alone") << QStringLiteral("depth 20 -M4 pv h8") << std::optional(-winIn(4));
    QTest::newRow("win word") << QStringLiteral("eval win") << std::optional(winIn(ThreatProofPlies));
    QTest::newRow("loss word") << QStringLiteral("ev LOST") << std::optional(-winIn(ThreatProofPlies));
    QTest::newRow("first form counts") << QStringLiteral("ev 12 eval 30") << std::optional(12);
    QTest::newRow("unreadable value passed over") << QStringLiteral("ev ? eval 30") << std::optional(30);
    // A move named m5 is no mate, a fraction no whole number, a bare number no score.
    QTest::newRow("coordinate") << QStringLiteral("pv m5 h8") << none;
    QTest::newRow("fraction") << QStringLiteral("eval 0.56") << none;
    QTest::newRow("other figures") << QStringLiteral("depth=9 NPS=120k best: [7,7] val=10000") << none;
    QTest::newRow("word at the end") << QStringLiteral("depth 3 ev") << none;
    // Without a search only a proof counts.
    QTest::newRow("no search") << QStringLiteral("depth 0 eval 0 nodes 0") << none;
    QTest::newRow("no search with =") << QStringLiteral("DEPTH=0 ev 12") << none;
    QTest::newRow("proved without a search") << QStringLiteral("depth 0 ev -M2") << std::optional(-winIn(2));
    QTest::newRow("empty") << QString() << none;
}

void EngineScoreTest::readsTheDocumentedForms()
{
    QFETCH(QString, message);
    QFETCH(std::optional<int>, score);
    const std::optional<int> read = scoreOfEngineMessage(message);
    QCOMPARE(read.has_value(), score.has_value());
    if (score)
        QCOMPARE(*read, *score);
}

QTEST_MAIN(EngineScoreTest)
#include "EngineScoreTest.moc"
