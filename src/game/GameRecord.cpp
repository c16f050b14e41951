#include "game/Game.h"

#include "core/GameError.h"
#include "core/MoveLine.h"
#include "core/Sides.h"
#include "record/MoveListRecord.h"
#include "record/PsqRecord.h"
#include "record/RecordFileReader.h"
#include "record/RecordText.h"
#include "record/SgfRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace gobang {

namespace {

// The format a record is saved in: the one that the extension of the name typed in the dialog
// names (.GBW, .sgf or .psq in any case), else the chosen filter's, of the formats offered. The
// proposed name's extension was not typed: kept as proposed, the filter decides.
RecordFormat savedFormat(const std::string &path, const std::string &proposedName, int filterIndex,
                         const std::vector<RecordFormat> &offered)
{
    const std::optional<RecordFormat> named = formatNamedBy(path);
    if (named && std::filesystem::path(path).filename() != proposedName)
        return *named;
    if (filterIndex < 0 || filterIndex >= static_cast<int>(offered.size()))
        return offered.front();
    return offered[static_cast<std::size_t>(filterIndex)];
}

} // namespace

std::vector<RecordFormat> Game::savedFormats() const
{
    if (m_position.size() == ClassicBoardSize)
        return {RecordFormat::Gbw, RecordFormat::Sgf, RecordFormat::Psq};
    return {RecordFormat::Sgf, RecordFormat::Psq};
}

std::string Game::recordFilters(const std::vector<RecordFormat> &formats)
{
    std::string filters;
    for (const RecordFormat format : formats) {
        if (!filters.empty())
            filters += '|';
        switch (format) {
        case RecordFormat::Gbw:
            filters += m_frontend.translate("Game", "历史棋局数据(*.GBW)") + "|*.GBW";
            break;
        case RecordFormat::Sgf:
            filters += m_frontend.translate("Game", "SGF 棋谱(*.sgf)") + "|*.sgf";
            break;
        case RecordFormat::Psq:
            filters += m_frontend.translate("Game", "PSQ 棋谱(*.psq)") + "|*.psq";
            break;
        }
    }
    return filters;
}

void Game::saveRecord()
{
    // At the start of a game stepped back to, the moves to come are still saved.
    if (m_moveList.count() == 0 && m_moveTree.empty())
        return;
    const LocalDate date = m_frontend.today();
    m_files.saveDialog().title = m_frontend.translate("Game", "保存当前棋局");
    const std::vector<RecordFormat> offered = savedFormats();
    m_files.saveDialog().filter = recordFilters(offered);
    m_files.saveDialog().filterIndex = 0;
    const std::string proposedName = proposedRecordName(date.year, date.month, date.day);
    m_files.saveDialog().fileName = proposedName;
    if (!m_frontend.executeFileDialog(FileDialogKind::Save, m_files.saveDialog()))
        return;
    const RecordFormat format
        = savedFormat(m_files.saveDialog().fileName, proposedName, m_files.saveDialog().filterIndex, offered);
    m_files.saveDialog().fileName = savedName(m_files.saveDialog().fileName, format);
    // Converted before the question, so that a game the format cannot hold is refused first.
    std::string bytes = recordBytes(format);
    if (m_frontend.fileExists(m_files.saveDialog().fileName)) {
        const std::string question
            = formatOne(m_frontend.translate("Game", "覆盖 %s 吗?"), m_files.saveDialog().fileName);
        const std::string caption = m_frontend.translate("Game", "警告");
        const MessageAnswer answer
            = m_frontend.showMessage({question, caption, MessageButtons::YesNo, MessageIcon::Question,
                                      MessageAnswer::No, MessagePlace::OverWindow});
        if (answer != MessageAnswer::Yes)
            return;
        // The timers ticked while the question was open and may have played on.
        bytes = recordBytes(format);
    }
    m_frontend.writeFile(m_files.saveDialog().fileName, bytes);
    m_files.useFolderOf(m_files.saveDialog().fileName);
    m_files.saveDialog().fileName.clear();
}

std::string Game::currentLineText() const
{
    MoveList line = m_moveList;
    const std::vector<MoveTree::Move> moves = m_moveTree.lineThrough(m_shownMove);
    for (std::size_t index = static_cast<std::size_t>(m_moveTree.depth(m_shownMove)); index < moves.size(); ++index)
        line.append(MoveLine::format(moves[index].side, moves[index].point));
    return line.text();
}

