#pragma once

#include "ai/player/PositionAnalyser.h"

#include <QByteArray>

#include <optional>

// The best lines that an engine of the Yixin-Board extension reports while it searches for
// "YXNBEST n" after "INFO show_detail 2": a block of INFO lines for each of its n best moves,
// written again at each depth.
//
//   INFO PV 0                 a block begins: the line's rank, 0 for the best
//   INFO DEPTH 12             the depth searched
//   INFO EVAL 85              the score for the side to move; a proved result as the built-in
//                             search writes it, WinScore less the plies to the five
//   INFO BESTLINE 7,7 8,8     the move and the play expected after it
//   INFO TOTALNODES 123456    the nodes and the milliseconds of the whole search so far
//   INFO TOTALTIME 850
//   INFO PV DONE              the block ends
//
// Other keys pass unseen, and so do a block with no move, a rank beyond the lines asked for and
// a value that is not a whole number; a line of play ends before its first point that is off
// the board or taken earlier in it.
class EngineBestLines {
public:
    EngineBestLines(int boardSize, int lines);

    // Takes a line that begins with INFO. Returns the report as it stands when the line ends a
    // block with a move: each rank's latest line, the highest score first.
    std::optional<gobang::search::AnalysisReport> take(const QByteArray &line);

private:
    int m_boardSize;
    std::vector<gobang::search::AnalysisLine> m_ranked; // by rank; a line without moves is unknown
    gobang::search::AnalysisReport m_report;
    std::optional<int> m_rank; // of the block under way
    gobang::search::AnalysisLine m_line;
};
