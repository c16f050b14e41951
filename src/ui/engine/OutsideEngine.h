#pragma once

#include "game/ThinkingRequest.h"
#include "ui/engine/EngineBestLines.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <optional>

// A Gomocup engine the player chose, run as a child process and spoken to in the Gomocup
// manager's protocol: START (again whenever the board size changes), INFO with the time a move,
// the memory and the rule, then BOARD with every stone and DONE, answered by "x,y", or by
// "SUGGEST x,y", which is played as the engine's move once it has answered "PLAY x,y" with it.
// Its lines may end with CR, LF or CR LF, and its words are read in any case.
//
// Whatever the engine does, the window stays in charge: a program that does not start, refuses
// the board or the rule, stops, answers garbage or a point it may not play, writes without end
// or keeps silent past its time is stopped and reported through failed(), never answered as a
// move. One request at a time; stop() or a new request drops the one under way, and the engine
// is started again for the next one. Each engine runs in a process group of its own, which is
// ended with it, so that no program it started outlives it.
//
// A request for more than one line asks in the Yixin-Board extension's words, YXBOARD and
// YXNBEST, and the lines come as linesReported() while the engine searches. An engine that
// answers those words with ERROR or UNKNOWN, or keeps silent after them, is started again and
// asked for its move alone, and is not asked in them again in the program's run.
class OutsideEngine : public QObject {
    Q_OBJECT

public:
    // Time granted beyond the move's own for reading the answer.
    static constexpr int GraceMilliseconds = 2000;
    // Time for starting the program and answering START, apart from any move's: an engine may
    // load tables of many megabytes first.
    static constexpr int StartMilliseconds = 30000;
    // How long an engine asked for best lines may keep silent before it is taken for one that
    // does not know the words: one that knows them reports its first depth well within it.
    static constexpr int BestLinesSilenceMilliseconds = 1500;
    // The longest line and the most lines for one request that an engine may write.
    static constexpr int MaxLineBytes = 4096;
    static constexpr int MaxLinesPerRequest = 2000;
    // The memory offered to the engine.
    static constexpr qint64 MemoryBytes = qint64{256} << 20;

    explicit OutsideEngine(const QString &program, QObject *parent = nullptr);
    ~OutsideEngine() override;

    const QString &program() const { return m_program; }
    // The name the engine gives in its ABOUT answer; the program's file name until it has.
    QString name() const;

    void start(const gobang::ThinkingRequest &request, int lines = 1);
    void stop();

signals:
    void found(int id, std::optional<gobang::Point> point);
    // Why the engine gave no move for request id, in the player's language.
    void failed(int id, const QString &reason);
    // A MESSAGE line of the engine, without its keyword.
    void messageReceived(const QString &text);
    // The engine gave a name in its ABOUT answer that differs from the one name() gave so far.
    void named(const QString &name);
    // The best lines so far of request id, which asked for more than one.
    void linesReported(int id, const gobang::search::AnalysisReport &report);

private:
    enum class Waiting { Nothing, StartAnswer, Move, PlayAnswer };

    bool launch();
    void send(const QByteArray &line);
    void sendPosition();
    void readLines();
    void takeLine(const QByteArray &line);
    void takeName(const QByteArray &line);
    void takeSuggestion(const QByteArray &line);
    void takeMove(const QByteArray &line);
    std::optional<gobang::Point> legalMove(const QByteArray &text) const;
    void askForTheMoveAlone();
    void fail(const QString &reason);
    void shutDown();
    void endProcessGroup();

    QString m_program;
    QProcess *m_process = nullptr;
    qint64 m_processGroup = 0; // the id of the engine's group while it may have members
    QTimer m_deadline;
    QTimer m_silence; // while an engine asked for best lines has written nothing
    QByteArray m_pending;
    bool m_afterCarriageReturn = false; // the last line read ended with CR
    QString m_name;
    int m_startedSize = 0;
    std::optional<gobang::ThinkingRequest> m_request;
    int m_lines = 1;
    std::optional<EngineBestLines> m_bestLines; // of the request under way, when it asks for them
    Waiting m_waiting = Waiting::Nothing;
    gobang::Point m_suggested; // while waiting for the answer to PLAY
    int m_linesRead = 0;
};
