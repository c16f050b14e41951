// Mutations of a record file by its lines, for a libFuzzer custom mutator: byte changes alone
// rarely move, repeat or add whole move lines, and never grow a record to the thousands of lines
// where its capacity lies.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

namespace gobang::fuzzing {

// The lines of text, each with the line end that follows it (CR LF, CR or LF; the last may have none).
inline std::vector<std::string> splitKeepingLineEnds(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        lines.emplace_back(text.substr(start, at + 1 - start));
        start = at + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// A move line, mostly well formed, sometimes with a coordinate or mark from the edge of what
// the readers accept, followed by one of the three line ends.
inline std::string generatedMoveLine(std::minstd_rand &random)
{
    static constexpr std::string_view Marks[] = {"\xA1\xF1", "\xA1\xF0", "\xA1\xF1", "\xA1\xF0", "  ", "\xA1"};
    static constexpr std::string_view OddCoordinates[] = {"00", "18", "99", "0x", "$1", "+1", " 1", "-1", "1", ""};
    static constexpr std::string_view LineEnds[] = {"\r\n", "\r\n", "\r", "\n"};
    const auto coordinate = [&] {
        if (random() % 8 == 0)
            return std::string(OddCoordinates[random() % std::size(OddCoordinates)]);
        const unsigned value = random() % 17 + 1;
        return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    };
    std::string line(Marks[random() % std::size(Marks)]);
    line += coordinate();
    line += random() % 16 == 0 ? "+" : "-";
    line += coordinate();
    if (random() % 16 == 0)
        line += " trailing";
    line += LineEnds[random() % std::size(LineEnds)];
    return line;
}

// Mutates data[keep..size) as lines: repeats, drops, swaps, inserts or replaces a line, or now
// and then doubles the whole record; one time in four, or when the result would not fit in maxSize,
// leaves the change to libFuzzer. The first keep bytes are left alone.
inline std::size_t mutateRecordLines(std::uint8_t *data, std::size_t size, std::size_t maxSize, unsigned seed,
                                     std::size_t keep)
{
    std::minstd_rand random(seed == 0 ? 1 : seed);
    if (size < keep || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view body(reinterpret_cast<const char *>(data) + keep, size - keep);
    std::vector<std::string> lines = splitKeepingLineEnds(body);
    const auto anyLine = [&] { return static_cast<std::size_t>(random() % lines.size()); };
    const auto anyPlace = [&] { return static_cast<std::size_t>(random() % (lines.size() + 1)); };
    // Doubling is rare: each doubled record is slower to run, and a few doublings already
    // reach the box's capacity.
    if (!lines.empty() && random() % 64 == 0) {
        if (body.size() * 2 + keep > maxSize)
            return LLVMFuzzerMutate(data, size, maxSize);
        lines.insert(lines.end(), lines.begin(), lines.end());
    } else {
        switch (lines.empty() ? 3 : random() % 5) {
        case 0: {
            const std::size_t at = anyLine();
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            break;
        }
        case 1:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(anyLine()));
            break;
        case 2:
            std::swap(lines[anyLine()], lines[anyLine()]);
            break;
        case 3:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(anyPlace()), generatedMoveLine(random));
            break;
        default:
            lines[anyLine()] = generatedMoveLine(random);
            break;
        }
    }
    // A line moved away from the end keeps its own line instead of joining the next.
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result += lines[i];
        const bool ended = !lines[i].empty() && (lines[i].back() == '\r' || lines[i].back() == '\n');
        if (!ended && i + 1 < lines.size())
            result += "\r\n";
    }
    if (keep + result.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data + keep, result.data(), result.size());
    return keep + result.size();
}

} // namespace gobang::fuzzing
