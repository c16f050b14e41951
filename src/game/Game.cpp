#include "game/Game.h"

#include "ai/MoveChooser.h"
#include "rules/GameRules.h"
#include "core/MoveLine.h"
#include "core/Sides.h"

#include <algorithm>
#include <utility>

namespace gobang {

Game::Game(Frontend &frontend, Random &random, std::string dialogFolder)
    : m_frontend(frontend), m_random(random),
      m_classicPlayer(random, [this](int id, std::optional<Point> point) { thinkingDone(id, point); }),
      m_players(m_classicPlayer, frontend), m_files(std::move(dialogFolder)),
      m_look(frontend, frontend, frontend, m_files), m_records(frontend, frontend, frontend, m_files)
{
}

bool Game::confirmClose()
{
    const std::string question = m_frontend.translate("Game", "不是真的要闪吧?");
    const std::string caption = m_frontend.translate("Game", "退出");
    const MessageAnswer answer = m_frontend.showMessage(
        {question, caption, MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No, MessagePlace::OverWindow});
    if (answer != MessageAnswer::Yes)
        return false;
    stopThinking();
    return true;
}

int Game::sideAfterLastLine() const
{
    return MoveLine::hasMark(m_moveList.lastLine(), 1) ? 0 : 1;
}

void Game::setBoardEnabledWithUndo(bool enabled)
{
    m_controls.boardEnabled = enabled;
    m_controls.undoEnabled = m_controls.boardEnabled;
}

void Game::placeStone(Point point)
{
    if (endIfFlagFell())
        return;
    if (!m_position.isEmpty(point)) {
        // An occupied point is never overwritten; auto-play stops on one.
        if (m_options.autoPlay)
            toggleAutoPlay();
        return;
    }
    const int mover = m_sideToMove;
    layStone(point);
    runClockAfterMove(mover);
    if (checkWin(point, OnWin::LockBoard))
        return;
    m_frontend.drawBoard(boardColor());
    evaluateBoard();
    if (computerToMove())
        computerMove();
}

void Game::layStone(Point point)
{
    m_lastMove = point;
    m_hint.reset();
    m_position.set(point, stoneOfSide(m_sideToMove));
    ++m_moveCount;
    m_moveList.append(MoveLine::format(m_sideToMove, point));
    // A replay, or a record typed into the list, can leave the board without the stones of the
    // moves that led here. A stone on a point those moves hold would give the game two stones on
    // one point, which no board shows and no record keeps: its moves start again from this one.
    const std::vector<MoveTree::Move> movesHere = m_moveTree.movesTo(m_shownMove);
    const auto holdsPoint = [&](const MoveTree::Move &move) { return move.point == point; };
    if (std::any_of(movesHere.begin(), movesHere.end(), holdsPoint)) {
        m_moveTree = MoveTree();
        m_shownMove = MoveTree::Root;
    }
    m_shownMove = m_moveTree.play(m_shownMove, {m_sideToMove, point});
    m_sideToMove = sideAfterLastLine();
}

void Game::clearBoard()
{
    m_moveCount = 0;
    m_position.clear();
    evaluateBoard();
}

void Game::pressPoint(Point point, MouseButton button)
{
    if (!m_controls.boardEnabled || m_thinking || button == MouseButton::Right || !m_position.contains(point))
        return;
    if (openingUnderWay()) {
        pressDuringOpening(point);
        return;
    }
    // A press plays for the side to move, even the computer's when a player that answers at once
    // has not played. A player that thinks is asked for its move as soon as the turn is the
    // computer's: that turn still waiting means it gave up, failing, and the press asks it again
    // instead of playing a stone of the computer's colour for the person.
    if (computerToMove()
        && !m_players.playerFor(ThinkingPurpose::Move, m_level, m_sideToMove == personSide()).answersAtOnce()) {
        computerMove();
        return;
    }
    if (!m_position.isEmpty(point) || isForbidden(point, m_sideToMove)) {
        m_frontend.beep();
        return;
    }
    placeStone(point);
}

bool Game::checkWin(Point point, OnWin effect)
{
    if (!m_position.contains(point))
        return false;
    if (!completesFive(point, m_sideToMove ^ 1))
        return false;
    m_sideToMove = sideAfterLastLine();
    stopClock();
    const bool personWon = m_sideToMove != personSide();
    endGame(personWon ? m_frontend.translate("Game", "恭喜...\r\r你赢了:)")
                      : m_frontend.translate("Game", "你输了:(\r\r再接再励吧!"),
            effect);
    return true;
}

void Game::endGame(const std::string &notice, OnWin effect)
{
    m_frontend.drawBoard(EndGridColor);
    const std::string caption = m_frontend.translate("Game", "提示");
    if (m_options.autoPlay)
        toggleAutoPlay();
    // The notice leaves the board in view, so that the line that ended the game can be seen.
    m_frontend.showMessage(
        {notice, caption, MessageButtons::Ok, MessageIcon::Information, MessageAnswer::Ok, MessagePlace::BesideBoard});
    if (effect == OnWin::LockBoard)
        setBoardEnabledWithUndo(false);
    m_controls.startButtonRestarts = true;
}

void Game::undoLastTurn()
{
    // The opening's stones are the rule's, not moves to take back.
    if (openingUnderWay())
        return;
    if (m_thinking == ThinkingPurpose::Move && m_moveCount >= 1) {
        if (m_moveCount <= openingStoneCount())
            return;
        // The stone the computer was about to answer is taken back alone: the person moves again.
        stopThinking();
        const Point point = MoveLine::point(m_moveList.line(m_moveCount - 1), m_position.size());
        m_sideToMove = sideOfStone(m_position.at(point));
        m_position.set(point, Stone::Empty);
        --m_moveCount;
        m_moveList.deleteLine(m_moveCount);
        m_shownMove = m_moveTree.takeBack(m_shownMove);
        runClockOfSideToMove();
        m_frontend.drawBoard(boardColor());
        return;
    }
    stopThinking();
    if (m_moveCount <= 1 || m_moveCount - 2 < openingStoneCount() || !m_controls.boardEnabled)
        return;
    m_hint.reset();
    for (int stone = 0; stone < 2; ++stone) {
        m_position.set(MoveLine::point(m_moveList.line(m_moveCount - 1), m_position.size()), Stone::Empty);
        --m_moveCount;
        m_moveList.deleteLine(m_moveCount);
        m_shownMove = m_moveTree.takeBack(m_shownMove);
    }
    runClockOfSideToMove();
    m_frontend.drawBoard(boardColor());
}

void Game::setTimeControl(const TimeControl &control)
{
    m_timeControl = control;
    if (m_moveList.count() == 0)
        m_clock = GameClock(m_timeControl);
}

void Game::runClockAfterMove(int mover)
{
    if (!m_clock.control().timed())
        return;
    const std::int64_t now = m_frontend.steadyMilliseconds();
    if (m_clock.runningSide() == mover)
        m_clock.switchSides(now);
    else
        m_clock.start(m_sideToMove, now);
}

void Game::runClockOfSideToMove()
{
    if (m_clock.running())
        m_clock.start(m_sideToMove, m_frontend.steadyMilliseconds());
}

void Game::stopClock()
{
    m_clock.stop(m_frontend.steadyMilliseconds());
}

bool Game::endIfFlagFell()
{
    if (!m_clock.control().timed())
        return false;
    const std::optional<int> loser = m_clock.fallenFlag(m_frontend.steadyMilliseconds());
    if (!loser)
        return false;
    stopThinking();
    stopClock();
    endGame(*loser != personSide() ? m_frontend.translate("Game", "对方超时...\r\r你赢了:)")
                                   : m_frontend.translate("Game", "你超时了:(\r\r再接再励吧!"),
            OnWin::LockBoard);
    return true;
}

void Game::computerMove()
{
    if (const opening::OpeningSequence *opening = openingUnderWay()) {
        if (!m_thinking && computerTakesSeat(opening->step().actor))
            startOpeningThinking();
        return;
    }
    if (m_thinking != ThinkingPurpose::Move)
        startThinking(ThinkingPurpose::Move, m_level);
}

std::vector<NumberedStone> Game::stonesForThinking() const
{
    return stonesInPlayOrder(m_position, m_moveList);
}

void Game::startThinking(ThinkingPurpose purpose, search::Level level)
{
    m_thinking = purpose;
    ++m_thinkingId;
    const ThinkingRequest request{m_thinkingId,
                                  purpose,
                                  level,
                                  m_rule,
                                  m_position.size(),
                                  stonesForThinking(),
                                  m_sideToMove,
                                  thinkingMillisecondsFor(purpose),
                                  m_moveCount == 0 && m_sideToMove == computerSide()};
    // The player may answer at once, through thinkingDone.
    m_players.playerFor(purpose, level, m_sideToMove == personSide()).startThinking(request);
}

int Game::thinkingMillisecondsFor(ThinkingPurpose purpose) const
{
    if (purpose != ThinkingPurpose::Move || !m_clock.running())
        return m_thinkingMilliseconds;
    const std::int64_t budget = m_clock.thinkingBudget(m_sideToMove, m_frontend.steadyMilliseconds());
    return static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(budget, m_thinkingMilliseconds)));
}

