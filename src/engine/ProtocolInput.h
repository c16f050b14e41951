#pragma once

#include "engine/ProtocolLineReader.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace gobang::engine {

// The manager's lines, read on a thread of their own so that the engine hears them while it
// thinks. Lines wait in order until the engine takes them; a line that interrupts (as told by
// the classifier given) also stops the search that is running, or the next one when the line
// came after the command that starts it. Reading ends at the end of the input or after a line
// that ends the program.
class ProtocolInput {
public:
    enum class Interrupt : std::uint8_t { None, StopSearch, EndProgram };
    struct Line {
        std::string text;
        bool tooLong = false; // cut at the reader's limit
        Interrupt interrupt = Interrupt::None;
    };
    using Classifier = std::function<Interrupt(std::string_view line)>;

    ProtocolInput(std::istream &in, Classifier classify);
    ~ProtocolInput();
    ProtocolInput(const ProtocolInput &) = delete;
    ProtocolInput &operator=(const ProtocolInput &) = delete;

    // The next line, once it has come; none after the last.
    std::optional<Line> next();
    // A line that ends the program has been read, whatever lines wait before it.
    bool ending() const { return m_shared->ending.load(); }

    // Brackets a search: the flag the search watches is set at once when an interrupting line
    // already waits, else as soon as one is read, and cleared when the search ends.
    void searchStarts();
    void searchEnds();
    const std::atomic<bool> &stopFlag() const { return m_shared->stop; }

private:
    // What the reading thread and the engine share; the thread keeps it alive as long as it runs.
    struct Shared {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<Line> lines;
        bool finished = false; // no line will come any more
        bool searching = false;
        std::atomic<bool> stop{false};
        std::atomic<bool> ending{false};
    };

    static void read(std::istream &in, const Classifier &classify, const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::thread m_reader;
};

} // namespace gobang::engine
