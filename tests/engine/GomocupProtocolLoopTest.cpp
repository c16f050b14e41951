// The protocol's reading loop as a manager drives it: lines come while the engine thinks.

#include "engine/GomocupProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace gobang::engine {
namespace {

using namespace std::chrono_literals;

// Generous: the engine hears a line within milliseconds, and a loaded machine must not fail it.
constexpr auto Patience = 30s;

// A pipe from the test to the engine: reading waits until the test feeds more or closes it.
class FedInput : public std::streambuf {
public:
    void feed(const std::string &text)
    {
        const std::lock_guard lock(m_mutex);
        m_text += text;
        m_fed.notify_all();
    }
    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_fed.notify_all();
    }

protected:
    int_type underflow() override
    {
        std::unique_lock lock(m_mutex);
        m_fed.wait(lock, [&] { return m_read < m_text.size() || m_closed; });
        if (m_read >= m_text.size())
            return traits_type::eof();
        m_current = m_text[m_read++];
        setg(&m_current, &m_current, &m_current + 1);
        return traits_type::to_int_type(m_current);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_fed;
    std::string m_text;
    std::size_t m_read = 0;
    bool m_closed = false;
    char m_current = 0;
};

// A pipe from the engine to the test, whose lines the test can wait for.
class WatchedOutput : public std::streambuf {
public:
    // The lines written so far, once a line that starts with prefix is among those after the
    // first skip lines; none if it does not come in time.
    std::optional<std::vector<std::string>> waitFor(const std::string &prefix, std::size_t skip = 0)
    {
        std::unique_lock lock(m_mutex);
        const bool found = m_written.wait_for(lock, Patience, [&] {
            const std::vector<std::string> lines = linesLocked();
            for (std::size_t i = skip; i < lines.size(); ++i)
                if (lines[i].rfind(prefix, 0) == 0)
                    return true;
            return false;
        });
        if (!found)
            return std::nullopt;
        return linesLocked();
    }

    std::vector<std::string> lines()
    {
        const std::lock_guard lock(m_mutex);
        return linesLocked();
    }

protected:
    int_type overflow(int_type c) override
    {
        const std::lock_guard lock(m_mutex);
        m_text.push_back(traits_type::to_char_type(c));
        m_written.notify_all();
        return c;
    }

private:
    std::vector<std::string> linesLocked() const
    {
        std::vector<std::string> lines;
        std::istringstream in(m_text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (!m_text.empty() && m_text.back() != '\n')
            lines.pop_back();
        return lines;
    }

    std::mutex m_mutex;
    std::condition_variable m_written;
    std::string m_text;
};

bool isMove(const std::string &line)
{
    int x = -1, y = -1;
    char comma = 0;
    std::istringstream in(line);
    return static_cast<bool>(in >> x >> comma >> y) && comma == ',' && in.eof() && x >= 0 && y >= 0 && x < 15 && y < 15;
}

// The engine's reading loop on a thread, fed and watched by the test, with a minute a move.
class ThinkingEngine {
public:
    ThinkingEngine()
    {
        m_running = std::async(std::launch::async, [this] { m_protocol.run(m_in); });
        m_input.feed("START 15\nINFO timeout_turn 60000\nINFO show_detail 1\n");
    }
    ~ThinkingEngine()
    {
        m_input.feed("END\n");
        m_input.close();
    }
    ThinkingEngine(const ThinkingEngine &) = delete;
    ThinkingEngine &operator=(const ThinkingEngine &) = delete;

    void feed(const std::string &text) { m_input.feed(text); }
    WatchedOutput &output() { return m_output; }
    bool ended() { return m_running.wait_for(Patience) == std::future_status::ready; }

private:
    FedInput m_input;
    WatchedOutput m_output;
    std::istream m_in{&m_input};
    std::ostream m_out{&m_output};
    GomocupProtocol m_protocol{m_out, {search::StrongestLevel, 0, std::size_t{1} << 20, 1}};
    std::future<void> m_running;
};

// A position of the middle game that keeps the search busy for the whole minute.
const std::string Position = "7,7,2\n8,8,1\n7,8,2\nDONE\n";

TEST(GomocupProtocolLoop, StopsTheSearchWithItsBestMoveAndAnswersWhatCameMeanwhileInOrder)
{
    ThinkingEngine engine;
    engine.feed("YXBOARD\n" + Position + "YXNBEST 2\n");
    const auto thinking = engine.output().waitFor("MESSAGE REALTIME BEST");
    ASSERT_TRUE(thinking) << "the search never reported its progress";
    engine.feed("ABOUT\nYXSTOP\nABOUT\n");
    const auto first = engine.output().waitFor("name=", thinking->size());
    ASSERT_TRUE(first) << "the engine did not answer while it had a minute to think";
    const auto firstAbout = static_cast<std::size_t>(
        std::find_if(first->begin() + static_cast<std::ptrdiff_t>(thinking->size()), first->end(),
                     [](const std::string &line) { return line.rfind("name=", 0) == 0; })
        - first->begin());
    const auto answered = engine.output().waitFor("name=", firstAbout + 1);
    ASSERT_TRUE(answered) << "the second ABOUT was not answered";
    // The move first, then the lines that came during the search, each once, in order.
    std::vector<std::string> after;
    for (std::size_t i = thinking->size(); i < answered->size(); ++i)
        if ((*answered)[i].rfind("MESSAGE", 0) != 0)
            after.push_back((*answered)[i]);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(isMove(after[0])) << after[0];
    EXPECT_EQ(after[1].rfind("name=", 0), 0u) << after[1];
    EXPECT_EQ(after[2], after[1]);
}

TEST(GomocupProtocolLoop, EndsAtOnceWhenEndComesDuringASearch)
{
    ThinkingEngine engine;
    engine.feed("BOARD\n" + Position);
    const auto thinking = engine.output().waitFor("MESSAGE REALTIME BEST");
    ASSERT_TRUE(thinking) << "the search never reported its progress";
    engine.feed("END\n");
    EXPECT_TRUE(engine.ended()) << "END did not end the program while it had a minute to think";
    // The manager that ended the game waits for no move.
    const std::vector<std::string> lines = engine.output().lines();
    for (std::size_t i = thinking->size(); i < lines.size(); ++i)
        EXPECT_FALSE(isMove(lines[i])) << lines[i];
}

} // namespace
} // namespace gobang::engine
