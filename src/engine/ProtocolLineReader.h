#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace gobang::engine {

// Reads the manager's lines from a stream. A line ends at LF, CR or CR LF. A line longer than
// the limit is not kept whole: its first part is returned with tooLong set, and the rest of it
// up to its end is skipped, so that no input can make the engine hold more than the limit.
class ProtocolLineReader {
public:
    static constexpr std::size_t DefaultLimit = 4096;

    explicit ProtocolLineReader(std::istream &in, std::size_t limit = DefaultLimit) : m_in(in), m_limit(limit) {}

    // False at the end of the input when nothing more was read.
    bool next(std::string &line, bool &tooLong);

private:
    std::istream &m_in;
    std::size_t m_limit;
    bool m_afterCarriageReturn = false;
};

} // namespace gobang::engine
