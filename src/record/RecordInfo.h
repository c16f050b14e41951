#pragma once

#include "rules/RuleKind.h"

#include <optional>
#include <string>
#include <string_view>

namespace gobang {

// The encoding of a record's texts and of an error's detail: UTF-8, or the game's ANSI code page
// (GBK) where the file writes its text in a Chinese character set.
enum class DetailEncoding { Utf8, Ansi };

// How a game ended, as a record's result says it.
enum class GameResult { BlackWins, WhiteWins, Draw, BlackWinsOnTime, WhiteWinsOnTime };

// What a record says of its game beside the moves, as SGF's game-info properties write it: the
// rule and the opening rule it was played under (RU), the players (PB, PW), the result (RE), the
// date (DT) and the event (EV). Black is side 0, the side of B[..].
struct RecordInfo {
    std::optional<RuleKind> rule; // none when the record names no rule the game plays
    std::string openingRule;      // what RU names after the rule ("swap2"); empty for none
    std::string black;
    std::string white;
    std::string result;
    std::string date;
    std::string event;
    DetailEncoding encoding = DetailEncoding::Utf8; // of the texts
    bool operator==(const RecordInfo &) const = default;
};

// The rule and the opening rule that an RU text names, as renju sites, club programs and this
// game write it: a rule name in any case ("Renju", "Gomoku", "Freestyle", "Standard", "exactfive")
// and what follows it after a blank, a comma or another separator ("Renju,Swap2", "renju swap2").
// A rule of another game leaves the rule unnamed and the opening rule empty.
void readRules(std::string_view text, RecordInfo &info);

// The RU text that names rule and openingRule as this game writes it: "renju", "renju swap2".
std::string rulesText(RuleKind rule, std::string_view openingRule);

// The RE text of result: "B+", "W+", "0" for a draw, "B+T" and "W+T" for a win on time.
std::string_view resultText(GameResult result);

} // namespace gobang
