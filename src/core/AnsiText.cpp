#include "core/AnsiText.h"

#include "core/GameError.h"

namespace gobang {

namespace {

bool isLeadByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

std::size_t characterLength(std::string_view text, std::size_t at)
{
    return isLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

} // namespace

std::string_view copyCharacters(std::string_view text, int index, int count)
{
    std::size_t at = 0;
    for (int skipped = 1; skipped < index && at < text.size(); ++skipped)
        at += characterLength(text, at);
    std::size_t end = at;
    for (int taken = 0; taken < count && end < text.size(); ++taken)
        end += characterLength(text, end);
    return text.substr(at, end - at);
}

int textToInt(std::string_view text)
{
    const auto fail = [&text]() { return GameError("'%s' is not a valid integer value", text); };
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        ++at;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at == text.size())
        throw fail();
    long long value = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0)
            throw fail();
        value = value * base + digit;
        if (value > 0x7FFFFFFFLL + 1)
            throw fail();
    }
    value = negative ? -value : value;
    if (value > 0x7FFFFFFFLL)
        throw fail();
    return static_cast<int>(value);
}

} // namespace gobang
