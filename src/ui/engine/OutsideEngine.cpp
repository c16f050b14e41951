#include "ui/engine/OutsideEngine.h"

#include "core/Sides.h"
#include "rules/GameRules.h"
#include "ui/engine/EngineNumbers.h"
#include "ui/engine/EngineText.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <csignal>
#include <unistd.h>

namespace {

// Whether line begins with keyword, in any case: the protocol's words are not case-sensitive.
bool beginsWith(const QByteArray &line, QByteArrayView keyword)
{
    return line.size() >= keyword.size() && line.left(keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0;
}

// The rule as INFO rule names it: 0 freestyle, 1 exactly five, 4 renju.
int ruleNumber(gobang::RuleKind rule)
{
    switch (rule) {
    case gobang::RuleKind::ExactFive:
        return 1;
    case gobang::RuleKind::Renju:
        return 4;
    case gobang::RuleKind::Freestyle:
        break;
    }
    return 0;
}

// The programs that did not take the Yixin-Board words, by their absolute paths: each is asked
// in them once in the program's run, whichever of the window's engines runs it.
QSet<QString> &programsWithoutBestLines()
{
    static QSet<QString> programs;
    return programs;
}

} // namespace

OutsideEngine::OutsideEngine(const QString &program, QObject *parent) : QObject(parent), m_program(program)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(tr("引擎 %1 没有及时应答,已被停止").arg(name())); });
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, &OutsideEngine::askForTheMoveAlone);
}

OutsideEngine::~OutsideEngine()
{
    if (m_process != nullptr && m_process->state() == QProcess::Running) {
        m_process->disconnect(this);
        send("END");
        if (!m_process->waitForFinished(500))
            m_process->kill();
        m_process->waitForFinished(1000);
    }
    // Whatever the engine started and left behind ends with it.
    endProcessGroup();
}

QString OutsideEngine::name() const
{
    return m_name.isEmpty() ? QFileInfo(m_program).fileName() : m_name;
}

void OutsideEngine::start(const gobang::ThinkingRequest &request, int lines)
{
    stop();
    m_request = request;
    m_lines = lines;
    m_linesRead = 0;
    if (m_process == nullptr && !launch())
        return;
    if (m_startedSize != request.boardSize) {
        m_deadline.start(StartMilliseconds);
        send("START " + QByteArray::number(request.boardSize));
        m_waiting = Waiting::StartAnswer;
    } else {
        sendPosition();
    }
}

void OutsideEngine::stop()
{
    // The protocol has no way to interrupt a search: the engine is stopped and started again.
    if (m_request && m_waiting != Waiting::Nothing)
        shutDown();
    m_request.reset();
}

bool OutsideEngine::launch()
{
    const QFileInfo file(m_program);
    if (!file.isFile() || !file.isExecutable()) {
        fail(tr("找不到可以运行的引擎程序 %1").arg(m_program));
        return false;
    }
    m_process = new QProcess(this);
    m_process->setProgram(file.absoluteFilePath());
    m_process->setWorkingDirectory(file.absolutePath());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // A group of its own, so that the programs the engine starts can be ended with it.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &OutsideEngine::readLines);
    connect(m_process, &QProcess::finished, this, [this] { fail(tr("引擎 %1 意外退出").arg(name())); });
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted(GraceMilliseconds)) {
        fail(tr("无法运行引擎程序 %1").arg(m_program));
        return false;
    }
    m_processGroup = m_process->processId();
    send("ABOUT");
    return true;
}

void OutsideEngine::send(const QByteArray &line)
{
    m_process->write(line + "\r\n");
}

void OutsideEngine::sendPosition()
{
    const gobang::ThinkingRequest &request = *m_request;
    m_deadline.start(request.milliseconds + GraceMilliseconds);
    send("INFO timeout_turn " + QByteArray::number(request.milliseconds));
    // No limit for the match: its remaining time is the protocol's "unlimited".
    send("INFO timeout_match 0");
    send("INFO time_left 2147483647");
    send("INFO max_memory " + QByteArray::number(MemoryBytes));
    send("INFO rule " + QByteArray::number(ruleNumber(request.rule)));
    m_bestLines.reset();
    const bool bestLines = m_lines > 1 && !programsWithoutBestLines().contains(QFileInfo(m_program).absoluteFilePath());
    if (bestLines) {
        send("INFO show_detail 2");
        m_bestLines.emplace(request.boardSize, m_lines);
    }
    send(bestLines ? "YXBOARD" : "BOARD");
    // 1 marks the stones of the side to move, 2 those of the other side.
    const gobang::Stone own = gobang::stoneOfSide(request.side);
    for (const gobang::NumberedStone &stone : request.stones)
        send(QByteArray::number(stone.point.x) + ',' + QByteArray::number(stone.point.y) + ','
             + (stone.stone == own ? "1" : "2"));
    send("DONE");
    if (bestLines) {
        send("YXNBEST " + QByteArray::number(m_lines));
        m_silence.start(BestLinesSilenceMilliseconds);
    }
    m_waiting = Waiting::Move;
}

