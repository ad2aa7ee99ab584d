/*
 * Formats printf-style text into a string and hands it, under one mutex, to the installed sink or
 * else to standard error.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace vx {
namespace {
// Worker threads (texture decoding, HTTP) log too.
std::mutex g_mutex;
LogSink g_sink;
bool g_quiet = false;

std::string vformat(const char* fmt, va_list ap) {
    va_list ap2;
    va_copy(ap2, ap);
    // Only measures, on a copy, because vsnprintf uses up the list the second pass needs.
    int n = std::vsnprintf(nullptr, 0, fmt, ap2);
    va_end(ap2);
    if (n <= 0) return {};
    // The extra byte holds the terminator: "abc" gives n = 3, a 4-byte buffer, then a resize to 3.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, ap);
    out.resize(static_cast<size_t>(n));
    return out;
}
}  // namespace

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string line = vformat(fmt, ap);
    va_end(ap);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_sink) {
        // Runs with the mutex held, so a sink must not call log() or setLogSink().
        g_sink(line);
    } else if (!g_quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    return s;
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    LogSink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void setLogQuiet(bool quiet) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_quiet = quiet;
}

}  // namespace vx
