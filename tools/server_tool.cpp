// vexa server: a local stand-in for the game server on 127.0.0.1, speaking
// the game's encoded envelope (login, item prices and purchases, the diamond
// offers, the challenge report, item and heart records).
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "tools/tool_registry.h"
#include "vexa_config.h"

#if VEXA_SERVER_TOOL
#include <pthread.h>

#include "net/stand_in_server.h"
#include "tools/server_http.h"
#endif

namespace {

// The port and path of the game's server setting ("http://127.0.0.1:8090/vexa/").
void defaultsFromUrl(int& port, std::string& prefix) {
    // For the URL above, host is 7 and slash is 21, so the text between them yields port 8090 and
    // the rest is the prefix /vexa/. A URL without a path or port keeps the two values set next.
    std::string url = VEXA_SERVER_URL;
    port = 8090;
    prefix = "/";
    size_t host = url.find("://");
    host = host == std::string::npos ? 0 : host + 3;
    size_t slash = url.find('/', host);
    std::string authority = url.substr(host, slash == std::string::npos ? std::string::npos : slash - host);
    if (slash != std::string::npos) prefix = url.substr(slash);
    // The endpoint pattern is appended directly to the prefix, so it must end in a slash: /vexa
    // becomes /vexa/.
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        try {
            // stoi throws when the text does not start with a number or does not fit an int; the
            // assignment is then skipped and port stays 8090.
            port = std::stoi(authority.substr(colon + 1));
        } catch (const std::exception&) {
        }
    }
}

// Takes one to five digits and nothing else, so stoi can neither throw nor overflow: 0 and 65535
// pass, 65536 is converted and then refused, and -1 fails on its sign. port may be overwritten
// even when the result is false.
bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(text);
    return port <= 65535;
}

int serverMain(const vexa::ToolArgs& args) {
    int port = 0;
    std::string prefix;
    // Worked out before the help test because the help text prints both values.
    defaultsFromUrl(port, prefix);
    if (vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::printf(
            "usage: vexa server [--port N] [--data-dir DIR]\n"
            "  runs a stand-in game server on 127.0.0.1 (port %d by default, 0 picks a free one)\n"
            "  answering POST %s<endpoint>.php with the game's encoded JSON: login.php,\n"
            "  item_game.php, item_game_buy.php, shop_diamond.php, timelevel_report.php,\n"
            "  item_confirm.php. Its state is kept in DIR/server_state.json (in memory\n"
            "  without --data-dir). Prints \"listening on 127.0.0.1:PORT\"; stops on Ctrl-C.\n",
            port, prefix.c_str());
        return 0;
    }
    // Returns on the first stray argument. A word such as -x counts as one, since toolPositionals
    // drops only options with two dashes.
    for (const std::string& a : vexa::toolPositionals(args, {"--port", "--data-dir"}))
        return vexa::toolFail("server", "unexpected argument " + a);
    for (const std::string& a : args)
        if (a.rfind("--", 0) == 0 && a != "--port" && a != "--data-dir")
            return vexa::toolFail("server", "unknown option " + a);
    std::string portText, dataDir, error;
    // When the option is absent, port keeps the value from the URL; when its value is missing, the
    // error test below catches it.
    if (vexa::toolOption(args, "--port", portText, error) && !parsePort(portText, port))
        return vexa::toolFail("server", "--port needs a number from 0 to 65535");
    if (!error.empty()) return vexa::toolFail("server", error);
    vexa::toolOption(args, "--data-dir", dataDir, error);
    if (!error.empty()) return vexa::toolFail("server", error);

#if VEXA_SERVER_TOOL
    // Ctrl-C and SIGTERM are taken by a thread of their own, which stops the server cleanly.
    sigset_t stopSignals;
    // The signals are blocked before any thread is started here, because new threads inherit the
    // mask. A thread that left them unblocked could receive one and end the process before sigwait
    // sees it.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    StandInServer game(dataDir);
    httplib::Server http;
    vexa::bindStandInServer(http, game, prefix);
    // Port 0 lets the system choose and yields the chosen port. A fixed port is brought to the
    // same form, the port or -1, so one test covers both.
    int bound =
        port == 0 ? http.bind_to_any_port("127.0.0.1") : (http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return vexa::toolFail("server", "cannot listen on 127.0.0.1:" + std::to_string(port));
    std::printf("listening on 127.0.0.1:%d%s\n", bound, prefix.c_str());
    // Output to a pipe is buffered in full, so without the flush a program waiting for this line
    // would not see it while the server runs.
    std::fflush(stdout);
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        http.stop();
    });
    // Blocks until the stopper calls http.stop or the listener ends by itself. Both ways lead to
    // the join below, which a std::thread needs before it is destroyed.
    http.listen_after_bind();
    // The listener ended by itself: wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
#else
    return vexa::toolFail("server", "this build has no HTTP server library (cpp-httplib)");
#endif
}

}  // namespace

static vexa::ToolRegistration reg("server", "run a local stand-in game server on 127.0.0.1", serverMain);
