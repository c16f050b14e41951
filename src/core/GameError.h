#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace gobang {

// The one error type of the game. Its message is UTF-8, except that it may carry one argument
// that is text in the ANSI code page (GBK), such as the characters of a move line that did not
// convert. The window decodes that argument for display; what() holds the raw bytes in its place.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string &message);
    // format holds one "%s", replaced by ansiArgument.
    GameError(std::string_view format, std::string_view ansiArgument);

    const std::string &format() const { return m_format; }
    const std::string &ansiArgument() const { return m_ansiArgument; }
    bool hasAnsiArgument() const { return m_hasAnsiArgument; }

private:
    std::string m_format;
    std::string m_ansiArgument;
    bool m_hasAnsiArgument = false;
};

// Builds format with its one "%s" replaced by argument.
std::string formatOne(std::string_view format, std::string_view argument);

} // namespace gobang