void Game::stopThinking()
{
    if (!m_thinking)
        return;
    m_thinking.reset();
    ++m_thinkingId;
    m_players.stopThinking();
}

void Game::thinkingDone(int id, std::optional<Point> point)
{
    if (!m_thinking || id != m_thinkingId)
        return;
    const ThinkingPurpose purpose = *m_thinking;
    m_thinking.reset();
    if (!point || !m_position.contains(*point) || !m_position.isEmpty(*point))
        return;
    if (purpose == ThinkingPurpose::Hint) {
        m_hint = point;
        return;
    }
    placeStone(*point);
}

bool Game::thinkingFailed(int id)
{
    if (!m_thinking || id != m_thinkingId)
        return false;
    m_thinking.reset();
    switchAutoPlayOff();
    return true;
}

void Game::seatOutsideEngines(MovePlayer *engine, MovePlayer *otherSide)
{
    stopThinking();
    m_players.seatOutsideEngines(engine, otherSide);
    // The player who answers now takes the turn the other one had, or had given up.
    playComputerTurnIfDue();
}

void Game::playComputerTurnIfDue()
{
    // Under way, an opening asks the computer for its seat's steps only.
    if (m_started && m_controls.boardEnabled && replayIdle() && (computerToMove() || openingUnderWay()))
        computerMove();
}

