// Fuzzes the PSQ reader with any bytes as the file. Besides crashes and sanitizer reports, a
// finding is a read record whose moves break the rules of a record, do not open with black, or
// do not come back the same when written again as PSQ or as move-list lines (see checkReading).

#include "RecordReaderFuzzing.h"

#include "record/PsqRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const gobang::RecordReading reading = gobang::PsqRecord::read(bytes);
    if (!reading.error && reading.moves.front().side != 0)
        gobang::fuzzing::readerBroken();
    gobang::fuzzing::checkReading(reading, gobang::PsqRecord::write, gobang::PsqRecord::read);
    return 0;
}
