#include "core/GameError.h"

namespace gobang {

std::string formatOne(std::string_view format, std::string_view argument)
{
    std::string result(format);
    if (const auto at = result.find("%s"); at != std::string::npos)
        result.replace(at, 2, argument);
    return result;
}

GameError::GameError(const std::string &message) : std::runtime_error(message), m_format(message) {}

GameError::GameError(std::string_view format, std::string_view ansiArgument)
    : std::runtime_error(formatOne(format, ansiArgument)), m_format(format), m_ansiArgument(ansiArgument),
      m_hasAnsiArgument(true)
{
}

} // namespace gobang