void Game::askForHint()
{
    // An opening's steps are the rule's, not moves a hint could suggest.
    if (m_thinking || !m_controls.boardEnabled || openingUnderWay())
        return;
    startThinking(ThinkingPurpose::Hint, search::StrongestLevel);
}

void Game::setLevel(search::Level level)
{
    stopThinking();
    m_level = level;
    // The computer's opening step is asked for again at the new level.
    if (openingUnderWay())
        playComputerTurnIfDue();
}

void Game::setRule(RuleKind rule)
{
    stopThinking();
    m_rule = rule;
    // Renju seats a game without stones anew: black opens it.
    if (m_started && m_moveCount == 0 && m_openingRule == opening::OpeningRule::None && choiceAppliesAtOnce()) {
        seatNewGame();
        playComputerTurnIfDue();
    }
    if (openingUnderWay())
        playComputerTurnIfDue();
}

void Game::chooseBoardSize(int size)
{
    if (!isPlayableBoardSize(size) || size == m_chosenBoardSize)
        return;
    m_chosenBoardSize = size;
    // Before the first game, which the window's activation starts, the choice waits for it.
    if (!m_started)
        return;
    if (choiceAppliesAtOnce()) {
        stopThinking();
        m_position = Position(size);
        clearBoard();
        m_frontend.drawBoard(boardColor());
        // An opening begins again on the new board, whose centre it keeps to.
        if (m_opening)
            beginOpening();
        playComputerTurnIfDue();
        return;
    }
    tellChoiceWaits(m_frontend.translate("Game", "新的棋盘大小从下一局开始。"));
}

bool Game::choiceAppliesAtOnce() const
{
    return m_moveList.count() == 0 && replayIdle() && !m_options.autoPlay;
}

void Game::tellChoiceWaits(const std::string &notice)
{
    const std::string caption = m_frontend.translate("Game", "提示");
    m_frontend.showMessage(
        {notice, caption, MessageButtons::Ok, MessageIcon::Information, MessageAnswer::Ok, MessagePlace::OverWindow});
}

