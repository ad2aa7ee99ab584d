// The one place wall-clock time is read. Tests and tools set it.
#pragma once

#include <cstdint>

namespace vx {

class Clock {
public:
    // Seconds since 1970 (like time()).
    static int64_t now();
    // Milliseconds since 1970.
    static int64_t nowMillis();
    // Fixes the clock at the given second (tests, `--now`); clear() goes back to real time.
    static void set(int64_t seconds);
    static void advance(int64_t seconds);
    static void clear();
    static bool isFixed();
};

}  // namespace vx
