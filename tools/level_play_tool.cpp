// vexa level play: a level played move by move by the board model, one JSON
// line per move.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_bot.h"
#include "board/board_resolver.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "tools/tool_registry.h"

#include "tools/level_tools.h"

namespace {

const char* kPlayHelp =
    "usage: vexa level play FILE [--plain] --seed N --moves \"x1,y1:x2,y2 x1,y1:x2,y2 ...\"\n"
    "  FILE       an encoded level file (--plain: plain JSON)\n"
    "  --seed N   srand48(N) right before the file is read\n"
    "  --moves    swaps as cells x,y (x from the left, y from the bottom row), or the\n"
    "             tools hammer:x,y  nine:x,y  change:x1,y1:x2,y2  super:x,y  refresh\n"
    "Prints one JSON line per move: move, valid, line, score, targets, propCount,\n"
    "combo, and the pieces, effects, covers and tiles tables (top row first).\n";

std::string num(int v) {
    return std::to_string(v);
}

template <class F>
std::string table(const GameMap& m, F value) {
    // Walks y downwards because row 0 is the bottom one: a board two rows high prints y = 1, then
    // y = 0. `value` gets the map and a cell and returns the number to print.
    std::string o = "[";
    for (int y = m.getSize().height - 1; y >= 0; --y) {
        if (y != m.getSize().height - 1) o += ",";
        o += "[";
        for (int x = 0; x < m.getSize().width; ++x) {
            if (x) o += ",";
            o += num(value(m, MapCoordinate{x, y}));
        }
        o += "]";
    }
    return o + "]";
}

// Only quotes and backslashes need care here: the text is a move split off at white space, so it
// holds no line breaks.
std::string quote(const std::string& s) {
    std::string o = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') o += '\\';
        o += c;
    }
    return o + "\"";
}

// Reads the map as it stands after the move, so score, targets and tables show the result. Only
// "valid" and "combo" come from `r`; a refused move still prints the whole, unchanged board.
std::string moveLine(const GameMap& m, const std::string& move, const MoveResult& r) {
    std::string targets = "[";
    for (size_t i = 0; i < m.getCurTargetCountArray().size(); ++i)
        targets += (i ? "," : "") + num(m.getCurTargetCountArray()[i]);
    targets += "]";
    std::string o = "{\"move\":" + quote(move) + ",\"valid\":" + (r.valid ? "true" : "false");
    o += ",\"line\":" + num(m.getLine()) + ",\"score\":" + num(m.getCurScore());
    o += ",\"targets\":" + targets + ",\"propCount\":" + num(m.getCurPropCount());
    o += ",\"combo\":" + num(r.combo);
    o += ",\"pieces\":" + table(m, [](const GameMap& g, MapCoordinate c) {
             return static_cast<int>(g.getNode(c)->getNodeType());
         });
    o += ",\"effects\":" + table(m, [](const GameMap& g, MapCoordinate c) {
             return static_cast<int>(g.getNode(c)->getEffectType());
         });
    o += ",\"covers\":" + table(m, [](const GameMap& g, MapCoordinate c) {
             return static_cast<int>(g.getNode(c)->getCoverType());
         });
    o += ",\"tiles\":" +
         table(m, [](const GameMap& g, MapCoordinate c) { return static_cast<int>(g.getTile(c)); });
    return o + "}";
}

}  // namespace

const char* vexa::kLevelPlayHelp = kPlayHelp;

// Everything on the command line, each move included, is checked before the level is read. A typo
// in the last move therefore prints no lines at all instead of a half-played game.
int vexa::levelPlayMain(const vexa::ToolArgs& args) {
    std::vector<std::string> words = vexa::toolPositionals(args, {"--seed", "--moves"});
    for (const auto& a : args)
        if (a.rfind("--", 0) == 0 && a != "--seed" && a != "--moves" && a != "--plain")
            return vexa::toolFail("level play", "unknown option " + a);
    if (words.size() != 2) return vexa::toolFail("level play", "play takes one FILE (see --help)");
    std::string seedText, movesText, error;
    if (!vexa::toolOption(args, "--seed", seedText, error))
        return vexa::toolFail("level play", error.empty() ? "--seed N is required" : error);
    // Moves are optional. Without them the list stays empty, the level is still built and the run
    // ends with 0 and no output.
    vexa::toolOption(args, "--moves", movesText, error);
    if (!error.empty()) return vexa::toolFail("level play", error);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good seed look bad. Trailing text is caught by *end: "12x" stops at the "x".
    errno = 0;
    long seed = std::strtol(seedText.c_str(), &end, 10);
    if (seedText.empty() || *end || errno == ERANGE)
        return vexa::toolFail("level play", "--seed needs a number");

    // The word is kept beside its parsed form so that the output repeats the move as it was typed.
    std::vector<std::pair<std::string, BoardMove>> moves;
    std::istringstream in(movesText);
    for (std::string word; in >> word;) {
        BoardMove m;
        if (!parseBoardMove(word, m)) return vexa::toolFail("level play", "not a move: " + word);
        moves.push_back({word, m});
    }

    vx::setLogQuiet(true);
    std::string text = readLevelText(words[1], vexa::toolFlag(args, "--plain"), error);
    if (!error.empty()) return vexa::toolFail("level play", error);
    // Seeded after the file is loaded and right before the board is built. Drawing a random number
    // in between would shift the sequence and give other pieces for the same seed.
    vx::randomSeed(seed);
    vx::RefPtr<GameMap> map(GameMap::createFromJson(text));
    if (!map) return vexa::toolFail("level play", words[1] + " is not a playable level");
    // Works on the same map that moveLine prints from, so each played move shows up there. The map
    // is declared first and so outlives the resolver.
    BoardResolver resolver(map.get());
    // Comes once, ahead of the first move, on the freshly built board.
    resolver.startPlay();
    for (const auto& [word, move] : moves) {
        // Once the level is won or lost the board takes no more moves: they
        // are reported as refused and change nothing.
        bool over = resolver.isGameWin() || resolver.isGameFail() || resolver.isDead();
        MoveResult r = over ? MoveResult{} : resolver.play(move);
        std::printf("%s\n", moveLine(*map, word, r).c_str());
    }
    return 0;
}
