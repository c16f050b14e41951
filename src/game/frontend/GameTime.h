#pragma once

#include <cstdint>

namespace gobang {

struct LocalDate {
    int year;
    int month;
    int day;
};

// The date that names a saved record and the steady clock the game clocks read.
class GameTime {
public:
    virtual ~GameTime() = default;

    virtual LocalDate today() = 0;
    // Milliseconds of a steady clock that never goes back.
    virtual std::int64_t steadyMilliseconds() = 0;
};

} // namespace gobang