void Game::setPersonSide(int side)
{
    const Stone colour = stoneOfSide(side);
    if (colour == m_seating.chosenPersonColour() && colour == m_seating.personColour())
        return;
    stopThinking();
    m_seating.choosePersonColour(colour);
    // Before the first stone the choice seats the game anew, with the turn of the side that opens it.
    if (m_moveCount == 0 && openingUnderWay() == nullptr && replayIdle())
        seatNewGame();
    else
        m_seating.dealPersonColour(colour);
    playComputerTurnIfDue();
}

void Game::seatNewGame()
{
    m_seating.seatNewGame(m_options.computerFirst,
                          m_rule == RuleKind::Renju || m_openingRule != opening::OpeningRule::None);
    m_sideToMove = sideOfStone(m_seating.firstColour());
}

bool Game::completesFive(Point point, int side) const
{
    return gameRules(m_rule).winsWith(m_position, point, stoneOfSide(side));
}

bool Game::isForbidden(Point point, int side) const
{
    const GameRules &rules = gameRules(m_rule);
    const Stone colour = stoneOfSide(side);
    return rules.restricts(colour) && rules.isForbidden(m_position, point, colour);
}

std::vector<Point> Game::forbiddenPoints() const
{
    if (!m_controls.boardEnabled)
        return {};
    return gobang::forbiddenPoints(gameRules(m_rule), m_position, stoneOfSide(m_sideToMove));
}

void Game::evaluateBoard()
{
    gobang::evaluateBoard(m_position, m_evaluation);
}

void Game::startOnFirstActivation()
{
    if (m_started)
        return;
    m_started = true;
    startNewGame();
}

void Game::startNewGame()
{
    stopThinking();
    m_hint.reset();
    // A new game ends a replay, which would otherwise read lines that are gone.
    endReplayIfRunning();
    m_moveList.clear();
    m_moveTree = MoveTree();
    m_shownMove = MoveTree::Root;
    ++m_gameNumber;
    m_clock = GameClock(m_timeControl);
    setBoardEnabledWithUndo(true);
    seatNewGame();
    m_position = Position(m_chosenBoardSize);
    clearBoard();
    m_frontend.drawBoard(boardColor());
    beginOpening();
    if (computerToMove())
        computerMove();
    m_controls.startButtonRestarts = true;
    m_controls.startEntryRestarts = m_controls.startButtonRestarts;
}

void Game::toggleVersusComputer()
{
    m_options.versusComputer = !m_options.versusComputer;
}

void Game::toggleComputerFirst()
{
    const std::string question = m_frontend.translate("Game", "重新来一局吗?");
    const std::string caption = m_frontend.translate("Game", "警告");
    const MessageAnswer answer = m_frontend.showMessage(
        {question, caption, MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No, MessagePlace::OverWindow});
    if (answer != MessageAnswer::Yes)
        return;
    m_options.computerFirst = !m_options.computerFirst;
    startNewGame();
}

void Game::toggleAutoPlay()
{
    // A replay owns the board until it ends, as its disabled label shows: the computer's moves
    // would land on the replay's partial board and repeat points of the record.
    if (!replayIdle())
        return;
    // Under an opening rule the computer takes both seats' steps instead.
    if (m_moveCount == 0 && !openingUnderWay()) {
        m_sideToMove = sideOfStone(m_seating.firstColour());
        const Point opening = randomOpening(m_random, m_position.size());
        // Stones replayed from typed lines can lie on the board while no move is counted.
        if (m_position.isEmpty(opening))
            placeStone(opening);
    }
    toggleAutoPlayDisplays();
}

void Game::toggleAutoPlayDisplays()
{
    m_options.autoPlay = !m_options.autoPlay;
    m_controls.boardEnabled = !m_options.autoPlay;
    m_controls.replayButtonEnabled = m_controls.boardEnabled;
}

void Game::switchAutoPlayOff()
{
    if (m_options.autoPlay)
        toggleAutoPlayDisplays();
}

void Game::secondTick()
{
    m_random.nextFraction();
    if (m_clock.running() && endIfFlagFell())
        return;
    if (m_options.autoPlay) {
        m_sideToMove = sideAfterLastLine();
        computerMove();
    } else {
        blinkLastStone();
    }
}

