#include "AllocationCounter.h"

#include "ai/Evaluation.h"
#include "ai/MoveChooser.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

namespace gobang::bench {
namespace {

// A platform that does nothing, so that only the game's own work is measured.
class SilentFrontend : public Frontend {
public:
    void drawBoard(Color) override {}
    void drawBlinkingStone(Point, int, bool) override {}
    void startThinking(const ThinkingRequest &) override {}
    void startOpeningThinking(const OpeningThinkingRequest &) override {}
    void stopThinking() override {}
    void beep() override {}
    MessageAnswer showMessage(const MessageRequest &) override { return MessageAnswer::Ok; }
    bool executeFileDialog(FileDialogKind, FileDialog &) override { return false; }
    std::optional<Color> executeColorDialog(Color) override { return std::nullopt; }
    bool fileExists(const std::string &) override { return false; }
    std::string readFile(const std::string &, std::size_t) override { return {}; }
    void writeFile(const std::string &, std::string_view) override {}
    void loadBackgroundPicture(const std::string &) override {}
    LocalDate today() override { return {2026, 1, 1}; }
    std::int64_t steadyMilliseconds() override { return 0; }
    void setReplayTimer(bool) override {}
    void focusMoveList() override {}
    void selectMoveListBytes(int, int) override {}
    void showAboutBox(std::string_view, std::string_view) override {}
    void openUrl(const std::string &) override {}
};

Position boardWithStones(int stones)
{
    Position board(ClassicBoardSize);
    Random random{12345};
    for (int placed = 0; placed < stones;) {
        const int x = static_cast<int>(random.nextInt(ClassicBoardSize));
        const int y = static_cast<int>(random.nextInt(ClassicBoardSize));
        if (board.at(x, y) == Stone::Empty)
            board.set(x, y, placed++ % 2 ? Stone::White : Stone::Black);
    }
    return board;
}

void BM_EvaluateBoard(benchmark::State &state)
{
    const Position board = boardWithStones(static_cast<int>(state.range(0)));
    Evaluation evaluation{};
    AllocationReport report(state);
    for (auto _ : state) {
        evaluateBoard(board, evaluation);
        benchmark::DoNotOptimize(evaluation);
    }
}
BENCHMARK(BM_EvaluateBoard)->Arg(0)->Arg(60)->Arg(ClassicBoardSize *ClassicBoardSize)->ArgName("stones");

void BM_ChooseMove(benchmark::State &state)
{
    Evaluation evaluation{};
    evaluateBoard(boardWithStones(60), evaluation);
    Random random;
    AllocationReport report(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(chooseMove(evaluation, 1, false, random));
}
BENCHMARK(BM_ChooseMove);

// The computer's turn as the game plays it: evaluation after the human's stone, then the choice.
void BM_ComputerMove(benchmark::State &state)
{
    SilentFrontend frontend;
    Random random;
    Game game(frontend, random, "/");
    game.toggleVersusComputer();
    game.startOnFirstActivation();
    for (int x = 1; x <= 6; ++x)
        for (int y = 6; y <= 10; ++y)
            game.placeStone(Point::numbered(x * 2, y));
    AllocationReport report(state);
    const Point previous = *game.lastMove();
    for (auto _ : state) {
        game.evaluateBoard();
        game.computerMove();
        // Undo takes back the computer's stone and the one before it; putting that one back
        // restores the position, so every iteration chooses from the same 30 stones.
        state.PauseTiming();
        game.undoLastTurn();
        game.placeStone(previous);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComputerMove);

// A whole game of the computer against itself, from the empty board to its end.
void BM_AutoPlayedGame(benchmark::State &state)
{
    SilentFrontend frontend;
    Random random;
    Game game(frontend, random, "/");
    game.startOnFirstActivation();
    std::int64_t stones = 0;
    AllocationReport report(state);
    for (auto _ : state) {
        game.startNewGame();
        game.toggleAutoPlay();
        while (game.options().autoPlay && game.moveCount() < ClassicBoardSize * ClassicBoardSize)
            game.secondTick();
        stones += game.moveCount();
        if (game.options().autoPlay)
            game.toggleAutoPlay();
    }
    report.stop();
    state.counters["stones/game"] = benchmark::Counter(static_cast<double>(stones), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoPlayedGame);

} // namespace
} // namespace gobang::bench
