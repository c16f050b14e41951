// Fuzzes the load of a record file and what a user can do with the game it leaves: undo, save,
// a replay with its ticks and its question, the one-second tick and presses on the board.
//
// Input: byte 0 chooses the play options and the state that the load meets (see Setup); every
// further byte is the content of the record file that the open dialog chooses. The game's
// questions are answered from a sequence seeded by the input. GameError is the failure the
// game reports to the user and is expected; any other exception, a crash, a sanitizer report or
// a broken invariant of the game state is a finding.

#include "ai/Random.h"
#include "core/Board.h"
#include "core/GameError.h"
#include "game/Frontend.h"
#include "game/Game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace gobang;

const std::string RecordPath = "/fuzz/record.GBW";
const std::string SavePath = "/fuzz/saved.GBW";

// What the state before the load looks like, one bit of byte 0 each.
enum Setup : std::uint8_t {
    TwoPeople = 1 << 0,        // versus-computer off
    ComputerFirst = 1 << 1,    // computer-first on, through its question and the restart
    StoneBefore = 1 << 2,      // a stone pressed before the load
    AutoPlayBefore = 1 << 3,   // auto-play on when the load comes
    ReplayBefore = 1 << 4,     // a replay running when the load comes
    PendingBadLoad = 1 << 5,   // a load that failed on a line, leaving its apply pending
    CancelledLoadAfter = 1 << 6, // a second load whose dialog is cancelled
    TypeDuringReplay = 1 << 7, // half of the text typed into the box while the replay runs
};

[[noreturn]] void broken()
{
    __builtin_trap();
}

// A platform with no screen: dialogs choose the record or the save file, questions take answers
// from a sequence, and the replay timer is a flag that the fuzzer reads to deliver ticks.
class FuzzFrontend final : public Frontend {
public:
    std::string record;
    std::optional<std::string> saved;
    bool cancelDialogs = false;
    bool replayTimerOn = false;
    std::uint32_t answerSeed = 0;

    void drawBoard(Color) override {}
    void drawBlinkingStone(Point, int, bool) override {}
    void beep() override {}

    MessageAnswer showMessage(const MessageRequest &request) override
    {
        switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return next(2) == 0 ? MessageAnswer::Yes : MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            break;
        }
        const MessageAnswer answers[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
        return answers[next(3)];
    }

    bool executeFileDialog(FileDialogKind kind, FileDialog &dialog) override
    {
        if (cancelDialogs)
            return false;
        dialog.fileName = kind == FileDialogKind::Open ? RecordPath : SavePath;
        return true;
    }

    std::optional<Color> executeColorDialog(Color) override { return std::nullopt; }
    bool fileExists(const std::string &path) override { return path == SavePath && saved.has_value(); }

    std::string readFile(const std::string &path, std::size_t limit) override
    {
        if (path != RecordPath)
            throw GameError("Cannot open file \"" + path + "\". No such file or directory");
        return record.substr(0, limit + 1);
    }

    void writeFile(const std::string &path, std::string_view bytes) override
    {
        if (path != SavePath)
            broken();
        saved = std::string(bytes);
    }

    void loadBackgroundPicture(const std::string &) override {}
    LocalDate today() override { return {2026, 12, 13}; }
    void setReplayTimer(bool on) override { replayTimerOn = on; }
    void focusMoveList() override {}

    void selectMoveListBytes(int start, int length) override
    {
        if (start < 0 || length < -2)
            broken();
    }

    void showAboutBox(std::string_view, std::string_view) override {}
    void openUrl(const std::string &) override {}

private:
    std::uint32_t next(std::uint32_t n)
    {
        answerSeed = answerSeed * 1664525u + 1013904223u;
        return (answerSeed >> 16) % n;
    }
};

