#pragma once

#include "record/RecordError.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gobang {

// The text record of the Piskvork gomoku manager: a first line "Piskvorky 17x17, 0:0, 1" that
// names the board's size, one line "x,y,time" per move with the column x and the row y counted
// from 1, then lines of its own (results, engine names) that the game does not read. The first
// move is black's and the sides alternate. Square boards of the playable sizes are read.
namespace PsqRecord {

// The moves up to the first line that is not three numbers "x,y,time", where the trailer
// begins. A line of three numbers that is no move (a point off the board, a negative time) is an
// error that names the line.
RecordReading read(std::string_view bytes);

// The moves on a board of boardSize points a side as lines with CR LF, each with a time of 0.
// The first move is black's.
std::string write(const std::vector<RecordMove> &moves, int boardSize);

// The line, counted from 1, of the move at index: the moves follow the first line one a line.
int lineOfMove(std::size_t index);

} // namespace PsqRecord

} // namespace gobang
