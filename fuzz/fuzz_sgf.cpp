// Fuzzes the SGF reader with any bytes as the file. Besides crashes and sanitizer reports, a
// finding is a read record whose moves break the rules of a record or do not come back the same
// when written again as SGF or as move-list lines (see checkReading).

#include "RecordReaderFuzzing.h"

#include "record/SgfRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    gobang::fuzzing::checkReading(
        gobang::SgfRecord::read(bytes),
        [](const std::vector<gobang::RecordMove> &moves, int size) { return gobang::SgfRecord::write(moves, size); },
        gobang::SgfRecord::read);
    return 0;
}
