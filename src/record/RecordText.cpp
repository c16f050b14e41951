#include "record/RecordText.h"

#include "core/GameError.h"

#include <cstdio>

namespace gobang {

std::size_t countRecordLines(std::string_view bytes)
{
    std::size_t lines = 0;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n')
            continue;
        ++lines;
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        lineStart = at + 1;
    }
    return lineStart < bytes.size() ? lines + 1 : lines;
}

void checkMoveListCapacity(std::string_view bytes, std::size_t maxLines, std::size_t maxBytes)
{
    if (bytes.size() > maxBytes || countRecordLines(bytes) > maxLines)
        throw GameError("Text exceeds memo capacity");
}

std::string proposedRecordName(int year, int month, int day)
{
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d.GBW", year, month, day);
    return name;
}

} // namespace gobang
