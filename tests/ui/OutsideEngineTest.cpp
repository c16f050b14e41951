#include "FakeEngine.h"
#include "WindowFixture.h"

#include "ui/engine/OutsideEngine.h"
#include "ui/window/GobangWindow.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <csignal>

// A chosen Gomocup engine as the window runs it, played by small engines that the tests write
// as shell scripts: one that plays, and others that fail in each way an engine can.
class OutsideEngineTest : public QObject {
    Q_OBJECT

private slots:
    void playsTheEnginesAnswerAndStartsItAgainForAnotherSize();
    void readsAnswersAsTheProtocolAllows_data();
    void readsAnswersAsTheProtocolAllows();
    void givesStartItsOwnTime();
    void reportsAnEngineThatGivesNoMove_data();
    void reportsAnEngineThatGivesNoMove();
    void asksForBestLinesInTheYixinBoardWordsWhereTheEngineKnowsThem();
    void theWindowPlaysTheChosenEnginesMovesAndSaysWhyOneFails();
    void twoEnginesPlayEachOtherInAutoPlay();
    void endsItsEnginesAndWhatTheyStartedWhenTheWindowIsToldToEnd();

private:
    // A fake engine in the test's folder (writeFakeEngine).
    QString engine(const QString &name, const QString &onPosition, const QString &onStart = QStringLiteral("echo OK"),
                   bool executable = true, const QString &otherCommands = QString());
    static gobang::ThinkingRequest request(int id, int size);

    QTemporaryDir m_folder;
};

QString OutsideEngineTest::engine(const QString &name, const QString &onPosition, const QString &onStart,
                                  bool executable, const QString &otherCommands)
{
    return writeFakeEngine(m_folder, name, onPosition, onStart, executable, otherCommands);
}

gobang::ThinkingRequest OutsideEngineTest::request(int id, int size)
{
    gobang::ThinkingRequest request;
    request.id = id;
    request.level = gobang::search::Level::Master;
    request.boardSize = size;
    request.stones = {{{7, 7}, 1, gobang::Stone::Black}};
    request.side = 1;
    request.milliseconds = 100;
    return request;
}

void OutsideEngineTest::playsTheEnginesAnswerAndStartsItAgainForAnotherSize()
{
    // It answers the last column of the board, so that the answer tells which size it started.
    OutsideEngine player(
        engine(QStringLiteral("plays"), QStringLiteral("echo MESSAGE depth 3; echo \"$((size - 1)),0\"")));
    QSignalSpy found(&player, &OutsideEngine::found);
    QSignalSpy failed(&player, &OutsideEngine::failed);
    QSignalSpy messages(&player, &OutsideEngine::messageReceived);

    for (const auto &[id, size] : {std::pair{1, 15}, std::pair{2, 15}, std::pair{3, 20}}) {
        player.start(request(id, size));
        QVERIFY2(found.wait(5000), qPrintable(failed.isEmpty() ? QString() : failed.last().at(1).toString()));
        QCOMPARE(found.last().at(0).toInt(), id);
        QCOMPARE(found.last().at(1).value<std::optional<gobang::Point>>(), std::optional(gobang::Point{size - 1, 0}));
    }
    QCOMPARE(player.name(), QStringLiteral("Fake engine"));
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("depth 3"));

    // A request given up ends the engine; the next one starts it again.
    player.start(request(4, 17));
    player.stop();
    player.start(request(5, 17));
    QVERIFY(found.wait(5000));
    QCOMPARE(found.last().at(0).toInt(), 5);
    QVERIFY(failed.isEmpty());
}

