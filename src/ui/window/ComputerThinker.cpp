#include "ui/window/ComputerThinker.h"

#include "ai/player/ComputerPlayer.h"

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
        const gobang::search::MoveReply reply = m_player->chooseMove(request.moveRequest(&m_stop));
        const std::optional<gobang::Point> point = reply.point;
        // Delivered on the window's thread; an answer to a request that was ended meanwhile is
        // told apart there by its id.
        QMetaObject::invokeMethod(
            this, [this, id = request.id, point] { emit found(id, point); }, Qt::QueuedConnection);
    }
}