void Game::blinkLastStone()
{
    if (!m_lastMove || !m_position.contains(*m_lastMove))
        return;
    const Stone stone = m_position.at(*m_lastMove);
    if (stone == Stone::Empty)
        return;
    m_frontend.drawBlinkingStone(*m_lastMove, sideOfStone(stone), !m_blinkOn);
    m_blinkOn = !m_blinkOn;
}

void Game::setMoveListText(std::string_view ansiText)
{
    m_moveList.setText(ansiText);
    if (!replayIdle() && m_replayIndex >= m_moveList.count())
        endReplay();
}

void Game::saveRecord()
{
    // At the start of a game stepped back to, the moves to come are still saved.
    if (m_moveList.count() == 0 && m_moveTree.empty())
        return;
    m_records.save([this] { return recordedGame(); });
}

RecordedGame Game::recordedGame() const
{
    // A game begun under an opening rule says so, with the rule of its play.
    std::string rules;
    if (m_opening)
        rules = std::string(ruleName(m_rule)) + ' ' + std::string(opening::openingRuleName(m_opening->rule()));
    return {m_position.size(), currentLineText(), &m_moveTree, m_shownMove, rules};
}

void Game::loadRecord()
{
    if (std::optional<LoadedRecord> loaded = m_records.load(m_rule))
        takeLoadedRecord(std::move(*loaded));
    if (!m_loading)
        return;
    applyLoadedLines();
}

void Game::loadRecordFile(const std::string &path)
{
    takeLoadedRecord(m_records.read(path, m_rule));
    applyLoadedLines();
}

void Game::takeLoadedRecord(LoadedRecord &&loaded)
{
    m_moveList.setText(loaded.moveListText);
    m_loadedBoardSize = loaded.boardSize;
    m_loadedVariations = std::move(loaded.variations);
    m_loading = true;
}

std::string Game::currentLineText() const
{
    MoveList line = m_moveList;
    const std::vector<MoveTree::Move> moves = m_moveTree.lineThrough(m_shownMove);
    for (std::size_t index = static_cast<std::size_t>(m_moveTree.depth(m_shownMove)); index < moves.size(); ++index)
        line.append(MoveLine::format(moves[index].side, moves[index].point));
    return line.text();
}

void Game::applyLoadedLines()
{
    // The computer's thinking and a hint were about the game that the record replaces.
    stopThinking();
    m_hint.reset();
    // The replay would go on reading lines of the record that was replaced.
    endReplayIfRunning();
    // Switched off without the opening stone that the toggle plays on an empty game: that
    // stone would land in the record just read.
    switchAutoPlayOff();
    // The record's board serves this game only; the next one is played on the chosen size.
    m_position = Position(m_loadedBoardSize);
    m_moveCount = m_moveList.count();
    m_sideToMove = MoveLine::side(m_moveList.line(0));
    m_seating.seatRecordedGame(stoneOfSide(m_sideToMove));
    m_options.computerFirst = m_seating.computerOpens();
    // The record's main line is the line shown; an SGF record's variations come beside it.
    m_moveTree = std::exchange(m_loadedVariations, MoveTree());
    m_shownMove = MoveTree::Root;
    ++m_gameNumber;
    // Its first stones are moves like any others.
    m_opening.reset();
    m_openingEvents.clear();
    // A loaded game is a game of its own: its clocks start afresh with the next stone.
    m_clock = GameClock(m_timeControl);
    for (int index = 0; index < m_moveCount; ++index) {
        m_lastMove = MoveLine::point(m_moveList.line(index), m_position.size());
        m_position.set(*m_lastMove, stoneOfSide(m_sideToMove));
        m_shownMove = m_moveTree.play(m_shownMove, {m_sideToMove, *m_lastMove});
        m_sideToMove ^= 1;
    }
    m_frontend.drawBoard(boardColor());
    evaluateBoard();
    m_loading = false;
    setBoardEnabledWithUndo(true);
    const bool won = m_lastMove && checkWin(*m_lastMove, OnWin::KeepBoard);
    if (!won && computerToMove())
        computerMove();
}

} // namespace gobang