void OutsideEngineTest::readsAnswersAsTheProtocolAllows_data()
{
    QTest::addColumn<QString>("program");
    // Each engine writes the message "thinking" and then plays 3,4.
    const auto row = [this](const char *name, const QString &onStart, const QString &onPosition,
                            const QString &otherCommands = QString()) {
        QTest::newRow(name) << engine(QString::fromLatin1(name).replace(u' ', u'-'), onPosition, onStart, true,
                                      otherCommands);
    };
    row("lines ended by CR", QStringLiteral("printf 'OK\\r'"), QStringLiteral("printf 'MESSAGE thinking\\r3,4\\r'"));
    row("lines ended by CR LF", QStringLiteral("printf 'OK\\r\\n'"),
        QStringLiteral("printf 'MESSAGE thinking\\r\\n\\r\\n3,4\\r\\n'"));
    row("words in lower case", QStringLiteral("echo ok"),
        QStringLiteral("echo 'debug depth 1'; echo 'message thinking'; echo 3,4"));
    // The suggestion is confirmed by the PLAY that answers it.
    row("a suggested move", QStringLiteral("echo OK"), QStringLiteral("echo 'MESSAGE thinking'; echo 'SUGGEST 3,4'"),
        QStringLiteral("PLAY*) echo \"$(echo \"$line\" | tr -dc 0-9,)\" ;;"));
}

void OutsideEngineTest::readsAnswersAsTheProtocolAllows()
{
    QFETCH(QString, program);
    OutsideEngine player(program);
    QSignalSpy found(&player, &OutsideEngine::found);
    QSignalSpy failed(&player, &OutsideEngine::failed);
    QSignalSpy messages(&player, &OutsideEngine::messageReceived);
    for (int id : {1, 2}) {
        player.start(request(id, 15));
        QVERIFY2(found.wait(5000), qPrintable(failed.isEmpty() ? QString() : failed.last().at(1).toString()));
        QCOMPARE(found.last().at(0).toInt(), id);
        QCOMPARE(found.last().at(1).value<std::optional<gobang::Point>>(), std::optional(gobang::Point{3, 4}));
    }
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("thinking"));
    QVERIFY(failed.isEmpty());
}

void OutsideEngineTest::givesStartItsOwnTime()
{
    // Starting takes it longer than a move with its grace may take; the moves themselves are quick.
    OutsideEngine player(
        engine(QStringLiteral("slow-start"), QStringLiteral("echo 3,4"),
               QStringLiteral("sleep %1; echo OK").arg((OutsideEngine::GraceMilliseconds + 500) / 1000.0)));
    QSignalSpy found(&player, &OutsideEngine::found);
    QSignalSpy failed(&player, &OutsideEngine::failed);
    player.start(request(1, 15));
    QVERIFY2(found.wait(OutsideEngine::GraceMilliseconds + 5000),
             qPrintable(failed.isEmpty() ? QString() : failed.last().at(1).toString()));
    QCOMPARE(found.last().at(1).value<std::optional<gobang::Point>>(), std::optional(gobang::Point{3, 4}));
    QVERIFY(failed.isEmpty());
}

