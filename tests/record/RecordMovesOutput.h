#pragma once

#include "record/RecordError.h"

#include <ostream>

namespace gobang {

// Readable moves and errors in the failure messages of the record tests.
inline void PrintTo(const RecordMove &move, std::ostream *out)
{
    *out << (move.side == 0 ? "B" : "W") << '(' << move.point.x << ',' << move.point.y << ')';
}

inline void PrintTo(const RecordError &error, std::ostream *out)
{
    *out << "problem " << static_cast<int>(error.problem) << " line " << error.line << " '" << error.detail << "'"
         << (error.detailEncoding == DetailEncoding::Ansi ? " in GBK" : "");
}

inline void PrintTo(const RecordInfo &info, std::ostream *out)
{
    *out << "rule " << (info.rule ? static_cast<int>(*info.rule) : -1) << " '" << info.openingRule << "' PB '"
         << info.black << "' PW '" << info.white << "' RE '" << info.result << "' DT '" << info.date << "' EV '"
         << info.event << "'" << (info.encoding == DetailEncoding::Ansi ? " in GBK" : "");
}

} // namespace gobang
