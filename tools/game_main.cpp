/*
 * Turns a command line into a running game and an exit code. The parsed options first settle the
 * folders and frame size, then whether a window or a headless driver supplies the frames. Screens,
 * network and hooks are registered before the application launches, since launching is what opens
 * the first scene. A headless run then follows a script, takes one screenshot or simply lets time
 * pass, while a window runs its own loop. Teardown has an order too: the application goes first,
 * then the sound backend, the director and the texture cache, and the window last.
 */
#include "tools/game_main.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/game_app.h"
#include "app/navigation.h"
#include "host/desktop_host.h"
#include "progress/progress_hooks.h"
#include "screens/level_screens.h"
#include "screens/map_screens.h"
#include "screens/menu_screens.h"
#include "screens/net_wiring.h"
#include "store/store_screens.h"
#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/platform/frame.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/texture_cache.h"
#include "tools/demo_scene.h"
#include "vexa_config.h"
#if VEXA_HAVE_SDL
#include "engine/platform/sdl/audio_sdl.h"
#include "engine/platform/sdl/window_sdl.h"
#endif

namespace vexa {
namespace {

// An empty string here means the option was not given, and gameMain fills in the default folder or
// skips the feature. The headless flag may still be turned on later, by --shot, by --script or
// when no window can be had.
struct GameOptions {
    bool headless = false;
    bool demo = false;  // open on the engine demo scene instead of the main menu
    std::string dataDir, assetsDir, shot, script, windowShot;
    int width = 540, height = 888;
    double after = 0;
    // Negative stands for "not given". parseOptions refuses negative numbers, so a user's value
    // cannot collide with it, and 0 stays a real request.
    double seconds = -1;  // headless: how long to run (default 5 s when nothing else is asked)
};

// On Linux /proc/self/exe links to the running binary, so the folder does not depend on the
// current directory. If the link cannot be read, argv0 is made absolute against the current
// directory instead. The result has no trailing slash; the caller adds "/assets".
std::string exeDir(const char* argv0) {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) p = std::filesystem::absolute(argv0, ec);
    return p.parent_path().string();
}

// A variable that is set but empty counts as unset, hence the test of the first character;
// otherwise an empty HOME would give "/.local/share/vexa/" at the root of the disk. Each result
// ends in a slash.
std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/vexa/";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/vexa/";
    return "./vexa-data/";
}

// Fills `o` while walking the words, so after a false return it may be half filled and only `err`
// is of use. When an option is repeated the last one wins.
bool parseOptions(const std::vector<std::string>& args, GameOptions& o, std::string& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so the value is not read again as an option. The next
        // word is taken whatever it looks like: "--shot --demo" names a file "--demo". `a` stays
        // bound to the option word, which keeps the messages right.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                err = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return false;
        } else if (a == "--shot") {
            if (!value(o.shot)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--window-shot") {
            if (!value(o.windowShot)) return false;
        } else if (a == "--after" || a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            // strtod stops at the first character it cannot use, so anything left at `end` means
            // trailing text: "5s" stops at the "s" and is refused.
            if (!end || *end || d < 0) {
                err = a + " needs a number of seconds, not '" + v + "'";
                return false;
            }
            (a == "--after" ? o.after : o.seconds) = d;
        } else if (a == "--frame") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(v);
            // For "540x888" the first number stops at the "x", the char takes it and the second
            // number reads 888. The sizes go into `o` only after the range check.
            if (!(in >> w >> x >> h) || x != 'x' || w < 64 || h < 64 || w > 8192 || h > 8192) {
                err = "--frame needs WIDTHxHEIGHT (64 to 8192), not '" + v + "'";
                return false;
            }
            o.width = w;
            o.height = h;
        } else {
            err = "unknown option '" + a + "' (vexa --help lists them)";
            return false;
        }
    }
    return true;
}

// A layout point as the screens place it: centred, then pinned to an edge
// when the element belongs to a bar (as the game's own layouts do).
vx::Vec2 toScreen(vx::Vec2 p, int edges) {
    vx::Vec2 centred = WinResolutionUtil::getPositionFromWin(p);
    // Zero means no bar. The edge step works on the centred point, not on the raw layout point, so
    // the two conversions cannot be swapped.
    return edges ? WinResolutionUtil::getPositionWithRelative(centred, edges) : centred;
}