void OutsideEngineTest::reportsAnEngineThatGivesNoMove_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << m_folder.filePath(QStringLiteral("none")) << QStringLiteral("找不到可以运行的引擎程序");
    QTest::newRow("not executable") << engine(QStringLiteral("plain"), QStringLiteral("echo 1,1"),
                                              QStringLiteral("echo OK"), false)
                                    << QStringLiteral("找不到可以运行的引擎程序");
    QTest::newRow("refuses the size") << engine(QStringLiteral("small"), QStringLiteral("echo 1,1"),
                                                QStringLiteral("echo ERROR unsupported size"))
                                      << QStringLiteral("ERROR unsupported size");
    QTest::newRow("stops") << engine(QStringLiteral("stops"), QStringLiteral("exit 3")) << QStringLiteral("意外退出");
    QTest::newRow("keeps silent") << engine(QStringLiteral("silent"), QStringLiteral("sleep 30"))
                                  << QStringLiteral("没有及时应答");
    QTest::newRow("answers garbage") << engine(QStringLiteral("garbage"), QStringLiteral("echo hello"))
                                     << QStringLiteral("不能下的点");
    QTest::newRow("plays off the board") << engine(QStringLiteral("off"), QStringLiteral("echo 99,3"))
                                         << QStringLiteral("不能下的点");
    QTest::newRow("plays on a stone") << engine(QStringLiteral("taken"), QStringLiteral("echo 7,7"))
                                      << QStringLiteral("不能下的点");
    QTest::newRow("writes without end") << engine(QStringLiteral("floods"), QStringLiteral("yes MESSAGE more"))
                                        << QStringLiteral("输出过多");
    QTest::newRow("writes one endless line")
        << engine(QStringLiteral("endless"), QStringLiteral("yes | tr -d '\\n'")) << QStringLiteral("无法识别");
    QTest::newRow("suggests a taken point")
        << engine(QStringLiteral("suggests-taken"), QStringLiteral("echo 'SUGGEST 7,7'"))
        << QStringLiteral("不能下的点 7,7");
    QTest::newRow("confirms another point than it suggested")
        << engine(QStringLiteral("suggests-other"), QStringLiteral("echo 'SUGGEST 3,4'"), QStringLiteral("echo OK"),
                  true, QStringLiteral("PLAY*) echo 5,5 ;;"))
        << QStringLiteral("不能下的点 5,5");
    // Whatever it writes, the message shows whole, without the control characters.
    QTest::newRow("names itself with a NUL")
        << engine(QStringLiteral("nul-name"), QStringLiteral("exit 3"), QStringLiteral("echo OK"), true,
                  QStringLiteral("ABOUT*) printf 'name=\"Bad\\000\\033[31mengine\"\\n' ;;"))
        << QStringLiteral("[31mengine 意外退出");
    QTest::newRow("refuses with a control character") << engine(
        QStringLiteral("control-refusal"), QStringLiteral("echo 1,1"), QStringLiteral("printf 'ERROR no\\033size\\n'"))
                                                      << QStringLiteral("ERROR no\uFFFDsize");
}

void OutsideEngineTest::reportsAnEngineThatGivesNoMove()
{
    QFETCH(QString, program);
    QFETCH(QString, reason);
    OutsideEngine player(program);
    QSignalSpy found(&player, &OutsideEngine::found);
    QSignalSpy failed(&player, &OutsideEngine::failed);

    player.start(request(7, 15));
    QVERIFY(failed.wait(10000) || !failed.isEmpty());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), 7);
    const QString text = failed.first().at(1).toString();
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }),
             qPrintable(text));
    QVERIFY(found.isEmpty());
}

