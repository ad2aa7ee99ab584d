// The engine's plain-text log. Lines go to standard error unless a sink is
// installed (tests capture them).
#pragma once

#include <functional>
#include <string>

namespace vx {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink (empty = back to standard error); returns the previous one.
LogSink setLogSink(LogSink sink);
// Silences the log (tools that print JSON on stdout keep stderr clean).
void setLogQuiet(bool quiet);

}  // namespace vx
