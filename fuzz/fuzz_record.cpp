// Fuzzes the load of a record file and what a user can do with the game it leaves: undo, save,
// a replay with its ticks and its question, the one-second tick and presses on the board.
//
// Input: byte 0 chooses the play options and the state that the load meets (see Setup); every
// further byte is the content of the record file that the open dialog chooses. The game's
// questions are answered, save dialogs cancelled and writes failed from a sequence seeded by the
// input (see SeededChoices). The custom mutator below changes the record by whole lines. GameError is the failure the
// game reports to the user and is expected; any other exception, a crash, a sanitizer report or
// a broken invariant of the game state is a finding.

#include "GameFuzzing.h"
#include "LineMutator.h"

#include "ai/Random.h"
#include "core/Position.h"
#include "game/Game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace gobang;
using namespace gobang::fuzzing;

// What the state before the load looks like, one bit of byte 0 each.
enum Setup : std::uint8_t {
    TwoPeople = 1 << 0,          // versus-computer off
    ComputerFirst = 1 << 1,      // computer-first on, through its question and the restart
    StoneBefore = 1 << 2,        // a stone pressed before the load
    AutoPlayBefore = 1 << 3,     // auto-play on when the load comes
    ReplayBefore = 1 << 4,       // a replay running when the load comes
    PendingBadLoad = 1 << 5,     // a load that failed on a line, leaving its apply pending
    CancelledLoadAfter = 1 << 6, // a second load whose dialog is cancelled
    TypeDuringReplay = 1 << 7,   // half of the text typed into the box while the replay runs
};

// The record's answers come from a sequence seeded by the whole input. The save dialog is
// cancelled for one draw in four and the write fails for one in four; the open dialog is
// cancelled only when a setup bit says so, reads succeed and no timer ticks inside a box.
class SeededChoices final : public ChoiceSource {
public:
    std::uint32_t seed = 0;

    std::uint32_t pick(Choice what, std::uint32_t n) override
    {
        switch (what) {
        case Choice::Answer:
        case Choice::ColorChosen:
            return next(n);
        case Choice::SaveChosen:
            return next(4) == 0 ? 0 : n - 1;
        case Choice::WriteFails:
            return next(4) == 0 ? 1 : 0;
        case Choice::OpenChosen:
            return n - 1;
        case Choice::ReadFails:
        case Choice::PictureFails:
        case Choice::TickWhileModal:
        case Choice::ReplayTickWhileModal:
            return 0;
        }
        return 0;
    }

private:
    std::uint32_t next(std::uint32_t n)
    {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 16) % n;
    }
};

class Session {
public:
    Session(std::uint8_t setup, std::string record, std::uint32_t seed)
        : m_setup(setup), m_frontend(m_choices), m_game(m_frontend, m_random, ProgramFolder)
    {
        m_frontend.record = std::move(record);
        m_frontend.attach(m_game);
        m_choices.seed = seed;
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
        const std::uint32_t spread = m_choices.seed;
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>((spread >> (4 * i)) % 440);
            const int y = static_cast<int>((spread >> (4 * i + 8)) % 440);
            attempt([&] { m_game.pressPoint({x / 25, y / 25}, MouseButton::Left); });
        }
        attempt([&] { m_game.undoLastTurn(); });
        replayToTheEnd();
    }

private:
    template <typename Action>
    bool attempt(Action &&action)
    {
        return fuzzing::attempt(m_game, m_frontend, m_checker, action);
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
            attempt([&] { m_game.pressPoint({7, 7}, MouseButton::Left); });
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

    // A save writes the move list as it is, or leaves the file as it was when the dialog is
    // cancelled or the write fails; a failed write is reported.
    void save()
    {
        const std::string text = m_game.moveList().text();
        const std::optional<std::string> before = m_frontend.saved;
        const int failures = m_frontend.writeFailures;
        const bool saved = attempt([&] { m_game.saveRecord(); });
        if (m_frontend.saved != before && m_frontend.saved != text)
            broken();
        if (m_frontend.writeFailures != failures && (saved || m_frontend.saved != before))
            broken();
    }

    // Delivers ticks while the replay timer runs, stops once at a point the input decides and
    // answers the question, as often as the question comes back.
    void replayToTheEnd()
    {
        attempt([&] { m_game.toggleReplay(); });
        const int lines = m_game.moveList().count();
        const int stopAt = lines > 0 ? static_cast<int>(m_choices.seed % static_cast<unsigned>(lines + 1)) : 0;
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
    SeededChoices m_choices;
    FuzzFrontend m_frontend;
    StateChecker m_checker;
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

// Mutations that keep the setup byte and treat the rest as the record's lines: a line repeated,
// dropped, swapped or inserted from the record's own vocabulary, the record doubled; otherwise
// libFuzzer's own mutations.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return mutateRecordLines(data, size, maxSize, seed, 1);
}
