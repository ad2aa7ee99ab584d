// vexa level check: what a level designer needs to know before shipping a
// level — unknown cell strings, missing targets, unpaired portals, ice off
// the board, prop exits no prop can reach — and a short bot run.
#include <json/json.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "board/board_bot.h"
#include "engine/base/log.h"
#include "tools/level_tools.h"

namespace vexa {

const char* kLevelCheckHelp =
    "usage: vexa level check FILE [--plain] [--games G]\n"
    "  checks every cell string, the targets of a target level, portal pairs, ice\n"
    "  and prop exits, then lets the bot play G games (default 10, greedy);\n"
    "  prints one JSON object and exits 1 when it found problems.\n";

}  // namespace vexa

namespace {

// Control characters are dropped, not escaped, which keeps the report on one line and valid as
// JSON. The cast to unsigned matters for UTF-8: bytes from 0x80 up can be negative as plain char
// and would be dropped too.
std::string quote(const std::string& s) {
    std::string o = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') o += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) o += c;
    }
    return o + "\"";
}

// Checks the shape only. Numbers after the second are ignored, and callers must still test the
// range with onBoard. On false, x and y are left as they were, so they must not be read.
bool cellOf(const Json::Value& v, int& x, int& y) {
    if (!v.isArray() || v.size() < 2 || !v[0].isNumeric() || !v[1].isNumeric()) return false;
    x = v[0].asInt();
    y = v[1].asInt();
    return true;
}

// Problems the reader forgives but a designer wants to hear about.
void staticChecks(const Json::Value& root, const GameMap& map, std::vector<std::string>& problems) {
    // Compared with the raw JSON, because the built map holds tile values and no longer the
    // strings they came from. Rows and columns in this message count from 0 in file order, while
    // portals, ice and exits are numbered from 1.
    static const std::set<std::string> kTiles = {"", "0", "E", "S", "J", "J1", "J2", "J3"};
    const Json::Value& tiles = root["tiles"];
    for (Json::ArrayIndex r = 0; tiles.isArray() && r < tiles.size(); ++r)
        for (Json::ArrayIndex c = 0; tiles[r].isArray() && c < tiles[r].size(); ++c)
            if (!tiles[r][c].isString() || !kTiles.count(tiles[r][c].asString()))
                problems.push_back(vx::format("unknown floor string in row %u, column %u", r, c));

    const MapSize size = map.getSize();
    if (map.getRandNodeType().size() < 2)
        problems.push_back("the level spawns a single colour: every refill of three cells cascades again");
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (!GameMap::isTileCanStand(map.getTile({x, y})) &&
                map.getNode({x, y})->getNodeType() != NodeType::Empty)
                problems.push_back(vx::format("a piece stands on the hole or stone at (%d, %d)", x, y));
    // Cells count from the left and from the bottom, so y = height - 1 is the top row. Callers
    // test this before asking the map for a tile or a node.
    auto onBoard = [&](int x, int y) { return x >= 0 && y >= 0 && x < size.width && y < size.height; };
    if (map.getMapType() == MapType::Target || map.getMapType() == MapType::SludgeTarget ||
        map.getMapType() == MapType::GuardTarget) {
        if (map.getTargetTypeArray().empty()) problems.push_back("a target level lists no target");
        for (size_t i = 0; i < map.getTargetCountArray().size(); ++i)
            if (map.getTargetCountArray()[i] <= 0)
                problems.push_back(vx::format("target %zu asks for nothing", i + 1));
    }

    const Json::Value& enters = root["crossEnter"];
    const Json::Value& exits = root["crossExit"];
    int ne = enters.isArray() ? static_cast<int>(enters.size()) : 0;
    int nx = exits.isArray() ? static_cast<int>(exits.size()) : 0;
    if (ne != nx) problems.push_back(vx::format("%d portal entrances but %d exits", ne, nx));
    // Only complete pairs are looked at: with 3 entrances and 2 exits the mismatch is reported
    // once and two portals are checked.
    for (int k = 0; k < std::min(ne, nx); ++k) {
        int x1, y1, x2, y2;
        // The order of the tests matters: both cells are read first, so onBoard sees coordinates
        // only when they have been filled in.
        if (!cellOf(enters[k], x1, y1) || !cellOf(exits[k], x2, y2) || !onBoard(x1, y1) || !onBoard(x2, y2)) {
            problems.push_back(vx::format("portal %d names no cell of the board", k + 1));
            continue;
        }
        if (y2 == size.height - 1)
            problems.push_back(vx::format("portal %d exits in the top row, which fills from above", k + 1));
        if (!GameMap::isTileCanStand(map.getTile({x1, y1})) ||
            !GameMap::isTileCanStand(map.getTile({x2, y2})))
            problems.push_back(vx::format("portal %d starts or ends on a hole or stone", k + 1));
    }

    const Json::Value& icePos = root["icePos"];
    const Json::Value& iceType = root["iceType"];
    int ni = icePos.isArray() ? static_cast<int>(icePos.size()) : 0;
    if (ni != (iceType.isArray() ? static_cast<int>(iceType.size()) : 0))
        problems.push_back("\"icePos\" and \"iceType\" differ in length");
    // Goes by the number of positions, so each position is still checked when the two lists differ
    // in length.
    for (int j = 0; j < ni; ++j) {
        int x, y;
        if (!cellOf(icePos[j], x, y) || !onBoard(x, y)) {
            problems.push_back(vx::format("ice %d lies outside the board", j + 1));
            continue;
        }
        const GameNode* n = map.getNode({x, y});
        if (!n || n->getNodeType() == NodeType::Empty)
            problems.push_back(vx::format("ice %d at (%d, %d) covers no piece", j + 1, x, y));
    }

    // The entries of "hint" are the prop exits on this kind of level, so they are checked here and
    // not for other map types.
    if (map.getMapType() == MapType::Prop) {
        if (map.getPropType() < 1 || map.getPropType() > 3)
            problems.push_back("a prop level without a prop kind");
        if (map.getPropCount() <= 0) problems.push_back("a prop level with nothing to collect");
        const Json::Value& hints = root["hint"];
        for (Json::ArrayIndex k = 0; hints.isArray() && k < hints.size(); ++k) {
            int x, y;
            if (!cellOf(hints[k], x, y) || !onBoard(x, y)) {
                problems.push_back(vx::format("prop exit %u lies outside the board", k + 1));
                continue;
            }
            if (!GameMap::isTileCanStand(map.getTile({x, y})))
                problems.push_back(vx::format("prop exit %u at (%d, %d) is a hole or stone", k + 1, x, y));
        }
    }
}

}  // namespace

