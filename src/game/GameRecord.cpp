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

namespace gobang {

namespace {

// The format of the filter at index of the record dialogs' filters.
RecordFormat formatOfFilter(int index)
{
    switch (index) {
    case 1:
        return RecordFormat::Sgf;
    case 2:
        return RecordFormat::Psq;
    default:
        return RecordFormat::Gbw;
    }
}

// The format a record is saved in: the one that the extension of the name typed in the dialog
// names (.GBW, .sgf or .psq in any case), else the chosen filter's. The proposed name's
// extension was not typed: kept as proposed, the filter decides.
RecordFormat savedFormat(const std::string &path, const std::string &proposedName, int filterIndex)
{
    const std::optional<RecordFormat> named = formatNamedBy(path);
    if (named && std::filesystem::path(path).filename() != proposedName)
        return *named;
    return formatOfFilter(filterIndex);
}

} // namespace

std::string Game::recordFilters()
{
    return m_frontend.translate("Game", "历史棋局数据(*.GBW)") + "|*.GBW|" + m_frontend.translate("Game", "SGF 棋谱(*.sgf)")
        + "|*.sgf|" + m_frontend.translate("Game", "PSQ 棋谱(*.psq)") + "|*.psq";
}

void Game::saveRecord()
{
    if (m_moveList.count() == 0)
        return;
    const LocalDate date = m_frontend.today();
    m_saveDialog.title = m_frontend.translate("Game", "保存当前棋局");
    m_saveDialog.filter = recordFilters();
    m_saveDialog.filterIndex = 0;
    const std::string proposedName = proposedRecordName(date.year, date.month, date.day);
    m_saveDialog.fileName = proposedName;
    if (!m_frontend.executeFileDialog(FileDialogKind::Save, m_saveDialog))
        return;
    const RecordFormat format = savedFormat(m_saveDialog.fileName, proposedName, m_saveDialog.filterIndex);
    m_saveDialog.fileName = savedName(m_saveDialog.fileName, format);
    // Converted before the question, so that a game the format cannot hold is refused first.
    std::string bytes = recordBytes(format);
    if (m_frontend.fileExists(m_saveDialog.fileName)) {
        const std::string question = formatOne(m_frontend.translate("Game", "覆盖 %s 吗?"), m_saveDialog.fileName);
        const std::string caption = m_frontend.translate("Game", "警告");
        const MessageAnswer answer
            = m_frontend.showMessage({question, caption, MessageButtons::YesNo, MessageIcon::Question,
                                      MessageAnswer::No, MessagePlace::OverWindow});
        if (answer != MessageAnswer::Yes)
            return;
        // The timers ticked while the question was open and may have played on.
        bytes = recordBytes(format);
    }
    m_frontend.writeFile(m_saveDialog.fileName, bytes);
    useFolderOf(m_saveDialog.fileName);
    m_saveDialog.fileName.clear();
}

std::string Game::recordBytes(RecordFormat format)
{
    if (format == RecordFormat::Gbw)
        return m_moveList.text();
    const RecordReading reading = MoveListRecord::read(m_moveList.text());
    if (reading.error)
        throw refusal(*reading.error);
    if (format == RecordFormat::Sgf)
        return SgfRecord::write(reading.moves);
    if (reading.moves.front().side != 0)
        throw GameError(m_frontend.translate("Game", "PSQ 棋谱总是黑棋先行,白棋先行的棋局不能保存为 PSQ 棋谱"));
    return PsqRecord::write(reading.moves);
}

void Game::loadRecord()
{
    m_openDialog.title = m_frontend.translate("Game", "载入历史棋局");
    m_openDialog.initialFolder = m_saveDialog.initialFolder;
    m_openDialog.filter = recordFilters();
    m_openDialog.filterIndex = 0;
    if (m_frontend.executeFileDialog(FileDialogKind::Open, m_openDialog)) {
        const std::string bytes = m_frontend.readFile(m_openDialog.fileName, MoveListMaxBytes);
        checkMoveListCapacity(bytes, MoveListMaxLines, MoveListMaxBytes);
        m_moveList.setText(moveListTextOf(formatNamedBy(m_openDialog.fileName).value_or(RecordFormat::Gbw), bytes));
        m_loading = true;
        useFolderOf(m_openDialog.fileName);
        m_openDialog.fileName.clear();
    }
    if (!m_loading)
        return;
    applyLoadedLines();
}

std::string Game::moveListTextOf(RecordFormat format, const std::string &bytes)
{
    if (format == RecordFormat::Gbw)
        return bytes;
    const RecordReading reading = readRecordFile(format, bytes, m_rule);
    if (reading.error)
        throw refusal(*reading.error);
    return MoveListRecord::write(reading.moves);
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
        return withDetail(m_frontend.translate("Game", "不支持的棋盘大小 %s,只能载入 17×17 的棋盘"));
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
    m_board.clear();
    m_moveCount = m_moveList.count();
    const bool blackFirst = MoveLine::hasMark(m_moveList.line(0), 0);
    m_sideToMove = blackFirst ? 0 : 1;
    m_options.computerFirst = !blackFirst;
    for (int index = 0; index < m_moveCount; ++index) {
        const std::string_view line = m_moveList.line(index);
        m_lastX = MoveLine::column(line);
        m_lastY = MoveLine::row(line);
        m_board.set(m_lastX, m_lastY, SideStone[m_sideToMove]);
        m_sideToMove ^= 1;
    }
    m_frontend.drawBoard(m_boardColor);
    evaluateBoard();
    m_loading = false;
    setBoardEnabledWithUndo(true);
    const bool won = checkWin(m_lastX, m_lastY, OnWin::KeepBoard);
    if (!won && m_options.versusComputer && m_sideToMove != 0)
        computerMove();
}

} // namespace gobang
