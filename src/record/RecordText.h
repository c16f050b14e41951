#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gobang {

// The number of lines of a record's bytes: CR LF, a lone CR and a lone LF each end a line, and
// a line end at the very end starts no further line.
std::size_t countRecordLines(std::string_view bytes);

// Throws "Text exceeds memo capacity" when bytes hold more than maxLines lines or more than
// maxBytes bytes: more than the move-list box takes.
void checkMoveListCapacity(std::string_view bytes, std::size_t maxLines, std::size_t maxBytes);

// The name the save dialog proposes: the date as yyyymmdd, then ".GBW".
std::string proposedRecordName(int year, int month, int day);

} // namespace gobang
