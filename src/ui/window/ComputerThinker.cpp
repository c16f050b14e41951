#include "ui/window/ComputerThinker.h"

#include "ai/player/ComputerPlayer.h"
#include "core/Board.h"

namespace {

gobang::search::MoveRequest moveRequestOf(const gobang::ThinkingRequest &request, const std::atomic<bool> *stop)
{
    using namespace gobang;
    search::MoveRequest move;
    move.boardSize = BoardSize;
    move.rule = request.rule;
    move.level = request.level;
    move.seed = static_cast<std::uint64_t>(request.id);
    move.milliseconds = request.milliseconds;
    move.toMove = request.side == 0 ? Stone::Black : Stone::White;
    move.stop = stop;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            if (const std::int32_t stone = request.board.at(x, y); stone != 0)
                move.moves.push_back({{x - 1, y - 1}, stone == SideStone[0] ? Stone::Black : Stone::White});
    return move;
}

} // namespace

ComputerThinker::ComputerThinker(QObject *parent) : QObject(parent), m_thread([this] { run(); }) {}

ComputerThinker::~ComputerThinker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        m_pending.reset();
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ComputerThinker::start(const gobang::ThinkingRequest &request)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = request;
        m_stop = true;
    }
    m_wake.notify_one();
}

void ComputerThinker::stop()
{
    const std::lock_guard lock(m_mutex);
    m_pending.reset();
    m_stop = true;
}

void ComputerThinker::run()
{
    for (;;) {
        gobang::ThinkingRequest request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_pending.has_value(); });
            if (m_quit)
                return;
            request = *m_pending;
            m_pending.reset();
            m_stop = false;
        }
        if (!m_player)
            m_player = std::make_unique<gobang::search::ComputerPlayer>();
        const gobang::search::MoveReply reply = m_player->chooseMove(moveRequestOf(request, &m_stop));
        std::optional<gobang::Point> point;
        if (reply.point)
            point = gobang::Point{reply.point->x + 1, reply.point->y + 1};
        // Delivered on the window's thread; an answer to a request that was ended meanwhile is
        // told apart there by its id.
        QMetaObject::invokeMethod(
            this, [this, id = request.id, point] { emit found(id, point); }, Qt::QueuedConnection);
    }
}