bool readEdges(std::istream& in, int& edges) {
    std::string word;
    edges = 0;
    // Nothing left on the line is a valid case and means no edge; only a word that is not one of
    // the four fails.
    if (!(in >> word)) return true;
    if (word == "top") edges = WinResolutionUtil::kEdgeTop;
    else if (word == "bottom") edges = WinResolutionUtil::kEdgeBottom;
    else if (word == "left") edges = WinResolutionUtil::kEdgeLeft;
    else if (word == "right") edges = WinResolutionUtil::kEdgeRight;
    else return false;
    return true;
}

// Runs a headless script: wait S, tap X Y [edge], drag X1 Y1 X2 Y2 [edge],
// shot FILE.png. Points are on the 768 × 1024 authoring canvas, converted as
// the game does; an edge word pins them to a bar as the screens do.
int runScript(const std::string& path, vx::HeadlessDriver& driver, vx::FrameRenderer& frame) {
    // The script runs line by line without being checked beforehand, so commands ahead of a bad
    // line have already acted when 2 is returned.
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "vexa: cannot read script %s\n", path.c_str());
        return 2;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted as well, so the number in a message matches the one
        // in an editor.
        ++lineNo;
        std::istringstream ls(line);
        std::string cmd;
        if (!(ls >> cmd) || cmd[0] == '#') continue;
        // Hands back the exit code so that a command can report and leave in one statement. A
        // screenshot that fails in a script therefore ends with 2, while a failed --shot gives 1.
        auto bad = [&](const char* what) {
            std::fprintf(stderr, "vexa: %s:%d: %s\n", path.c_str(), lineNo, what);
            return 2;
        };
        if (cmd == "wait") {
            double s;
            if (!(ls >> s) || s < 0) return bad("wait needs seconds");
            driver.seconds(s);
        } else if (cmd == "tap") {
            float x, y;
            if (!(ls >> x >> y)) return bad("tap needs X Y [top|bottom|left|right]");
            int edges = 0;
            if (!readEdges(ls, edges)) return bad("tap: the edge is top, bottom, left or right");
            driver.tap(toScreen({x, y}, edges));
        } else if (cmd == "drag") {
            float x1, y1, x2, y2;
            if (!(ls >> x1 >> y1 >> x2 >> y2)) return bad("drag needs X1 Y1 X2 Y2 [top|bottom|left|right]");
            int edges = 0;
            if (!readEdges(ls, edges)) return bad("drag: the edge is top, bottom, left or right");
            // One edge word serves both ends, so a drag cannot start pinned to one bar and end
            // pinned to another.
            driver.drag(toScreen({x1, y1}, edges), toScreen({x2, y2}, edges));
        } else if (cmd == "shot") {
            std::string file;
            if (!(ls >> file)) return bad("shot needs a file name");
            if (!frame.saveShot(file)) return bad("the screenshot could not be written");
            std::printf("shot %s\n", file.c_str());
        } else {
            return bad("unknown command (wait, tap, drag, shot)");
        }
        // A tap may have made the game quit. The remaining lines are then skipped and the script
        // still counts as a success.
        if (vx::Application::getInstance()->isQuitRequested()) break;
    }
    return 0;
}

}  // namespace

