#include "engine/ProtocolInput.h"

#include <algorithm>
#include <istream>
#include <utility>

namespace gobang::engine {

ProtocolInput::ProtocolInput(std::istream &in, Classifier classify)
{
    // Reading must not flush the answers' stream from this thread while the engine writes to it.
    in.tie(nullptr);
    m_reader = std::thread(&ProtocolInput::read, std::ref(in), std::move(classify), m_shared);
}

ProtocolInput::~ProtocolInput()
{
    bool finished = false;
    {
        const std::lock_guard lock(m_shared->mutex);
        finished = m_shared->finished;
    }
    // A reader still waiting for input is left to the end of the program: nothing can wake it.
    if (finished)
        m_reader.join();
    else
        m_reader.detach();
}

void ProtocolInput::read(std::istream &in, const Classifier &classify, const std::shared_ptr<Shared> &shared)
{
    ProtocolLineReader reader(in);
    Line line;
    bool more = true;
    while (more && reader.next(line.text, line.tooLong)) {
        line.interrupt = line.tooLong ? Interrupt::None : classify(line.text);
        more = line.interrupt != Interrupt::EndProgram;
        const std::lock_guard lock(shared->mutex);
        if (line.interrupt == Interrupt::EndProgram)
            shared->ending = true;
        if (line.interrupt != Interrupt::None && (shared->searching || !more))
            shared->stop = true;
        // Nothing is read after END: the engine that takes it may join this thread at once.
        shared->finished = !more;
        shared->lines.push_back(line);
        shared->arrived.notify_one();
    }
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->arrived.notify_one();
}

std::optional<ProtocolInput::Line> ProtocolInput::next()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->arrived.wait(lock, [&] { return !m_shared->lines.empty() || m_shared->finished; });
    if (m_shared->lines.empty())
        return std::nullopt;
    Line line = std::move(m_shared->lines.front());
    m_shared->lines.pop_front();
    return line;
}

void ProtocolInput::searchStarts()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->searching = true;
    m_shared->stop = std::any_of(m_shared->lines.begin(), m_shared->lines.end(),
                                 [](const Line &line) { return line.interrupt != Interrupt::None; });
}

void ProtocolInput::searchEnds()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->searching = false;
    m_shared->stop = false;
}

} // namespace gobang::engine
