// vexa timeline: look inside animation documents (the layer tree as the game
// reads it) and play them headless, printing their events.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/platform/frame.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"
#include "timeline/aa_trace.h"
#include "tools/tool_registry.h"

namespace {

const char* kUsage =
    "usage: vexa timeline dump FILE [--verbose]\n"
    "       vexa timeline trace FILE [--seconds S] [--fps F] [--scale K] [--verbose]\n"
    "       vexa timeline render FILE --out DIR [--fps F] [--seconds S] [--assets DIR] [--verbose]\n"
    "  dump   prints the layer tree of the animation document FILE as the game reads it\n"
    "  trace  plays FILE headless (time scale K, default 1.0) at F frames per second (default 60)\n"
    "         for S seconds (default 5) and prints one line per event, at the end of its frame:\n"
    "         '<t> start <tag>', '<t> complete <tag>', '<t> sound <name>', '<t> finish'\n"
    "  render plays FILE with the built assets (default: next to vexa) at the centre of the screen\n"
    "         and writes every frame as DIR/frame_0001.png, DIR/frame_0002.png, ...\n"
    "         (fps default 60, seconds default 5)\n"
    "  --verbose  the engine's log on stderr (missing pictures, fonts and sounds)\n";

// A finite number within [lo, hi] written in full; false otherwise.
bool parseNumber(const std::string& text, double lo, double hi, double& out) {
    // For an empty text strtod leaves end at the terminator, so without this test it would pass as
    // the number 0.
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // end must have reached the terminator, so "5s" is refused, and isfinite turns away inf, nan
    // and numbers too large for a double. out is written only after all tests pass, so a failure
    // leaves the caller's default alone.
    if (!end || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

// An absent option counts as success and leaves value at the caller's default. False means error
// is set, either by toolOption for a missing value or below for one that does not parse or is out
// of range.
bool numberOption(const vexa::ToolArgs& args, const char* name, double lo, double hi, double& value,
                  std::string& error) {
    std::string text;
    if (!vexa::toolOption(args, name, text, error)) return error.empty();
    if (parseNumber(text, lo, hi, value)) return true;
    // %g prints whole limits without decimals, as in "--fps needs a number from 1 to 120".
    error = std::string(name) + " needs a number from " + vx::format("%g to %g", lo, hi);
    return false;
}

// The three commands build their AAObject here, and only trace passes a scale other than 1. On
// false, error holds the message to print and the callers return without using object further.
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

std::string defaultAssets() {
    // readlink adds no terminator, so the string is built from the n bytes it reports. If the link
    // cannot be read, the result is the folder "assets" relative to the working directory.
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "assets";
    return (std::filesystem::path(std::string(buf, size_t(n))).parent_path() / "assets").string();
}

// The game's search paths over the asset tree, with every sprite sheet loaded,
// so that documents find their frames as they do in play.
bool setUpAssets(const vexa::ToolArgs& args, std::string& scratch, std::string& error) {
    std::string dir;
    // False has two meanings here: with error set, the option had no value and setup fails;
    // otherwise it was absent and the default folder is used.
    if (!vexa::toolOption(args, "--assets", dir, error)) {
        if (!error.empty()) return false;
        dir = defaultAssets();
    }
    std::error_code ec;
    // The overload with an error code returns false instead of throwing, so a path that is absent
    // or cannot be examined ends in the message below.
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "no asset folder at " + dir + " (build the 'assets' target or pass --assets DIR)";
        return false;
    }
    dir = std::filesystem::absolute(dir, ec).string();
    vx::Files::instance().setAssetRoot(dir);
    // Rendering needs no player data: keep the game's writable folders out of the user's.
    scratch =
        (std::filesystem::temp_directory_path(ec) / ("vexa-timeline-" + std::to_string(getpid()))).string();
    // The process id in the name gives renders that run at the same time separate folders. The
    // path goes back through scratch so that render can remove the folder.
    vx::Files::instance().setWritableDir(scratch);
    vx::Director::instance().setFrameSize(vx::Size(640, 960));
    WinResolutionUtil::winResolution();
    std::vector<std::string> sheets;
    // The paths are collected first and the sheets added once the walk is over. With the error
    // code, a folder that cannot be opened gives an empty walk instead of an exception.
    for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.path().extension() == ".plist") sheets.push_back(e.path().string());
    for (const std::string& sheet : sheets) vx::SpriteFrameCache::instance().addSheet(sheet);
    return true;
}

// Plays in fixed steps: each pass moves the director on by 1/fps seconds and saves the screen, so
// the timing of the animation does not depend on how long a picture takes to write. Arguments and
// the output folder are checked before any asset is loaded.
int render(const vexa::ToolArgs& args, const std::string& file) {
    std::string out, error;
    if (!vexa::toolOption(args, "--out", out, error) || out.empty())
        return vexa::toolFail("timeline", error.empty() ? "render needs --out DIR" : error);
    double seconds = 5, fps = 60;
    if (!numberOption(args, "--seconds", 0, 600, seconds, error) ||
        !numberOption(args, "--fps", 1, 120, fps, error))
        return vexa::toolFail("timeline", error);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // create_directories returns false for a folder that already exists, so the test is whether
    // the folder is there now.
    if (!std::filesystem::is_directory(out, ec))
        return vexa::toolFail("timeline", "cannot make the folder " + out);
    std::string scratch;
    // Removes the scratch folder on every return from here on. It holds a reference because
    // scratch is still empty at this point and is filled in by setUpAssets; if that fails before
    // choosing a path, dir stays empty and nothing is removed.
    struct Cleanup {
        std::string& dir;
        ~Cleanup() {
            std::error_code ignored;
            if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
        }
    } cleanup{scratch};
    if (!setUpAssets(args, scratch, error)) return vexa::toolFail("timeline", error);
    AAObject object;
    // Must follow setUpAssets, which registers the sprite sheets that the document's frames come
    // from.
    if (!load(file, 1.0f, object, error)) return vexa::toolFail("timeline", error);

    vx::Director& director = vx::Director::instance();
    vx::Scene* scene = vx::Scene::create();
    director.runWithScene(scene);
    vx::Vec2 origin = director.getVisibleOrigin();
    vx::Size size = director.getVisibleSize();
    // Half the visible size is added to the visible origin: with an origin of (0, 0) and a size of
    // 640x960 the root node would sit at (320, 480).
    object.getRootNode()->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    scene->addChild(object.getRootNode());
    object.runDefaultAction();
    vx::FrameRenderer frame;
    // Rounds to the nearest whole frame, halves upwards: 5 s at 60 fps is 300 frames, and 0.5 s at
    // 25 fps is 12.5, so 13. With 0 seconds the loop does not run and no picture is written.
    long frames = std::lround(seconds * fps);
    for (long k = 1; k <= frames; ++k) {
        // The step comes before the shot, so frame_0001.png shows the animation after 1/fps
        // seconds, not at time 0. The number in the name is padded to at least four digits; frame
        // 10000 takes five.
        director.step(static_cast<float>(1.0 / fps));
        std::string path = out + "/" + vx::format("frame_%04ld.png", k);
        if (!frame.saveShot(path)) return vexa::toolFail("timeline", "cannot write " + path);
    }
    // Playback is stopped and the director reset while object, whose root node was added to the
    // scene, still exists.
    object.stopDefaultAction();
    director.reset();
    std::printf("%ld frames -> %s\n", frames, out.c_str());
    return 0;
}

int timelineMain(const vexa::ToolArgs& args) {
    // A call without arguments is a usage error, with the text on stderr and status 2. Help that
    // was asked for goes to stdout with status 0.
    if (args.empty() || vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    // Each option that takes a value must be listed here, or its value would be counted as a
    // positional: "trace a.json --fps 30" has to give just trace and a.json. The list serves all
    // three commands.
    const std::vector<std::string> withValue = {"--seconds", "--fps", "--scale", "--out", "--assets"};
    std::vector<std::string> pos = vexa::toolPositionals(args, withValue);
    if (pos.size() != 2)
        return vexa::toolFail("timeline", "expected a command (dump, trace or render) and one FILE");
    // Sprites and sounds are not loaded for dump and trace: their misses are noise.
    if (!vexa::toolFlag(args, "--verbose")) vx::setLogQuiet(true);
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
        // These limits are wider than render's, at up to an hour and 1000 fps, and this path
        // prints text lines only. The lower limit of 0.001 keeps a zero or negative time scale
        // out.
        if (!numberOption(args, "--seconds", 0, 3600, seconds, error) ||
            !numberOption(args, "--fps", 1, 1000, fps, error) ||
            !numberOption(args, "--scale", 0.001, 1000, scale, error))
            return vexa::toolFail("timeline", error);
        AAObject object;
        if (!load(file, static_cast<float>(scale), object, error)) return vexa::toolFail("timeline", error);
        for (const AATraceEvent& e : aaTrace(object, fps, seconds)) std::printf("%s\n", e.line().c_str());
        return 0;
    }
    if (command == "render") return render(args, file);
    return vexa::toolFail("timeline", "unknown command '" + command + "' (dump, trace or render)");
}

}  // namespace

static vexa::ToolRegistration reg("timeline", "dump, trace or render an animation document", timelineMain);