// Returns 2 for bad options or a failed script, 1 when the game does not start or the --shot
// picture cannot be written, and 0 otherwise.
int gameMain(const char* argv0, const std::vector<std::string>& args) {
    GameOptions o;
    std::string err;
    if (!parseOptions(args, o, err)) {
        std::fprintf(stderr, "vexa: %s\n", err.c_str());
        return 2;
    }
    // Scripts and shots are carried out by the headless driver, so this has to be settled before a
    // window is opened.
    if (!o.shot.empty() || !o.script.empty()) o.headless = true;

    vx::Files& files = vx::Files::instance();
    std::string assets = o.assetsDir.empty() ? exeDir(argv0) + "/assets" : o.assetsDir;
    // A missing folder is only reported; the run goes on with the path as it is.
    if (!std::filesystem::is_directory(assets))
        std::fprintf(stderr, "vexa: no asset folder at %s (build the 'assets' target or pass --assets DIR)\n",
                     assets.c_str());
    files.setAssetRoot(assets);
    files.setWritableDir(o.dataDir.empty() ? defaultDataDir() : o.dataDir);
    // Comes after both folders are set, so that whatever is read from them comes from the chosen
    // place.
    vx::Settings::instance().reload();

    vx::Director& director = vx::Director::instance();
    director.setFrameSize({float(o.width), float(o.height)});

#if VEXA_HAVE_SDL
    // Declared outside the application's block, so the window outlives the application and is
    // destroyed only on return, after the sound backend has been removed.
    std::unique_ptr<vx::SdlWindow> window;
    if (!o.headless) {
        window = std::make_unique<vx::SdlWindow>();
        vx::WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        wo.seconds = o.seconds;
        wo.shotPath = o.windowShot;
        // A machine without a display is no error: the window is dropped and the flag turned on,
        // which also keeps the window branch further down from using the null pointer.
        if (!window->open(wo)) {
            std::fprintf(stderr, "vexa: no display (%s); running headless\n", window->error().c_str());
            window.reset();
            o.headless = true;
        } else {
            // Real sound where there is a device; silently none where there isn't.
            vx::tryInstallSdlAudio();
        }
    }
#else
    if (!o.headless) std::fprintf(stderr, "vexa: built without a window backend; running headless\n");
    o.headless = true;
#endif

    // The screens put themselves on the navigation registry; --demo opens on
    // the engine's demo scene instead of the main menu.
    registerMenuScreens();
    registerMapScreens();
    registerLevelScreens();
    registerShops();
    installNetwork();
    bool demo = o.demo;
    if (demo) {
        // Has to follow the screens' own registration, because it claims the name "mainMenu" for
        // the demo.
        Navigation::registerScene("mainMenu", [] {
            return createDemoScene([](const std::string& line) { std::printf("%s\n", line.c_str()); });
        });
    }

    // The layers above the application frame plug themselves in before it starts.
    installProgressHooks();
    DesktopHost::install();

    int status = 0;
    {
        // The block ends the application's life before the shared engine objects below are taken
        // down.
        GameApp app;
        DesktopHost::setLeaveHandler([&app] { app.quit(); });
        app.setHasView(true);
        if (!app.applicationDidFinishLaunching()) {
            std::fprintf(stderr, "vexa: the game could not start\n");
            return 1;
        }
        vx::FrameRenderer frame;
        if (o.headless) {
            // The driver takes frames per second, the inverse of the interval: 1/60 s gives 60.
            vx::HeadlessDriver driver(float(1.0 / director.getAnimationInterval()));
            // With both given, the script wins, and --shot and --after have no effect.
            if (!o.script.empty()) {
                status = runScript(o.script, driver, frame);
            } else if (!o.shot.empty()) {
                // One frame runs even when --after is left at 0, so the picture is not taken
                // before the scene has had a step.
                driver.frames(1);
                driver.seconds(o.after);
                if (!frame.saveShot(o.shot)) status = 1;
            } else {
                double total = o.seconds >= 0 ? o.seconds : 4.0;
                bool pressed = false;
                for (double t = 0; t < total && !app.isQuitRequested(); t += director.getAnimationInterval()) {
                    driver.frames(1);
                    // The demo's button gets one injected tap, as a player would give it.
                    if (demo && !pressed && t >= 1.5) {
                        // Set before the lookup, so there is a single attempt even if the button
                        // is not found. A demo run shorter than 1.5 seconds ends without a tap.
                        pressed = true;
                        if (vx::Node* b = driver.find(kDemoButtonName)) {
                            std::printf("%.3f tap at the button\n", director.getTotalTime());
                            driver.tap(vx::HeadlessDriver::worldPosition(b));
                        }
                    }
                }
                if (demo) std::printf("settings store: %s\n", vx::Settings::instance().filePath().c_str());
            }
        }
#if VEXA_HAVE_SDL
        else {
            window->run(app, [&frame](int w, int h) { return frame.render(w, h).pixels(); });
        }
#endif
    }
    // The handler refers to `app`, which no longer exists here, so it must be dropped.
    DesktopHost::setLeaveHandler(nullptr);
    vx::AudioEngine::instance().setBackend(nullptr);  // closes the sound device before the window goes
    director.reset();
    vx::TextureCache::instance().shutdown();
    return status;
}

}  // namespace vexa
