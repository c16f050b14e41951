#include "record/RecordInfo.h"

#include <algorithm>
#include <array>

namespace gobang {

namespace {

// The blanks and marks that separate a rule's name from the opening rule after it.
constexpr std::string_view Separators = " \t\r\n,;/+";

struct RuleSpelling {
    std::string_view name; // in lower case
    RuleKind rule;
};

// The names of rules that records write, besides this game's own: "Gomoku" is five or more in a
// row, "Standard" exactly five.
constexpr std::array<RuleSpelling, 2> OtherSpellings{
    {{"gomoku", RuleKind::Freestyle}, {"standard", RuleKind::ExactFive}}};

std::string lowered(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::optional<RuleKind> ruleNamed(std::string_view name)
{
    const std::string lower = lowered(name);
    if (const std::optional<RuleKind> own = ruleFromName(lower))
        return own;
    for (const RuleSpelling &spelling : OtherSpellings) {
        if (spelling.name == lower)
            return spelling.rule;
    }
    return std::nullopt;
}

} // namespace

void readRules(std::string_view text, RecordInfo &info)
{
    const std::size_t first = text.find_first_not_of(Separators);
    if (first == std::string_view::npos)
        return;
    text.remove_prefix(first);
    const std::size_t end = std::min(text.find_first_of(Separators), text.size());
    const std::optional<RuleKind> rule = ruleNamed(text.substr(0, end));
    if (!rule)
        return;
    info.rule = rule;
    std::string_view opening = text.substr(end);
    const std::size_t openingStart = opening.find_first_not_of(Separators);
    opening = openingStart == std::string_view::npos ? std::string_view() : opening.substr(openingStart);
    opening = opening.substr(0, opening.find_last_not_of(Separators) + 1);
    info.openingRule = std::string(opening);
}

std::string rulesText(RuleKind rule, std::string_view openingRule)
{
    std::string text(ruleName(rule));
    if (!openingRule.empty())
        text += ' ' + std::string(openingRule);
    return text;
}

std::string_view resultText(GameResult result)
{
    switch (result) {
    case GameResult::BlackWins:
        return "B+";
    case GameResult::WhiteWins:
        return "W+";
    case GameResult::Draw:
        break;
    case GameResult::BlackWinsOnTime:
        return "B+T";
    case GameResult::WhiteWinsOnTime:
        return "W+T";
    }
    return "0";
}

} // namespace gobang
