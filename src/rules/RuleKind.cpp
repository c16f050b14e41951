#include "rules/RuleKind.h"

namespace gobang {

std::string_view ruleName(RuleKind rule)
{
    switch (rule) {
    case RuleKind::Freestyle:
        return "freestyle";
    case RuleKind::ExactFive:
        return "exactfive";
    case RuleKind::Renju:
        return "renju";
    }
    return "freestyle";
}

std::optional<RuleKind> ruleFromName(std::string_view name)
{
    for (const RuleKind rule : {RuleKind::Freestyle, RuleKind::ExactFive, RuleKind::Renju})
        if (ruleName(rule) == name)
            return rule;
    return std::nullopt;
}

} // namespace gobang
