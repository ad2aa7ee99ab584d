// vexa: the game, and its tools as subcommands.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/game_main.h"
#include "tools/tool_registry.h"

// The tool list at the end is read from toolRegistry, so a tool that registers itself shows up
// here with no edit to this text.
static void printHelp() {
    std::printf(
        "usage: vexa [--headless] [--data-dir DIR] [--assets DIR] [options]   play the game\n"
        "       vexa <tool> [args]                                            run a tool\n"
        "\n"
        "game options:\n"
        "  --headless        run without a window\n"
        "  --data-dir DIR    writable folder for settings and saves\n"
        "  --assets DIR      folder of the built assets\n"
        "  --demo            open on the engine's demo scene instead of the main menu\n"
        "  --frame WxH       window or screen size in pixels (default 540x888)\n"
        "  --seconds S       stop after S seconds of game time\n"
        "  --shot FILE.png   headless: save the screen after --after SECONDS (default 0)\n"
        "  --script FILE     headless: run a script of wait S / tap X Y [EDGE] /\n"
        "                    drag X1 Y1 X2 Y2 [EDGE] / shot FILE.png lines; points on the\n"
        "                    768x1024 layout canvas, EDGE top|bottom|left|right for bars\n"
        "  --window-shot F   window: save what the window shows when it closes\n"
        "  --help            this text\n"
        "\n"
        "tools (each takes --help):\n");
    for (const auto& t : vexa::toolRegistry()) std::printf("  %-16s %s\n", t.name.c_str(), t.summary.c_str());
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the first argument, so "vexa save --help" reaches the save tool's
    // own help. This test has to come before the tool lookup, because the bare word help has no
    // leading dash and would be taken for a tool name.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        printHelp();
        return 0;
    }
    // rfind with position 0 can match only at the start, so this asks whether the first argument
    // lacks a leading dash: "save" is looked up as a tool, while "--demo" falls through to the
    // game.
    if (!args.empty() && args[0].rfind("-", 0) != 0) {
        for (const auto& t : vexa::toolRegistry()) {
            if (t.name == args[0]) return t.run(vexa::ToolArgs(args.begin() + 1, args.end()));
        }
        std::fprintf(stderr, "vexa: unknown tool '%s' (vexa --help lists them)\n", args[0].c_str());
        return 2;
    }
    return vexa::gameMain(argv[0], args);
}
