// vexa timeline: look inside animation documents (the layer tree as the game
// reads it) and play them headless, printing their events.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "timeline/aa_object.h"
#include "timeline/aa_trace.h"
#include "tools/tool_registry.h"

namespace {

const char* kUsage =
    "usage: vexa timeline dump FILE\n"
    "       vexa timeline trace FILE [--seconds S] [--fps F] [--scale K]\n"
    "  dump   prints the layer tree of the animation document FILE as the game reads it\n"
    "  trace  plays FILE headless (time scale K, default 1.0) at F frames per second (default 60)\n"
    "         for S seconds (default 5) and prints one line per event, at the end of its frame:\n"
    "         '<t> start <tag>', '<t> complete <tag>', '<t> sound <name>', '<t> finish'\n";

// A finite number within [lo, hi] written in full; false otherwise.
bool parseNumber(const std::string& text, double lo, double hi, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool numberOption(const vexa::ToolArgs& args, const char* name, double lo, double hi, double& value,
                  std::string& error) {
    std::string text;
    if (!vexa::toolOption(args, name, text, error)) return error.empty();
    if (parseNumber(text, lo, hi, value)) return true;
    error = std::string(name) + " needs a number from " + vx::format("%g to %g", lo, hi);
    return false;
}

bool load(const std::string& file, float scale, AAObject& object, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!vx::Files::readFile(file, bytes)) {
        error = "cannot read " + file;
        return false;
    }
    std::string text(bytes.begin(), bytes.end());
    if (!object.initWithStrAndSheetFileSoundFolderDelegate(text, "", nullptr, scale)) {
        error = file + " is not an animation document (a JSON array of layers)";
        return false;
    }
    return true;
}

int timelineMain(const vexa::ToolArgs& args) {
    if (args.empty() || vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    const std::vector<std::string> withValue = {"--seconds", "--fps", "--scale"};
    std::vector<std::string> pos = vexa::toolPositionals(args, withValue);
    if (pos.size() != 2) return vexa::toolFail("timeline", "expected a command (dump or trace) and one FILE");
    const std::string& command = pos[0];
    const std::string& file = pos[1];

    if (command == "dump") {
        AAObject object;
        std::string error;
        if (!load(file, 1.0f, object, error)) return vexa::toolFail("timeline", error);
        std::fputs(object.debugOutPut().c_str(), stdout);
        return 0;
    }
    if (command == "trace") {
        double seconds = 5, fps = 60, scale = 1;
        std::string error;
        if (!numberOption(args, "--seconds", 0, 3600, seconds, error) ||
            !numberOption(args, "--fps", 1, 1000, fps, error) ||
            !numberOption(args, "--scale", 0.001, 1000, scale, error))
            return vexa::toolFail("timeline", error);
        AAObject object;
        if (!load(file, static_cast<float>(scale), object, error)) return vexa::toolFail("timeline", error);
        for (const AATraceEvent& e : aaTrace(object, fps, seconds)) std::printf("%s\n", e.line().c_str());
        return 0;
    }
    return vexa::toolFail("timeline", "unknown command '" + command + "' (dump or trace)");
}

}  // namespace

static vexa::ToolRegistration reg("timeline", "dump or play an animation document", timelineMain);
