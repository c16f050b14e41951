#pragma once

#include "record/RecordError.h"
#include "record/RecordFormat.h"
#include "rules/RuleKind.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace gobang {

// The moves of an SGF or PSQ file as a load plays them: refused where its format's reader
// refuses it, and also at a move that follows a five under rule, since the game ended with the
// five. The refusal names that move as the format does: SGF by its property, PSQ by its line.
RecordReading readRecordFile(RecordFormat format, std::string_view bytes, RuleKind rule);

// The index of the first move played after a move that made five under rule; none when no
// move does, or only the last one.
std::optional<std::size_t> moveAfterFive(const std::vector<RecordMove> &moves, RuleKind rule, int boardSize);

} // namespace gobang