void OutsideEngine::readLines()
{
    while (m_process != nullptr) {
        m_pending += m_process->readAllStandardOutput();
        // A line ends with CR, LF or CR LF; the LF of a pair ends nothing, its CR ended the line.
        if (m_afterCarriageReturn && !m_pending.isEmpty()) {
            if (m_pending.front() == '\n')
                m_pending.remove(0, 1);
            m_afterCarriageReturn = false;
        }
        const auto endOfLine
            = std::find_if(m_pending.cbegin(), m_pending.cend(), [](char c) { return c == '\n' || c == '\r'; });
        if (endOfLine == m_pending.cend()) {
            if (m_pending.size() > MaxLineBytes)
                fail(tr("引擎 %1 的输出无法识别,已被停止").arg(name()));
            return;
        }
        const qsizetype end = endOfLine - m_pending.cbegin();
        m_afterCarriageReturn = *endOfLine == '\r';
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        m_silence.stop();
        // An engine that reports best lines writes a block of lines for each of them at each depth.
        const int allowedLines = MaxLinesPerRequest * (m_bestLines ? m_lines : 1);
        if (++m_linesRead > allowedLines || line.size() > MaxLineBytes) {
            fail(tr("引擎 %1 的输出过多,已被停止").arg(name()));
            return;
        }
        takeLine(line.trimmed());
    }
}

void OutsideEngine::takeLine(const QByteArray &line)
{
    if (beginsWith(line, "MESSAGE")) {
        emit messageReceived(engineText(line.mid(7).trimmed(), MaxLineBytes));
        return;
    }
    if (line.isEmpty() || beginsWith(line, "DEBUG"))
        return;
    if (beginsWith(line, "name=")) {
        takeName(line);
        return;
    }
    if (m_waiting == Waiting::Nothing)
        return;
    if (beginsWith(line, "INFO")) {
        if (m_bestLines && m_waiting == Waiting::Move)
            if (const auto report = m_bestLines->take(line))
                emit linesReported(m_request->id, *report);
        return;
    }
    const bool refusal = beginsWith(line, "ERROR") || beginsWith(line, "UNKNOWN");
    if (refusal && m_bestLines && m_waiting == Waiting::Move) {
        askForTheMoveAlone();
        return;
    }
    if (refusal) {
        fail(tr("引擎 %1 拒绝了这盘棋:%2").arg(name(), engineText(line, 200)));
        return;
    }
    if (m_waiting == Waiting::StartAnswer) {
        if (line.compare("OK", Qt::CaseInsensitive) != 0) {
            fail(tr("引擎 %1 的输出无法识别,已被停止").arg(name()));
            return;
        }
        m_startedSize = m_request->boardSize;
        sendPosition();
        return;
    }
    if (m_waiting == Waiting::Move && beginsWith(line, "SUGGEST")) {
        takeSuggestion(line);
        return;
    }
    takeMove(line);
}

void OutsideEngine::takeName(const QByteArray &line)
{
    const qsizetype open = line.indexOf('"');
    const qsizetype close = line.indexOf('"', open + 1);
    if (open < 0 || close <= open)
        return;
    const QString before = name();
    m_name = engineText(line.mid(open + 1, close - open - 1), 64);
    if (name() != before)
        emit named(name());
}

void OutsideEngine::takeSuggestion(const QByteArray &line)
{
    // The suggested move is played as the engine's once it has confirmed it, which it does by
    // answering PLAY with the same point.
    const QByteArray point = line.mid(7).trimmed();
    const std::optional<gobang::Point> move = legalMove(point);
    if (!move) {
        fail(tr("引擎 %1 给出了不能下的点 %2,已被停止").arg(name(), engineText(point, 40)));
        return;
    }
    m_suggested = *move;
    send("PLAY " + QByteArray::number(move->x) + ',' + QByteArray::number(move->y));
    m_waiting = Waiting::PlayAnswer;
}

void OutsideEngine::takeMove(const QByteArray &line)
{
    const std::optional<gobang::Point> point = legalMove(line);
    if (!point || (m_waiting == Waiting::PlayAnswer && *point != m_suggested)) {
        fail(tr("引擎 %1 给出了不能下的点 %2,已被停止").arg(name(), engineText(line, 40)));
        return;
    }
    const int id = m_request->id;
    m_deadline.stop();
    m_waiting = Waiting::Nothing;
    m_request.reset();
    emit found(id, *point);
}

std::optional<gobang::Point> OutsideEngine::legalMove(const QByteArray &text) const
{
    const gobang::ThinkingRequest &request = *m_request;
    const std::optional<gobang::Point> point = enginePoint(text);
    gobang::Position position(request.boardSize);
    for (const gobang::NumberedStone &stone : request.stones)
        position.set(stone.point, stone.stone);
    if (!point || !position.contains(point->x, point->y) || !position.isEmpty(*point)
        || gobang::gameRules(request.rule).isForbidden(position, *point, gobang::stoneOfSide(request.side)))
        return std::nullopt;
    return point;
}

void OutsideEngine::askForTheMoveAlone()
{
    const gobang::ThinkingRequest request = *m_request;
    programsWithoutBestLines().insert(QFileInfo(m_program).absoluteFilePath());
    shutDown();
    m_request.reset();
    start(request);
}

void OutsideEngine::fail(const QString &reason)
{
    const std::optional<int> id = m_request ? std::optional<int>(m_request->id) : std::nullopt;
    shutDown();
    m_request.reset();
    if (id)
        emit failed(*id, reason);
}

void OutsideEngine::shutDown()
{
    m_deadline.stop();
    m_silence.stop();
    m_waiting = Waiting::Nothing;
    m_startedSize = 0;
    m_pending.clear();
    m_afterCarriageReturn = false;
    if (m_process == nullptr)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    endProcessGroup();
    process->kill();
    process->waitForFinished(1000);
    process->deleteLater();
}

void OutsideEngine::endProcessGroup()
{
    // The group lives while any of its members does, and its id is not given to another process
    // meanwhile: killing it reaches the engine's programs alone, even after the engine ended.
    if (m_processGroup > 0)
        ::kill(-static_cast<pid_t>(m_processGroup), SIGKILL);
    m_processGroup = 0;
}
