#include "ui/engine/EngineNumbers.h"

#include <QList>

#include <charconv>

std::optional<long long> engineNumber(const QByteArray &text)
{
    const QByteArray number = text.trimmed();
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.isEmpty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

std::optional<gobang::Point> enginePoint(const QByteArray &text)
{
    const QList<QByteArray> fields = text.split(',');
    if (fields.size() != 2)
        return std::nullopt;
    const std::optional<long long> x = engineNumber(fields[0]);
    const std::optional<long long> y = engineNumber(fields[1]);
    const auto onSomeBoard = [](long long v) { return v >= 0 && v < gobang::Position::MaxSize; };
    if (!x || !y || !onSomeBoard(*x) || !onSomeBoard(*y))
        return std::nullopt;
    return gobang::Point{static_cast<int>(*x), static_cast<int>(*y)};
}
