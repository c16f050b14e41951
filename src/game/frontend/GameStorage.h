#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gobang {

// The files the game reads and writes, and the background picture it shows. Operations that
// fail throw GameError with the message the user is to see.
class GameStorage {
public:
    virtual ~GameStorage() = default;

    virtual bool fileExists(const std::string &path) = 0;
    // Reads the file for reading only, letting others read it meanwhile. Returns at most
    // limit + 1 bytes, so that a larger file is known to be too large without reading it whole.
    virtual std::string readFile(const std::string &path, std::size_t limit) = 0;
    // Writes bytes as the file's whole content; the previous content stays unless all was written.
    virtual void writeFile(const std::string &path, std::string_view bytes) = 0;
    // Shows the picture file stretched behind the whole window.
    virtual void loadBackgroundPicture(const std::string &path) = 0;
};

} // namespace gobang
