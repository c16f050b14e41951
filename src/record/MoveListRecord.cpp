#include "record/MoveListRecord.h"

#include "core/GameError.h"
#include "core/MoveLine.h"
#include "core/MoveList.h"

namespace gobang::MoveListRecord {

RecordReading read(std::string_view text)
{
    MoveList list;
    list.setText(text);
    RecordMoves moves;
    int side = MoveLine::hasMark(list.line(0), 0) ? 0 : 1;
    for (int index = 0; index < list.count(); ++index) {
        const int lineNumber = index + 1;
        Point point;
        try {
            point = {MoveLine::column(list.line(index)), MoveLine::row(list.line(index))};
        } catch (const GameError &) {
            return {{}, RecordError{RecordProblem::BadMoveLine, lineNumber, {}}};
        }
        if (!moves.add(side, point))
            return {{}, RecordError{RecordProblem::PointTaken, lineNumber, {}}};
        side ^= 1;
    }
    if (moves.empty())
        return {{}, RecordError{RecordProblem::NoMoves, 0, {}}};
    return {moves.list(), std::nullopt};
}

std::string write(const std::vector<RecordMove> &moves)
{
    std::string text;
    for (const RecordMove &move : moves) {
        text += MoveLine::format(move.side, move.point.x, move.point.y);
        text += "\r\n";
    }
    return text;
}

} // namespace gobang::MoveListRecord
