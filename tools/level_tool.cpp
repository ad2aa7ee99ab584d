// vexa level dump: what a level file builds, as one JSON object.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/files.h"
#include "progress/crypto_utility.h"
#include "tools/level_tools.h"
#include "tools/level_tools.h"
#include "tools/tool_registry.h"

namespace {

const char* kHelp =
    "usage: vexa level dump FILE [--plain] [--seed N]\n"
    "  FILE       an encoded level file (a path on disk)\n"
    "  --plain    FILE is plain JSON, not encoded\n"
    "  --seed N   seed the random generator with N just before reading, so the\n"
    "             random pieces and spawn colours come out as in a game with that seed\n"
    "  --verbose  show the reader's notes on the file (skipped entries, ...)\n"
    "Prints the board as one JSON object; tiles, pieces and covers are numbers,\n"
    "one array per row, the top row first.\n";

// Joins the items as a JSON array. `each` must return finished JSON, since nothing is quoted or
// escaped here: 1 and 2 through num give [1,2], and no items give [].
template <class T, class F>
std::string list(const std::vector<T>& items, F each) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ",";
        out += each(items[i]);
    }
    return out + "]";
}

std::string num(int v) {
    return std::to_string(v);
}
// Prints x before y, while the tables are indexed the other way round, by row and then by column,
// with the top row first.
std::string cell(const MapCoordinate& c) {
    return "[" + num(c.x) + "," + num(c.y) + "]";
}

// One array per row, top row first, of the number `value` gives per cell.
template <class F>
std::string table(const GameMap& map, F value) {
    // Rows are listed from the highest y down, so a board three rows high is printed as y = 2, 1,
    // 0. The x values run upwards, from left to right.
    std::vector<int> rows;
    for (int y = map.getSize().height - 1; y >= 0; --y) rows.push_back(y);
    return list(rows, [&](int y) {
        std::vector<int> xs;
        for (int x = 0; x < map.getSize().width; ++x) xs.push_back(x);
        return list(xs, [&](int x) { return num(value(MapCoordinate{x, y})); });
    });
}

// Fields appear in the order of the calls below. Enum values are printed as their numbers, so
// renumbering an enum changes this output.
std::string dump(const GameMap& m) {
    std::string o = "{";
    // The opening brace is the one character present before the first field, so a longer string
    // means a comma is due. `value` goes in as it is and must already be JSON.
    auto field = [&o](const char* name, const std::string& value) {
        if (o.size() > 1) o += ",";
        o += "\"" + std::string(name) + "\":" + value;
    };
    field("width", num(m.getSize().width));
    field("height", num(m.getSize().height));
    field("mapType", num(static_cast<int>(m.getMapType())));
    field("line", num(m.getLine()));
    field("time", num(m.getTime()));
    field("score", "[" + num(m.getScore1()) + "," + num(m.getScore2()) + "," + num(m.getScore3()) + "]");
    field("startPosRow", num(m.getStartPosRow()));
    field("isNeedScroll", m.getIsNeedScroll() ? "true" : "false");
    field("randNodeType", list(m.getRandNodeType(), [](NodeType t) { return num(static_cast<int>(t)); }));
    std::vector<size_t> targets;
    // Types and counts sit in two separate arrays, so the walk stops at the shorter one: three
    // types with two counts give two targets. Indexes are collected so that list can pair them up.
    for (size_t i = 0; i < m.getTargetTypeArray().size() && i < m.getTargetCountArray().size(); ++i)
        targets.push_back(i);
    field("targets", list(targets, [&m](size_t i) {
              return "{\"type\":" + num(static_cast<int>(m.getTargetTypeArray()[i])) +
                     ",\"count\":" + num(m.getTargetCountArray()[i]) + "}";
          }));
    field("propType", num(m.getPropType()));
    field("propCount", num(m.getPropCount()));
    field("propAppear", num(m.getpropAppear()));
    field("bossHp", num(m.getBossHp()));
    field("bossHitMin", num(m.getBossHitMin()));
    field("bossHitMax", num(m.getBossHitMax()));
    field("bossHitTypes", list(m.getBossHitTypeArray(), num));
    field("crossEnter", list(m.getCrossEnter(), cell));
    field("crossExit", list(m.getCrossExit(), cell));
    field("hint", list(m.getHintVector(), cell));
    field("tiles", table(m, [&m](MapCoordinate c) { return static_cast<int>(m.getTile(c)); }));
    field("pieces",
          table(m, [&m](MapCoordinate c) { return static_cast<int>(m.getNode(c)->getNodeType()); }));
    field("covers",
          table(m, [&m](MapCoordinate c) { return static_cast<int>(m.getNode(c)->getCoverType()); }));
    return o + "}";
}

