// What the fuzz targets of the record readers share: the checks on what a reader returns.

#pragma once

#include "core/Board.h"
#include "record/MoveListRecord.h"
#include "record/RecordError.h"

#include <string>
#include <string_view>
#include <vector>

namespace gobang::fuzzing {

[[noreturn]] inline void readerBroken()
{
    __builtin_trap();
}

// A refused record comes without moves and with a line that is no negative number. A read one
// holds moves on the board, each on a point empty until then, the sides in turn; written again
// by write and read by read, and through the move list, it gives the same moves.
inline void checkReading(const RecordReading &reading, std::string (*write)(const std::vector<RecordMove> &),
                         RecordReading (*read)(std::string_view))
{
    if (reading.error) {
        if (!reading.moves.empty() || reading.error->line < 0)
            readerBroken();
        return;
    }
    if (reading.moves.empty())
        readerBroken();
    Board board;
    int side = reading.moves.front().side;
    for (const RecordMove &move : reading.moves) {
        if (move.side != side || !Board::contains(move.point.x, move.point.y) || board.at(move.point.x, move.point.y) != 0)
            readerBroken();
        board.set(move.point.x, move.point.y, 1);
        side ^= 1;
    }
    const RecordReading again = read(write(reading.moves));
    if (again.error || again.moves != reading.moves)
        readerBroken();
    const RecordReading asMoveList = MoveListRecord::read(MoveListRecord::write(reading.moves));
    if (asMoveList.error || asMoveList.moves != reading.moves)
        readerBroken();
}

} // namespace gobang::fuzzing
