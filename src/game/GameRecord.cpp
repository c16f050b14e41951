#include "game/Game.h"

#include "core/GameError.h"
#include "core/MoveLine.h"
#include "core/Sides.h"
#include "record/RecordText.h"

namespace gobang {

void Game::saveRecord()
{
    if (m_moveList.count() == 0)
        return;
    const LocalDate date = m_frontend.today();
    m_saveDialog.title = m_frontend.translate("Game", "保存当前棋局");
    m_saveDialog.fileName = proposedRecordName(date.year, date.month, date.day);
    if (!m_frontend.executeFileDialog(FileDialogKind::Save, m_saveDialog))
        return;
    if (m_frontend.fileExists(m_saveDialog.fileName)) {
        const std::string question = formatOne(m_frontend.translate("Game", "覆盖 %s 吗?"), m_saveDialog.fileName);
        const std::string caption = m_frontend.translate("Game", "警告");
        const MessageAnswer answer
            = m_frontend.showMessage({question, caption, MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No});
        if (answer != MessageAnswer::Yes)
            return;
    }
    m_frontend.writeFile(m_saveDialog.fileName, m_moveList.text());
    m_saveDialog.fileName.clear();
}

void Game::loadRecord()
{
    m_openDialog.title = m_frontend.translate("Game", "载入历史棋局");
    m_openDialog.initialFolder = m_saveDialog.initialFolder;
    m_openDialog.filter = RecordFilter;
    if (m_frontend.executeFileDialog(FileDialogKind::Open, m_openDialog)) {
        const std::string bytes = m_frontend.readFile(m_openDialog.fileName, MoveListMaxBytes);
        checkMoveListCapacity(bytes, MoveListMaxLines, MoveListMaxBytes);
        m_moveList.setText(bytes);
        m_loading = true;
        m_openDialog.fileName.clear();
    }
    if (!m_loading)
        return;
    applyLoadedLines();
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