std::string Game::recordBytes(RecordFormat format)
{
    const int size = m_position.size();
    const std::string lineText = currentLineText();
    if (format == RecordFormat::Gbw) {
        if (size != ClassicBoardSize)
            throw GameError(m_frontend.translate("Game", "GBW 棋局数据只能保存 17×17 的棋局,请保存为 SGF 或 PSQ 棋谱"));
        return lineText;
    }
    const RecordReading reading = MoveListRecord::read(lineText, size);
    if (reading.error)
        throw refusal(*reading.error);
    // Lines typed into the move list replace the game that was played, its variations and its
    // opening. A game begun under an opening rule says so, with the rule of its play.
    if (format == RecordFormat::Sgf) {
        if (reading.moves != m_moveTree.lineThrough(m_shownMove))
            return SgfRecord::write(reading.moves, size);
        std::string rules;
        if (m_opening)
            rules = std::string(ruleName(m_rule)) + ' ' + std::string(opening::openingRuleName(m_opening->rule()));
        return SgfRecord::write(m_moveTree, size, rules);
    }
    if (reading.moves.front().side != 0)
        throw GameError(m_frontend.translate("Game", "PSQ 棋谱总是黑棋先行,白棋先行的棋局不能保存为 PSQ 棋谱"));
    return PsqRecord::write(reading.moves, size);
}

void Game::loadRecord()
{
    m_files.openDialog().title = m_frontend.translate("Game", "载入历史棋局");
    m_files.openDialog().initialFolder = m_files.folder();
    m_files.openDialog().filter = recordFilters({RecordFormat::Gbw, RecordFormat::Sgf, RecordFormat::Psq});
    m_files.openDialog().filterIndex = 0;
    if (m_frontend.executeFileDialog(FileDialogKind::Open, m_files.openDialog())) {
        const std::string bytes = m_frontend.readFile(m_files.openDialog().fileName, MoveListMaxBytes);
        checkMoveListCapacity(bytes, MoveListMaxLines, MoveListMaxBytes);
        const RecordFormat format = formatNamedBy(m_files.openDialog().fileName).value_or(RecordFormat::Gbw);
        const RecordReading reading = readRecord(format, bytes);
        m_moveList.setText(format == RecordFormat::Gbw ? bytes : MoveListRecord::write(reading.moves));
        m_loadedBoardSize = reading.boardSize;
        m_loadedVariations = reading.variations;
        m_loading = true;
        m_files.useFolderOf(m_files.openDialog().fileName);
        m_files.openDialog().fileName.clear();
    }
    if (!m_loading)
        return;
    applyLoadedLines();
}

RecordReading Game::readRecord(RecordFormat format, const std::string &bytes)
{
    // A .GBW file is the move list's own text, played as it is on the classic board.
    if (format == RecordFormat::Gbw)
        return {};
    RecordReading reading = readRecordFile(format, bytes, m_rule);
    if (reading.error)
        throw refusal(*reading.error);
    return reading;
}

GameError Game::refusal(const RecordError &error)
{
    const std::string line = std::to_string(error.line);
    const auto withDetail = [&error](const std::string &format) {
        if (error.detailEncoding == DetailEncoding::Ansi)
            return GameError(format, error.detail);
        return GameError(formatOne(format, error.detail));
    };
    switch (error.problem) {
    case RecordProblem::NoGameTree:
        return GameError(m_frontend.translate("Game", "这不是 SGF 棋谱:文件开头没有 \"(;\""));
    case RecordProblem::BadSyntax:
        return GameError(m_frontend.translate("Game", "SGF 棋谱第 %s 行的格式有误"), line);
    case RecordProblem::UnsupportedGame:
        return withDetail(m_frontend.translate("Game", "不支持的棋类 %s,只能载入五子棋 GM[4]"));
    case RecordProblem::UnsupportedSize:
        return withDetail(m_frontend.translate("Game", "不支持的棋盘大小 %s,只能载入 15×15、17×17、19×19 或 20×20 的棋盘"));
    case RecordProblem::MissingSize:
        return GameError(m_frontend.translate("Game", "SGF 棋谱没有注明棋盘大小 SZ[17]"));
    case RecordProblem::SetupStones:
        return withDetail(m_frontend.translate("Game", "不支持摆放棋子的属性 %s"));
    case RecordProblem::Pass:
        return withDetail(m_frontend.translate("Game", "不支持虚着 %s"));
    case RecordProblem::NotAPoint:
        return withDetail(m_frontend.translate("Game", "着法 %s 不是棋盘上的点"));
    case RecordProblem::SameSideTwice:
        return withDetail(m_frontend.translate("Game", "着法 %s 与上一手是同一方"));
    case RecordProblem::PointTaken:
        if (error.line == 0)
            return withDetail(m_frontend.translate("Game", "着法 %s 落在已有棋子的点上"));
        return GameError(m_frontend.translate("Game", "第 %s 行的着法落在已有棋子的点上"), line);
    case RecordProblem::BadHeader:
        return GameError(m_frontend.translate("Game", "第 %s 行不是 PSQ 棋谱的开头 \"Piskvorky 17x17\""), line);
    case RecordProblem::BadMoveLine:
        return GameError(m_frontend.translate("Game", "第 %s 行不是有效的着法"), line);
    case RecordProblem::MoveAfterFive:
        if (error.line == 0)
            return withDetail(m_frontend.translate("Game", "着法 %s 在连成五子之后,棋局已经结束"));
        return GameError(m_frontend.translate("Game", "第 %s 行的着法在连成五子之后,棋局已经结束"), line);
    case RecordProblem::NoMoves:
        break;
    }
    return GameError(m_frontend.translate("Game", "棋谱中没有着法"));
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