std::uint32_t hashOf(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

class Session {
public:
    Session(std::uint8_t setup, std::string record, std::uint32_t seed)
        : m_setup(setup), m_game(m_frontend, m_random, "/fuzz/")
    {
        m_frontend.record = std::move(record);
        m_frontend.answerSeed = seed;
        m_random.seed = seed;
    }

    void run()
    {
        prepare();
        loadRecord();
        if (m_setup & CancelledLoadAfter) {
            m_frontend.cancelDialogs = true;
            attempt([&] { m_game.loadRecord(); });
            m_frontend.cancelDialogs = false;
        }
        attempt([&] { m_game.undoLastTurn(); });
        save();
        save();
        replayToTheEnd();
        for (int i = 0; i < 3; ++i)
            attempt([&] { m_game.secondTick(); });
        if (m_game.options().autoPlay)
            attempt([&] { m_game.toggleAutoPlay(); });
        const std::uint32_t spread = m_frontend.answerSeed;
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>((spread >> (4 * i)) % 440);
            const int y = static_cast<int>((spread >> (4 * i + 8)) % 440);
            attempt([&] { m_game.pressPoint({x / 25 + 1, y / 25 + 1}, MouseButton::Left); });
        }
        attempt([&] { m_game.undoLastTurn(); });
        replayToTheEnd();
    }

private:
    template <typename Action>
    bool attempt(Action &&action)
    {
        bool failed = false;
        try {
            action();
        } catch (const GameError &) {
            failed = true;
        }
        checkState();
        return !failed;
    }

    void checkState() const
    {
        const Board &board = m_game.board();
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (board.at(x, y) < -1 || board.at(x, y) > 1)
                    broken();
        if (m_game.sideToMove() != 0 && m_game.sideToMove() != 1)
            broken();
        if (m_frontend.replayTimerOn != m_game.replayTimerOn())
            broken();
        if (m_game.replayTimerOn() && m_game.replayIdle())
            broken();
        const MoveList &list = m_game.moveList();
        for (int i = 0; i < list.count(); ++i)
            if (list.line(i).find_first_of("\r\n") != std::string_view::npos)
                broken();
    }

    void prepare()
    {
        m_game.startOnFirstActivation();
        if (m_setup & TwoPeople)
            m_game.toggleVersusComputer();
        if (m_setup & ComputerFirst) {
            // The question takes the next answer; ask until the option is on.
            for (int i = 0; i < 8 && !m_game.options().computerFirst; ++i)
                attempt([&] { m_game.toggleComputerFirst(); });
        }
        if (m_setup & StoneBefore)
            attempt([&] { m_game.pressPoint({8, 8}, MouseButton::Left); });
        if (m_setup & AutoPlayBefore)
            attempt([&] { m_game.toggleAutoPlay(); });
        if (m_setup & PendingBadLoad) {
            const std::string record = std::move(m_frontend.record);
            m_frontend.record = "\xA1\xF1"
                                "08-08\r\n\xA1\xF0"
                                "8-8\r\n";
            if (attempt([&] { m_game.loadRecord(); }) || !m_game.loading())
                broken();
            m_frontend.record = record;
        }
        if (m_setup & ReplayBefore) {
            attempt([&] { m_game.toggleReplay(); });
            if (m_frontend.replayTimerOn)
                attempt([&] { m_game.replayStep(); });
        }
    }

    void loadRecord()
    {
        if (!attempt([&] { m_game.loadRecord(); }))
            return;
        // An apply that ran to its end leaves nothing pending, and the board counts every line,
        // together with the computer's answer if it played one.
        if (m_game.loading() || m_game.moveCount() != m_game.moveList().count())
            broken();
        if (!m_game.replayIdle() || m_game.options().autoPlay)
            broken();
    }

    void save()
    {
        const std::string text = m_game.moveList().text();
        const std::optional<std::string> before = m_frontend.saved;
        attempt([&] { m_game.saveRecord(); });
        if (m_frontend.saved != before && m_frontend.saved != text)
            broken();
    }

    // Delivers ticks while the replay timer runs, stops once at a point the input decides and
    // answers the question, as often as the question comes back.
    void replayToTheEnd()
    {
        attempt([&] { m_game.toggleReplay(); });
        const int lines = m_game.moveList().count();
        const int stopAt = lines > 0 ? static_cast<int>(m_frontend.answerSeed % static_cast<unsigned>(lines + 1)) : 0;
        bool typed = false;
        for (int step = 0; step < lines + 8; ++step) {
            if (m_game.replayIdle())
                return;
            if ((m_setup & TypeDuringReplay) && !typed && step == stopAt / 2 + 1) {
                typed = true;
                const std::string text = m_game.moveList().text();
                attempt([&] { m_game.setMoveListText(text.substr(0, text.size() / 2)); });
                continue;
            }
            if (!m_frontend.replayTimerOn || step == stopAt) {
                attempt([&] { m_game.toggleReplay(); });
                continue;
            }
            attempt([&] { m_game.replayStep(); });
        }
        // Ticks alone end a replay within one tick per line that is left: each shows a line or
        // fails and ends it. It may still be waiting at its question, with the timer off.
        for (int step = 0; step <= m_game.moveList().count() && m_frontend.replayTimerOn; ++step)
            attempt([&] { m_game.replayStep(); });
        if (m_frontend.replayTimerOn)
            broken();
    }

    std::uint8_t m_setup;
    FuzzFrontend m_frontend;
    Random m_random;
    Game m_game;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Session session(data[0], std::string(reinterpret_cast<const char *>(data + 1), size - 1), hashOf(data, size));
    session.run();
    return 0;
}
