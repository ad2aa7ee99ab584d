/*
 * Answers time queries from the system clock or, once fixed, from a held millisecond value that
 * moves only through set() and advance().
 */
#include "engine/base/clock.h"

#include <chrono>

namespace vx {
namespace {
bool g_fixed = false;
int64_t g_millis = 0;
}  // namespace

int64_t Clock::nowMillis() {
    if (g_fixed) return g_millis;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
int64_t Clock::now() { return nowMillis() / 1000; }
void Clock::set(int64_t seconds) {
    g_fixed = true;
    g_millis = seconds * 1000;
}
void Clock::advance(int64_t seconds) {
    // Freezes a running clock at the current whole second first.
    if (!g_fixed) set(now());
    g_millis += seconds * 1000;
}
void Clock::clear() { g_fixed = false; }
bool Clock::isFixed() { return g_fixed; }

}  // namespace vx