void OutsideEngineTest::asksForBestLinesInTheYixinBoardWordsWhereTheEngineKnowsThem()
{
    // It reports two ranked lines, each from (rank + 3, 3), and then its move; a plain BOARD it
    // would answer with 0,0.
    OutsideEngine analyst(engine(QStringLiteral("analyst"), QStringLiteral("[ -n \"$detailed\" ] || echo 0,0"),
                                 QStringLiteral("echo OK"), true,
                                 QStringLiteral("YXBOARD*) stones=0; detailed=yes ;;\n"
                                                "    YXNBEST*) for rank in 0 1; do echo \"INFO PV $rank\";"
                                                " echo 'INFO DEPTH 4'; echo \"INFO EVAL $((rank * -30))\";"
                                                " echo \"INFO BESTLINE $((rank + 3)),3 4,4\"; echo 'INFO PV DONE';"
                                                " done; echo 3,3 ;;")));
    QSignalSpy found(&analyst, &OutsideEngine::found);
    QSignalSpy lines(&analyst, &OutsideEngine::linesReported);
    analyst.start(request(1, 15), 3);
    QVERIFY(found.wait(5000));
    QCOMPARE(found.last().at(1).value<std::optional<gobang::Point>>(), std::optional(gobang::Point{3, 3}));
    QCOMPARE(lines.size(), 2);
    const auto report = lines.last().at(1).value<gobang::search::AnalysisReport>();
    QCOMPARE(report.depth, 4);
    QCOMPARE(report.lines.size(), 2u);
    QCOMPARE(report.lines[1].moves, (std::vector<gobang::Point>{{4, 3}, {4, 4}}));
    QCOMPARE(report.lines[1].score, -30);

    // One that refuses the words is started again for its move alone, and not asked in them again.
    const QString refuser = engine(
        QStringLiteral("refuser"), QStringLiteral("[ -n \"$refused\" ] || echo 1,1"), QStringLiteral("echo OK"), true,
        QStringLiteral("YXBOARD*) refused=yes; echo refused >>\"$0.log\"; echo 'UNKNOWN command' ;;"));
    OutsideEngine plain(refuser);
    QSignalSpy plainFound(&plain, &OutsideEngine::found);
    QSignalSpy plainFailed(&plain, &OutsideEngine::failed);
    for (int id : {2, 3}) {
        plain.start(request(id, 15), 3);
        QVERIFY(plainFound.wait(5000));
        QCOMPARE(plainFound.last().at(0).toInt(), id);
        QCOMPARE(plainFound.last().at(1).value<std::optional<gobang::Point>>(), std::optional(gobang::Point{1, 1}));
    }
    QVERIFY(plainFailed.isEmpty());
    QFile log(refuser + QStringLiteral(".log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("refused\n"));

    // So is one that keeps silent after them, well before the request's own time is out.
    const QString silent = engine(QStringLiteral("silent-analyst"), QStringLiteral("[ -n \"$silent\" ] || echo 1,1"),
                                  QStringLiteral("echo OK"), true,
                                  QStringLiteral("YXBOARD*) stones=0; silent=yes; echo silent >>\"$0.log\" ;;"));
    OutsideEngine quiet(silent);
    QSignalSpy quietFound(&quiet, &OutsideEngine::found);
    QSignalSpy quietFailed(&quiet, &OutsideEngine::failed);
    for (int id : {4, 5}) {
        gobang::ThinkingRequest longer = request(id, 15);
        longer.milliseconds = OutsideEngine::BestLinesSilenceMilliseconds;
        quiet.start(longer, 3);
        QVERIFY2(quietFound.wait(OutsideEngine::BestLinesSilenceMilliseconds + 5000),
                 qPrintable(quietFailed.isEmpty() ? QString() : quietFailed.last().at(1).toString()));
        QCOMPARE(quietFound.last().at(0).toInt(), id);
    }
    QVERIFY(quietFailed.isEmpty());
    // Nor by another of the window's engines that runs the same program.
    OutsideEngine again(silent);
    QSignalSpy againFound(&again, &OutsideEngine::found);
    again.start(request(6, 15), 3);
    QVERIFY(againFound.wait(5000));
    QFile quietLog(silent + QStringLiteral(".log"));
    QVERIFY(quietLog.open(QIODevice::ReadOnly));
    QCOMPARE(quietLog.readAll(), QByteArray("silent\n"));
}

void OutsideEngineTest::theWindowPlaysTheChosenEnginesMovesAndSaysWhyOneFails()
{
    WindowFixture f;
    QAction *outside = f.window->findChild<QAction *>(QStringLiteral("outsideEngine"));
    QAction *builtIn = f.window->findChild<QAction *>(QStringLiteral("builtInEngine"));
    QVERIFY(builtIn->isChecked());

    // Chosen through the menu's dialog; it answers the top right point even at the classic level.
    f.dialogs->chosenFiles.push_back(engine(QStringLiteral("window"), QStringLiteral("echo \"$((size - 1)),0\"")));
    outside->trigger();
    QVERIFY(outside->isChecked());
    f.clickPoint(8, 8);
    QTRY_COMPARE_WITH_TIMEOUT(f.stoneAt(17, 1), gobang::Stone::White, 5000);
    QCOMPARE(f.game().moveCount(), 2);
    QVERIFY(outside->text().contains(QStringLiteral("Fake engine")));
    QVERIFY(f.dialogs->messages.isEmpty());

    // An engine that stops leaves the game as it was, says why and offers the built-in player;
    // the box's default keeps the engine.
    f.window->useOutsideEngine(engine(QStringLiteral("stopping"), QStringLiteral("exit 3")));
    f.clickPoint(9, 9);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs->messages.size(), 1, 5000);
    const MessageBoxRequest offer = f.dialogs->messages[0];
    QVERIFY2(offer.text.contains(QStringLiteral("意外退出.\n")), qPrintable(offer.text));
    QVERIFY2(offer.text.endsWith(QStringLiteral("改用内置引擎吗?")), qPrintable(offer.text));
    QCOMPARE(offer.buttons, gobang::MessageButtons::YesNo);
    QCOMPARE(offer.defaultAnswer, gobang::MessageAnswer::No);
    QVERIFY(outside->isChecked());
    QCOMPARE(f.game().moveCount(), 3);
    QVERIFY(!f.game().thinking());
    QCOMPARE(f.stoneAt(9, 9), gobang::Stone::Black);

    // It is still the computer's turn: the person's next click places no stone of the computer's
    // colour, but asks the computer again, and the engine fails again.
    f.clickPoint(10, 10);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs->messages.size(), 2, 5000);
    QCOMPARE(f.stoneAt(10, 10), gobang::Stone::Empty);
    QCOMPARE(f.game().moveCount(), 3);

    // Yes to the offer: back to the built-in player, which takes the turn at once at the
    // classic level.
    f.dialogs->answers = {gobang::MessageAnswer::Yes};
    f.clickPoint(10, 10);
    QTRY_VERIFY_WITH_TIMEOUT(builtIn->isChecked(), 5000);
    QCOMPARE(f.game().moveCount(), 4);
    QCOMPARE(f.stoneAt(10, 10), gobang::Stone::Empty);
    QCOMPARE(f.dialogs->messages.size(), 3);
    QVERIFY(!outside->text().contains(QStringLiteral("Fake engine")));
}

