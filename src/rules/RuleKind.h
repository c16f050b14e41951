#pragma once

#include <optional>
#include <string_view>

namespace gobang {

// Freestyle: five or more in a row wins for either side (the game's own rule).
// ExactFive: only exactly five wins; a line of six or more wins for neither side.
// Renju: black may not play a double three, a double four or an overline and wins only with
// exactly five; white wins with five or more.
enum class RuleKind { Freestyle, ExactFive, Renju };

std::string_view ruleName(RuleKind rule);
std::optional<RuleKind> ruleFromName(std::string_view name);

} // namespace gobang
