#include "ui/engine/EngineScore.h"

#include "ai/search/SearchParameters.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

using gobang::search::ThreatProofPlies;
using gobang::search::WinScore;

// A mate counted further than this is taken at this distance, still a proved result.
constexpr int FarthestMate = 999;

// The score of a mate in moves, for the winner when won.
int mateScore(bool won, int moves)
{
    const int score = gobang::search::winIn(std::clamp(moves, 0, FarthestMate));
    return won ? score : -score;
}

// "+M11", "M11" when signs are optional, or "-M11"; none for anything else.
std::optional<int> mateOf(const QString &word, bool signRequired)
{
    static const QRegularExpression signedMate(QStringLiteral("^([+-])m(\\d{1,6})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mate(QStringLiteral("^([+-]?)m(\\d{1,6})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = (signRequired ? signedMate : mate).match(word);
    if (!match.hasMatch())
        return std::nullopt;
    return mateScore(match.captured(1) != QLatin1String("-"), match.captured(2).toInt());
}

// The value after one of the score words: a whole number, a mate or a win or loss.
std::optional<int> valueOf(const QString &word)
{
    bool number = false;
    const qlonglong value = word.toLongLong(&number);
    if (number)
        return static_cast<int>(std::clamp<qlonglong>(value, -WinScore, WinScore));
    if (const std::optional<int> mate = mateOf(word, false))
        return mate;
    const QString lower = word.toLower();
    if (lower == QLatin1String("win") || lower == QLatin1String("won"))
        return mateScore(true, ThreatProofPlies);
    if (lower == QLatin1String("loss") || lower == QLatin1String("lose") || lower == QLatin1String("lost"))
        return mateScore(false, ThreatProofPlies);
    return std::nullopt;
}

// The first score of the words.
std::optional<int> firstScore(const QStringList &words)
{
    for (qsizetype index = 0; index < words.size(); ++index) {
        const QString word = words[index].toLower();
        const bool scoreWord
            = word == QLatin1String("ev") || word == QLatin1String("eval") || word == QLatin1String("score");
        if (scoreWord && index + 1 < words.size()) {
            if (const std::optional<int> value = valueOf(words[index + 1]))
                return value;
        }
        if (const std::optional<int> mate = mateOf(words[index], true))
            return mate;
    }
    return std::nullopt;
}

// "depth 0": the engine answered without a search.
bool saysDepthZero(const QStringList &words)
{
    for (qsizetype index = 0; index + 1 < words.size(); ++index)
        if (words[index].compare(QLatin1String("depth"), Qt::CaseInsensitive) == 0
            && words[index + 1] == QLatin1String("0"))
            return true;
    return false;
}

} // namespace

std::optional<int> scoreOfEngineMessage(const QString &message)
{
    static const QRegularExpression separators(QStringLiteral("[\\s=:]+"));
    const QStringList words = message.split(separators, Qt::SkipEmptyParts);
    const std::optional<int> score = firstScore(words);
    if (score && saysDepthZero(words) && !gobang::search::isProvedResult(*score))
        return std::nullopt;
    return score;
}
