#include "ui/analysis/GameReviewer.h"

#include "ai/search/SearchParameters.h"
#include "core/Sides.h"
#include "ui/engine/EngineScore.h"
#include "ui/engine/OutsideEngine.h"

namespace {

// A review's table: the positions of one game, each searched for a short time.
constexpr std::size_t ReviewTableBytes = std::size_t{16} << 20;

// A position of the review as a question to an outside engine: the stones and the side to move
// in the rules' colours, black first.
gobang::ThinkingRequest engineRequest(const gobang::search::MoveRequest &position, int id, double milliseconds)
{
    gobang::ThinkingRequest request;
    request.id = id;
    request.purpose = gobang::ThinkingPurpose::Hint;
    request.level = gobang::search::StrongestLevel;
    request.rule = position.rule;
    request.boardSize = position.boardSize;
    int number = 0;
    for (const gobang::search::PlayedStone &stone : position.moves)
        request.stones.push_back({stone.point, ++number, stone.colour});
    request.side = gobang::sideOfStone(position.toMove);
    request.milliseconds = static_cast<int>(milliseconds);
    return request;
}

} // namespace

GameReviewer::GameReviewer(QObject *parent) : QObject(parent) {}

GameReviewer::~GameReviewer() = default;

void GameReviewer::start(int id, const gobang::search::ReviewedGame &game, double millisecondsPerPosition,
                         const QString &engineProgram)
{
    stop();
    m_id = id;
    m_game = game;
    m_milliseconds = millisecondsPerPosition;
    m_verdicts.clear();
    m_engineScored = 0;
    m_useEngine = !engineProgram.isEmpty();
    if (m_useEngine)
        useEngine(engineProgram);
    m_running = true;
    judgeNext();
}

void GameReviewer::stop()
{
    m_running = false;
    ++m_step;
    m_worker.stop();
    if (m_engine)
        m_engine->stop();
}

QString GameReviewer::engineName() const
{
    return m_useEngine && m_engine ? m_engine->name() : QString();
}

void GameReviewer::useEngine(const QString &program)
{
    if (m_engine && m_engine->program() == program)
        return;
    m_engine = std::make_unique<OutsideEngine>(program);
    connect(m_engine.get(), &OutsideEngine::messageReceived, this, [this](const QString &text) {
        if (const std::optional<int> score = scoreOfEngineMessage(text))
            m_engineScore = score;
    });
    connect(m_engine.get(), &OutsideEngine::found, this, &GameReviewer::takeEngineMove);
    connect(m_engine.get(), &OutsideEngine::failed, this, [this](int request, const QString &reason) {
        if (!m_running || request != m_engineRequest)
            return;
        stop();
        // Told after the call that started the engine has returned, even when it failed at once.
        QMetaObject::invokeMethod(
            this, [this, id = m_id, reason] { emit failed(id, reason); }, Qt::QueuedConnection);
    });
}

void GameReviewer::judgeNext()
{
    const int index = static_cast<int>(m_verdicts.size());
    ++m_step;
    if (index < gobang::search::reviewedPositionCount(m_game)) {
        if (!m_useEngine) {
            searchNext(std::nullopt);
            return;
        }
        m_engineScore.reset();
        const gobang::search::MoveRequest position
            = gobang::search::reviewedPosition(m_game, index, m_milliseconds, nullptr);
        m_engine->start(engineRequest(position, ++m_engineRequest, m_milliseconds));
        return;
    }
    m_running = false;
    emit finished(m_id, gobang::search::findTurningPoints(m_game, m_verdicts));
}

void GameReviewer::takeEngineMove(int request, std::optional<gobang::Point> point)
{
    if (!m_running || request != m_engineRequest)
        return;
    if (!m_engineScore) {
        searchNext(point);
        return;
    }
    ++m_engineScored;
    // The next request is sent once the engine's answer has been read to its end.
    QMetaObject::invokeMethod(
        this,
        [this, step = m_step, verdict = gobang::search::PositionVerdict{m_engineScore, point}] {
            takeVerdict(step, verdict);
        },
        Qt::QueuedConnection);
}

void GameReviewer::searchNext(std::optional<gobang::Point> engineMove)
{
    const int step = m_step;
    const int index = static_cast<int>(m_verdicts.size());
    const gobang::search::ReviewedGame game = m_game;
    const double milliseconds = m_milliseconds;
    const bool proofOnly = m_useEngine;
    m_worker.start([this, step, index, game, milliseconds, proofOnly, engineMove](const std::atomic<bool> &stop) {
        if (!m_player)
            m_player = std::make_unique<gobang::search::ComputerPlayer>(ReviewTableBytes);
        if (index == 0)
            m_player->startNewGame();
        gobang::search::PositionVerdict verdict = gobang::search::judgePosition(
            *m_player, gobang::search::reviewedPosition(game, index, milliseconds, &stop));
        if (stop)
            return;
        if (proofOnly) {
            if (!gobang::search::isProvedResult(*verdict.score))
                verdict.score.reset();
            verdict.best = engineMove;
        }
        QMetaObject::invokeMethod(
            this, [this, step, verdict] { takeVerdict(step, verdict); }, Qt::QueuedConnection);
    });
}

void GameReviewer::takeVerdict(int step, const gobang::search::PositionVerdict &verdict)
{
    if (!m_running || step != m_step)
        return;
    m_verdicts.push_back(verdict);
    emit progressed(m_id, static_cast<int>(m_verdicts.size()), gobang::search::reviewedPositionCount(m_game));
    judgeNext();
}
