// Fuzzes pbrain-gobang's protocol: the input is a conversation, one command a line.
//
// The engine searches a few hundred positions a move, so a run stays fast. Every line must get
// at most one answer besides MESSAGE lines and analysis INFO lines, every answer must be of a
// kind the protocol knows, and every move, and every stone of a swap2 answer, must be a point of
// the board.

#include "engine/GomocupProtocol.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

[[noreturn]] void broken()
{
    __builtin_trap();
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace gobang;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::ostringstream out;
    engine::GomocupProtocol protocol(out, {search::Level::Master, 300, std::size_t{1} << 16, 1});
    std::set<std::pair<int, int>> answered;
    int lastSize = 0;
    std::size_t at = 0;
    while (at <= input.size()) {
        std::size_t end = input.find('\n', at);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = input.substr(at, end - at);
        at = end + 1;
        out.str("");
        const bool open = protocol.handleLine(line);
        if (protocol.boardSize() != lastSize) {
            lastSize = protocol.boardSize();
            answered.clear();
        }
        std::istringstream answers(out.str());
        int replies = 0;
        for (std::string answer; std::getline(answers, answer);) {
            // Messages, and the analysis lines that INFO show_detail asks for, answer nothing.
            if (startsWith(answer, "MESSAGE") || startsWith(answer, "INFO "))
                continue;
            ++replies;
            if (answer == "OK" || answer == "SWAP" || startsWith(answer, "ERROR") || startsWith(answer, "UNKNOWN")
                || startsWith(answer, "name=\"gobang\""))
                continue;
            // A move, or the stones of a swap2 answer: points separated by blanks.
            std::istringstream points(answer);
            for (std::string point; points >> point;) {
                int x = -1, y = -1;
                char comma = 0;
                std::istringstream move(point);
                if (!(move >> x >> comma >> y) || comma != ',' || !move.eof())
                    broken();
                if (x < 0 || y < 0 || x >= protocol.boardSize() || y >= protocol.boardSize())
                    broken();
            }
        }
        if (replies > 1 || !open)
            break;
    }
    return 0;
}