void OutsideEngineTest::twoEnginesPlayEachOtherInAutoPlay()
{
    WindowFixture f;
    // Each engine walks along a row of its own: the chosen one row 1, the other side's row 3.
    const QString walk = QStringLiteral("n=$((${n:-0} + 1)); echo \"$n,%1\"");
    f.window->useOutsideEngine(engine(QStringLiteral("first"), walk.arg(0)));
    QAction *otherSide = f.window->findChild<QAction *>(QStringLiteral("otherSideEngine"));
    QVERIFY(otherSide->isEnabled());
    const QString second = engine(QStringLiteral("second"), walk.arg(2), QStringLiteral("echo OK"), true,
                                  QStringLiteral("END*) echo END >>\"$0.log\"; exit 0 ;;"));
    f.dialogs->chosenFiles.push_back(second);
    otherSide->trigger();
    QVERIFY(otherSide->isChecked());

    QAction *autoPlay = f.window->findChild<QAction *>(QStringLiteral("autoPlayEntry"));
    autoPlay->trigger();
    // The ticks that ask the side to move; an answer may bring the next request at once.
    QTRY_VERIFY_WITH_TIMEOUT((f.game().secondTick(), f.game().moveCount() >= 5), 10000);
    autoPlay->trigger();
    QVERIFY(!f.game().options().autoPlay);

    // The person's side opened at random on the middle lines; from there the engines took
    // turns, the chosen one with the computer's white stones on row 1, the other one with the
    // person's black stones on row 3.
    int onRow1 = 0;
    int onRow3 = 0;
    for (int x = 1; x <= 17; ++x) {
        if (f.stoneAt(x, 1) != gobang::Stone::Empty) {
            QCOMPARE(f.stoneAt(x, 1), gobang::Stone::White);
            ++onRow1;
        }
        if (f.stoneAt(x, 3) != gobang::Stone::Empty) {
            QCOMPARE(f.stoneAt(x, 3), gobang::Stone::Black);
            ++onRow3;
        }
    }
    QCOMPARE(onRow1 + onRow3, f.game().moveCount() - 1);
    QVERIFY(onRow1 >= 2 && onRow3 >= 2);
    QVERIFY(f.dialogs->messages.isEmpty());

    // Once the last move asked for is in, both engines wait, idle. The built-in engine then plays
    // both sides again: the other side's engine is unticked and ended.
    QTRY_VERIFY_WITH_TIMEOUT(!f.game().thinking(), 5000);
    f.window->findChild<QAction *>(QStringLiteral("builtInEngine"))->trigger();
    QVERIFY(!otherSide->isChecked());
    QVERIFY(!otherSide->isEnabled());
    QVERIFY(!otherSide->text().contains(QStringLiteral("Fake engine")));
    QFile ended(second + QStringLiteral(".log"));
    QTRY_VERIFY_WITH_TIMEOUT(ended.exists(), 5000);
    QVERIFY(ended.open(QIODevice::ReadOnly));
    QCOMPARE(ended.readAll(), QByteArray("END\n"));
}

