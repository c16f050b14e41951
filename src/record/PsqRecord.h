#pragma once

#include "record/RecordError.h"

#include <string>
#include <string_view>
#include <vector>

namespace gobang {

// The text record of the Piskvork gomoku manager: a first line "Piskvorky 17x17, 0:0, 1", one
// line "x,y,time" per move with the column x and the row y counted from 1, then lines of its
// own (results, engine names) that the game does not read. The first move is black's and the
// sides alternate.
namespace PsqRecord {

// The moves up to the first line that is no "x,y,time" on the board, where the trailer begins.
RecordReading read(std::string_view bytes);

// The moves as lines with CR LF, each with a time of 0. The first move is black's.
std::string write(const std::vector<RecordMove> &moves);

} // namespace PsqRecord

} // namespace gobang