// Picks the command by its first word. "play" and "check" get the full argument list, verb
// included, and do their own checking; the rest of this function is "dump".
int levelMain(const vexa::ToolArgs& args) {
    // The verb is not known yet, so --moves is named here as well, although only "play" takes it;
    // otherwise its value could be taken for the verb or a file.
    std::vector<std::string> words = vexa::toolPositionals(args, {"--seed", "--moves"});
    bool help = vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h");
    std::string verb = words.empty() ? "" : words[0];
    // The comma expression prints the help and yields 0 as the exit code. Asking for help comes
    // first, so no file or seed is needed for it.
    if (verb == "play") return help ? (std::fputs(vexa::kLevelPlayHelp, stdout), 0) : vexa::levelPlayMain(args);
    if (verb == "check") return help ? (std::fputs(vexa::kLevelCheckHelp, stdout), 0) : vexa::levelCheckMain(args);
    // Reached with "dump", an unknown verb or none, so a bare "vexa level --help" shows all three
    // texts instead of an error.
    if (help) {
        std::fputs(kHelp, stdout);
        std::fputs(vexa::kLevelPlayHelp, stdout);
        std::fputs(vexa::kLevelCheckHelp, stdout);
        return 0;
    }
    if (verb != "dump") return vexa::toolFail("level", "expected 'dump FILE', 'play FILE' or 'check FILE' (see --help)");
    if (words.size() != 2) return vexa::toolFail("level", "dump takes one FILE");
    for (const auto& a : args)
        if (a.rfind("--", 0) == 0 && a != "--seed" && a != "--plain" && a != "--verbose")
            return vexa::toolFail("level", "unknown option " + a);
    std::string seedText, error;
    // `seeded` tells a missing seed from a seed of 0. Unlike in "play" the option may be left out,
    // and the generator is then not seeded here.
    bool seeded = vexa::toolOption(args, "--seed", seedText, error);
    if (!error.empty()) return vexa::toolFail("level", error);
    long seed = 0;
    if (seeded) {
        char* end = nullptr;
        // Cleared because strtol leaves errno alone on success; only then does ERANGE below speak
        // of this very number.
        errno = 0;
        seed = std::strtol(seedText.c_str(), &end, 10);
        if (seedText.empty() || *end || errno == ERANGE)
            return vexa::toolFail("level", "--seed needs a number");
    }

    vx::setLogQuiet(!vexa::toolFlag(args, "--verbose"));
    // Must come before the board is built further down, because the reader draws the random pieces
    // and spawn colours from this generator.
    if (seeded) vx::randomSeed(seed);
    std::vector<uint8_t> bytes;
    if (!vx::Files::readFile(words[1], bytes)) return vexa::toolFail("level", "cannot read " + words[1]);
    // Built from the byte range, not from a C string, so a zero byte in an encoded file does not
    // cut it short.
    std::string text(bytes.begin(), bytes.end());
    if (!vexa::toolFlag(args, "--plain")) {
        std::string plain;
        // Decodes into a separate string, and `text` is replaced only once that has worked. From
        // there on both kinds of file take the same path.
        if (!CryptoUtility::decode(text, CryptoUtility::gameKey(), 0, plain))
            return vexa::toolFail("level", words[1] + " does not decode (plain JSON needs --plain)");
        text = plain;
    }
    vx::RefPtr<GameMap> map(GameMap::createFromJson(text));
    if (!map) return vexa::toolFail("level", words[1] + " is not a playable level");
    std::printf("%s\n", dump(*map).c_str());
    return 0;
}

}  // namespace

// Built during static initialisation, which enters the command in the registry without a call from
// elsewhere.
static vexa::ToolRegistration reg("level", "show, play or check a level file", levelMain);