// Collects the reader's notes, the static checks and the bot's findings in one list. An empty list
// prints "ok":true and exits 0, any entry makes it 1; wrong usage or an unreadable file ends
// earlier through toolFail.
int vexa::levelCheckMain(const ToolArgs& args) {
    // Naming --games here keeps its number from being taken for a file. The words are then "check"
    // and the file, hence the count of 2 below.
    std::vector<std::string> words = toolPositionals(args, {"--games"});
    for (const auto& a : args)
        if (a.rfind("--", 0) == 0 && a != "--plain" && a != "--games")
            return toolFail("level check", "unknown option " + a);
    if (words.size() != 2) return toolFail("level check", "check takes one FILE (see --help)");
    std::string gamesText, error;
    int games = 10;
    if (toolOption(args, "--games", gamesText, error)) {
        games = std::atoi(gamesText.c_str());
        if (games < 0 || games > 100000) return toolFail("level check", "--games needs a count");
    }
    // An absent --games leaves `error` empty and the default of 10 in place; a broken one is
    // caught here.
    if (!error.empty()) return toolFail("level check", error);

    std::string text = readLevelText(words[1], toolFlag(args, "--plain"), error);
    if (!error.empty()) return toolFail("level check", error);
    std::vector<std::string> problems;
    // While the board is being built, lines that start with "level:" become problems and other
    // lines are discarded. Cutting 7 characters removes the prefix and the space after it: "level:
    // bad cell" becomes "bad cell".
    vx::LogSink old = vx::setLogSink([&problems](const std::string& line) {
        if (line.rfind("level:", 0) == 0) problems.push_back(line.substr(7));
    });
    vx::RefPtr<GameMap> map(GameMap::createFromJson(text));
    // The old sink goes back before the bot plays, so log lines from its games do not land in the
    // list.
    vx::setLogSink(old);
    BotStats bot;
    if (map) {
        Json::Value root;
        Json::Reader reader;
        // A second parse of the same text gives staticChecks the raw lists. The last argument
        // tells JsonCpp not to collect comments.
        reader.parse(text, root, false);
        staticChecks(root, *map, problems);
        vx::setLogQuiet(true);
        BotOptions opt;
        opt.games = games;
        // A fixed seed, so that two checks of a level can be compared.
        opt.seed = 1;
        opt.greedy = true;
        opt.checkInvariants = true;
        bot = runBotGames(text, opt);
        if (!bot.problem.empty()) problems.push_back("bot: " + bot.problem);
        // Without the first test, --games 0 would report dead boards, since 0 equals 0.
        if (bot.games > 0 && bot.deadBoards == bot.games)
            problems.push_back("every bot game ended on a dead board");
        // Fewer than five games are too few to call a level unwinnable, so a short run without a
        // win is not reported.
        if (bot.games >= 5 && bot.wins == 0)
            problems.push_back(vx::format("the bot won none of %d games", bot.games));
    } else {
        problems.push_back("the file does not build a board");
    }
    std::string o = "{\"file\":" + quote(words[1]) + ",\"ok\":" + (problems.empty() ? "true" : "false") +
                    ",\"problems\":[";
    for (size_t i = 0; i < problems.size(); ++i) o += (i ? "," : "") + quote(problems[i]);
    // The division is skipped when no game was played, as with a file that builds no board.
    // Otherwise 3 wins in 8 games print as 0.375.
    o += vx::format("],\"bot\":{\"games\":%d,\"wins\":%d,\"winRate\":%.3f}}", bot.games, bot.wins,
                    bot.games ? static_cast<double>(bot.wins) / bot.games : 0.0);
    std::printf("%s\n", o.c_str());
    return problems.empty() ? 0 : 1;
}
