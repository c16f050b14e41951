#include "engine/ProtocolLineReader.h"

#include <istream>

namespace gobang::engine {

bool ProtocolLineReader::next(std::string &line, bool &tooLong)
{
    line.clear();
    tooLong = false;
    std::streambuf *buffer = m_in.rdbuf();
    bool readAny = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            m_in.setstate(std::ios::eofbit);
            return readAny;
        }
        // The LF of a CR LF pair ends nothing: its CR already ended the line. Peeking past the
        // CR instead would wait for input that a manager ending lines with CR alone never sends.
        const bool pairedLineFeed = c == '\n' && m_afterCarriageReturn && !readAny;
        m_afterCarriageReturn = c == '\r';
        if (pairedLineFeed)
            continue;
        readAny = true;
        if (c == '\n' || c == '\r')
            return true;
        if (line.size() < m_limit)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
}

} // namespace gobang::engine
