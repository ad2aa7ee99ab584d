// vexa bot: plays a level to its end many times and reports how it went.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board_bot.h"
#include "engine/base/log.h"
#include "tools/tool_registry.h"

namespace {

const char* kHelp =
    "usage: vexa bot FILE [--plain] --games G --seed S [--policy random|greedy] [--seconds-per-move X]\n"
    "  plays G games (game g seeded with S + g right before the level is read) to\n"
    "  their end by the level's limits and win test. greedy picks the move with the\n"
    "  best immediate outcome (targets first, then score); a timed score level\n"
    "  spends X seconds per move (default 3). Prints one JSON object:\n"
    "  games, wins, winRate, meanStars, meanScore, meanMovesLeft, movesPerSecond.\n";

// Accepts the text only if strtod used all of it, so "3x" fails. The test for empty is needed
// because there strtod stops at once on the terminating zero, which would look like success.
bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}

// Checks every argument before the level is read, so a wrong option costs no games. Results go to
// standard output as one JSON object.
int botMain(const vexa::ToolArgs& args) {
    if (vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    // The options that take a value. The list serves both the check for unknown options and
    // toolPositionals, which needs it to tell an option's value from FILE, so a new valued option
    // belongs here.
    const std::vector<std::string> valued = {"--games", "--seed", "--policy", "--seconds-per-move"};
    for (const auto& a : args)
        if (a.rfind("--", 0) == 0 && a != "--plain" &&
            std::find(valued.begin(), valued.end(), a) == valued.end())
            return vexa::toolFail("bot", "unknown option " + a);
    std::vector<std::string> words = vexa::toolPositionals(args, valued);
    if (words.size() != 1) return vexa::toolFail("bot", "expected one FILE (see --help)");
    std::string games, seed, policy = "random", seconds, error;
    BotOptions opt;
    double v = 0;
    // The range is tested before the cast to int, so a huge count is refused without being
    // converted. The last comparison refuses fractions: 2.5 differs from 2.
    if (!vexa::toolOption(args, "--games", games, error) || !number(games, v) || v < 1 || v > 1e6 ||
        v != (int)v)
        return vexa::toolFail("bot", error.empty() ? "--games G (a count) is required" : error);
    opt.games = static_cast<int>(v);
    // Any whole number will do as a seed, including zero and negative ones.
    if (!vexa::toolOption(args, "--seed", seed, error) || !number(seed, v) || v != (long)v)
        return vexa::toolFail("bot", error.empty() ? "--seed S (a number) is required" : error);
    opt.seed = static_cast<long>(v);
    // Optional, so the result is not tested and policy keeps its "random" when the option is
    // absent. error is looked at after the last option.
    vexa::toolOption(args, "--policy", policy, error);
    if (policy != "random" && policy != "greedy")
        return vexa::toolFail("bot", "--policy is random or greedy");
    opt.greedy = policy == "greedy";
    if (vexa::toolOption(args, "--seconds-per-move", seconds, error)) {
        if (!number(seconds, v) || v <= 0)
            return vexa::toolFail("bot", "--seconds-per-move needs a positive number");
        opt.secondsPerMove = v;
    }
    if (!error.empty()) return vexa::toolFail("bot", error);

    vx::setLogQuiet(true);
    std::string text = readLevelText(words[0], vexa::toolFlag(args, "--plain"), error);
    // error was empty before the read, so text in it now can only come from readLevelText.
    if (!error.empty()) return vexa::toolFail("bot", error);
    BotStats s = runBotGames(text, opt);
    // Also keeps the win rate below from dividing by zero.
    if (s.games == 0) return vexa::toolFail("bot", words[0] + " is not a playable level");
    std::printf(
        "{\"games\":%d,\"wins\":%d,\"winRate\":%.4f,\"meanStars\":%.4f,\"meanScore\":%.2f,"
        "\"meanMovesLeft\":%.4f,\"movesPerSecond\":%.1f}\n",
        s.games, s.wins, static_cast<double>(s.wins) / s.games, s.meanStars, s.meanScore, s.meanMovesLeft,
        s.movesPerSecond);
    return 0;
}

}  // namespace

// Constructed at program start, which ties the word "bot" to botMain; nothing else here calls it.
static vexa::ToolRegistration reg("bot", "play a level many times and report the win rate", botMain);