namespace {

// Whether the process runs: it exists and has not ended, as a process that ended and that its
// parent has not waited for yet has.
bool running(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = status.readAll();
    const qsizetype afterName = fields.lastIndexOf(')');
    return afterName > 0 && fields.mid(afterName + 2, 1) != "Z";
}

} // namespace

void OutsideEngineTest::endsItsEnginesAndWhatTheyStartedWhenTheWindowIsToldToEnd()
{
    // An engine that starts a program holding its output, and that keeps running once its input
    // is closed; it ends on END alone. It notes its own id and its program's, and thinks without
    // end.
    const QString program = m_folder.filePath(QStringLiteral("stubborn"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "echo $$ >>\"$0.pids\"\n"
                 "sleep 300 &\n"
                 "echo $! >>\"$0.pids\"\n"
                 "while :; do\n"
                 "  read -r line || { sleep 1; continue; }\n"
                 "  case \"$line\" in\n"
                 "    START*) echo OK ;;\n"
                 "    DONE*) echo 'MESSAGE thinking' ;;\n"
                 "    END*) echo END >>\"$0.log\"; exit 0 ;;\n"
                 "  esac\n"
                 "done\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    // The window analyses with it as soon as it opens.
    const QString config = m_folder.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/gobang")));
    QFile settings(config + QStringLiteral("/gobang/gobang.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[analysis]\non=true\npanel=false\n[engine]\nprogram=" + program.toUtf8() + "\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QList<int> endings{SIGTERM, SIGINT, SIGHUP};
    for (int signal : endings) {
        QFile::remove(program + QStringLiteral(".pids"));
        QFile::remove(program + QStringLiteral(".log"));
        QProcess window;
        window.setProcessEnvironment(environment);
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(QStringLiteral(GOBANG_PROGRAM), QStringList());
        QVERIFY(window.waitForStarted(5000));
        QList<qint64> pids;
        const auto readPids = [&] {
            QFile file(program + QStringLiteral(".pids"));
            pids.clear();
            if (file.open(QIODevice::ReadOnly))
                for (const QByteArray &line : file.readAll().split('\n'))
                    if (!line.isEmpty())
                        pids.push_back(line.toLongLong());
            return pids.size();
        };
        // Whatever happens, nothing of the test outlives it.
        const auto cleanUp = qScopeGuard([&] {
            for (qint64 pid : pids)
                ::kill(static_cast<pid_t>(pid), SIGKILL);
            window.kill();
            window.waitForFinished(5000);
        });
        QTRY_COMPARE_WITH_TIMEOUT(readPids(), 2, 20000);
        QVERIFY(running(pids[0]) && running(pids[1]));

        ::kill(static_cast<pid_t>(window.processId()), signal);
        QVERIFY(window.waitForFinished(10000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QTRY_VERIFY_WITH_TIMEOUT(!running(pids[0]) && !running(pids[1]), 5000);
        QFile log(program + QStringLiteral(".log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("END\n"));
    }
}

QTEST_MAIN(OutsideEngineTest)
#include "OutsideEngineTest.moc"
