// All 90 levels as the game gets them: the packaged copies decode under the
// game's key to their sources, the board builds each without a reader note, each
// plays the kind its map button promises, and the bot figures on record belong
// to the levels as they stand.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "progress/crypto_utility.h"

namespace {

constexpr int kLevels = 90;
constexpr int kPerChapter = 30;

// Levels count from 1, so the subtraction keeps the last level of a chapter in it: 30 gives 29 /
// 30 + 1 = 1, and 31 gives 2.
int chapterOf(int level) {
    return (level - 1) / kPerChapter + 1;
}
std::string builtRoot() {
    return std::string(VEXA_BINARY_DIR) + "/assets/mapData";
}
// The same relative path serves the built tree and the source tree; level 31 is
// "data2/level_31.json".
std::string rel(int level) {
    return "data" + std::to_string(chapterOf(level)) + "/level_" + std::to_string(level) + ".json";
}
// Binary mode keeps the encoded bytes unchanged on platforms that translate line ends. False means
// the file could not be opened; an empty file still counts as read.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}
bool parse(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder b;
    std::string errors;
    std::istringstream in(text);
    return Json::parseFromStream(b, in, &out, &errors);
}
// Level 1 stands in for the whole tree. The error_code overload reports a missing path as false
// instead of throwing.
bool haveTree() {
    std::error_code ec;
    return std::filesystem::is_regular_file(builtRoot() + "/" + rel(1), ec);
}

// The map's button kind of every level, from the built data<C>/levelData.
std::map<int, int> mapKinds() {
    std::map<int, int> kinds;
    for (int c = 1; c <= kLevels / kPerChapter; ++c) {
        std::string text;
        Json::Value root;
        // A chapter that can't be read or parsed is skipped, which leaves fewer than 90 entries
        // for the size check in the test to catch.
        if (!readFile(builtRoot() + "/data" + std::to_string(c) + "/levelData", text) || !parse(text, root))
            continue;
        const Json::Value& arr = root["levelData"];
        // Array positions become level numbers across chapters: chapter 2, index 0 gives 1 * 30 +
        // 0 + 1 = 31.
        for (Json::ArrayIndex i = 0; arr.isArray() && i < arr.size(); ++i)
            kinds[(c - 1) * kPerChapter + static_cast<int>(i) + 1] = arr[i]["type"].asInt();
    }
    return kinds;
}

// The outcome of one load. An empty plain means reading or decoding failed, and then map is null
// as well.
struct Built {
    std::string plain;
    std::vector<std::string> notes;  // what the reader logged
    vx::RefPtr<GameMap> map;
};

Built build(int level) {
    Built b;
    std::string encoded;
    if (!readFile(builtRoot() + "/" + rel(level), encoded)) return b;
    b.plain = CryptoUtility::decodeData(encoded, CryptoUtility::gameKey());
    if (b.plain.empty()) return b;
    // The sink writes into the local b, so it is in place just while the board is built. The old
    // sink must be back before b is returned, or a later log line would write through a dead
    // reference.
    vx::LogSink old = vx::setLogSink([&b](const std::string& line) { b.notes.push_back(line); });
    b.map = GameMap::createFromJson(b.plain);
    vx::setLogSink(old);
    return b;
}

// The bird colour a colour target counts, or -1 for other targets.
int birdColourOfTarget(int t) {
    // The colours lie in two separate runs: targets 7 to 11 give 0 to 4, and 14 and 15 give 5 and
    // 6. The results are cast to NodeType by the caller.
    if (t >= 7 && t <= 11) return t - 7;
    if (t == 14 || t == 15) return t - 9;
    return -1;
}

// How many of an obstacle target's things the board starts with; -1 for
// targets that play makes (colours, special birds).
int laidFor(const GameMap& map, int target) {
    // Counts cells, not layers: a Sludge3 floor adds one, the same as Sludge1. A cell without a
    // piece object is treated as Empty.
    int n = 0;
    MapSize size = map.getSize();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const GameNode* node = map.getNode({x, y});
            TilesType tile = map.getTile({x, y});
            NodeType type = node ? node->getNodeType() : NodeType::Empty;
            if (target == 16 && node && node->isIce()) ++n;
            if (target == 2 &&
                (tile == TilesType::Sludge1 || tile == TilesType::Sludge2 || tile == TilesType::Sludge3))
                ++n;
            if ((target == 3 && type == NodeType::Guard) || (target == 12 && type == NodeType::GuardFish) ||
                (target == 13 && type == NodeType::GuardHat))
                ++n;
        }
    // Keeps 0 and -1 apart. A 0 says the board has none of a thing it should lay out and fails a
    // positive target, while -1 tells the caller to skip the comparison.
    return target == 16 || target == 2 || target == 3 || target == 12 || target == 13 ? n : -1;
}

bool isTarget(MapType t) {
    return t == MapType::Target || t == MapType::SludgeTarget || t == MapType::GuardTarget;
}

}  // namespace

TEST(Levels, EveryLevelIsPackagedAndBuildsItsKind) {
    if (!haveTree()) GTEST_SKIP() << "no built asset tree with levels in this build";
    std::map<int, int> kinds = mapKinds();
    // Checked before the loop because kinds[n] would quietly insert a 0 for a missing level.
    ASSERT_EQ(kinds.size(), static_cast<size_t>(kLevels)) << "the level map lists every level";
    for (int n = 1; n <= kLevels; ++n) {
        SCOPED_TRACE(rel(n));
        Built b = build(n);
        // These are ASSERTs because the code below dereferences the map. The first level to fail
        // one ends the whole test, so later levels go unchecked until it passes.
        ASSERT_FALSE(b.plain.empty()) << "missing, or does not decode under the game's key";
        ASSERT_TRUE(b.map) << "the board does not build";
        for (const auto& note : b.notes) ADD_FAILURE() << "reader: " << note;

        // The packaged copy is the source as it stands, not an older build of it.
        std::string source;
        Json::Value a, s;
        ASSERT_TRUE(readFile(std::string(VEXA_SOURCE_DIR) + "/assets/levels/" + rel(n), source));
        ASSERT_TRUE(parse(b.plain, a) && parse(source, s));
        // Parsed values are compared, so spacing and the order of members make no difference.
        EXPECT_EQ(a, s) << "stale packaged copy";

        MapType type = b.map->getMapType();
        int kind = kinds[n];
        // Kind 100 is the boss button. The test runs both ways: such a level must be a boss level,
        // and a level of another kind must not be.
        if (kind == 100) {
            EXPECT_EQ(type, MapType::Boss) << "the chapter's boss button opens a boss level";
            EXPECT_GT(b.map->getBossHp(), 0);
            EXPECT_GT(b.map->getBossHitMin(), 0);
            EXPECT_GE(b.map->getBossHitMax(), b.map->getBossHitMin());
            EXPECT_FALSE(b.map->getBossHitTypeArray().empty());
        } else {
            EXPECT_NE(type, MapType::Boss) << "only the chapter's last level has the boss";
        }
        if (kind == 3) {
            EXPECT_TRUE(isTarget(type)) << "a small boss is a target level";
        }
        if (isTarget(type)) {
            EXPECT_FALSE(b.map->getTargetTypeArray().empty());
            // A colour the level never spawns can never be collected.
            // Obstacle targets ask for no more than the board lays out.
            const auto& types = b.map->getTargetTypeArray();
            for (size_t k = 0; k < types.size(); ++k) {
                // The types and counts are parallel arrays, so k picks the same target in both.
                int laid = laidFor(*b.map, static_cast<int>(types[k]));
                if (laid < 0) continue;
                EXPECT_LE(b.map->getTargetCountArray()[k], laid) << "target " << static_cast<int>(types[k]);
            }
            for (MapTargetType target : b.map->getTargetTypeArray()) {
                int t = static_cast<int>(target);
                int colour = birdColourOfTarget(t);
                if (colour < 0) continue;
                const auto& spawn = b.map->getRandNodeType();
                // Colour and NodeType share their numbers for birds, which is what makes the cast
                // valid. Target 14, for example, looks for NodeType 5 in the spawn list.
                EXPECT_NE(std::find(spawn.begin(), spawn.end(), static_cast<NodeType>(colour)), spawn.end())
                    << "target " << t << " asks for colour " << colour << ", which the level does not spawn";
            }
        }
        if (type == MapType::Prop) {
            EXPECT_GE(b.map->getPropType(), 1);
            EXPECT_LE(b.map->getPropType(), 3);
            EXPECT_GT(b.map->getPropCount(), 0);
            EXPECT_FALSE(b.map->getHintVector().empty());
        }
        // Either limit will do: moves or time.
        EXPECT_TRUE(b.map->getLine() > 0 || b.map->getTime() > 0) << "a level needs a limit";
        EXPECT_GE(b.map->getRandNodeType().size(), 3u);
    }
}

// The calibration record names each generated level with the kind and limit it
// has now; a level edited after the bot run shows up here.
TEST(Levels, CalibrationRecordMatchesTheLevels) {
    // Reads the source tree alone, so this test has no skip for a build without packaged levels.
    std::string text;
    ASSERT_TRUE(readFile(std::string(VEXA_SOURCE_DIR) + "/assets/levels/calibration.txt", text));
    std::map<int, std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::vector<std::string> f;
        std::string w;
        while (std::getline(ls, w, '\t')) f.push_back(w);
        // A row is tab-separated: level, kind, limit, greedy figure, random figure. Further
        // columns are allowed. If a level appears twice, the later row replaces the earlier one.
        ASSERT_GE(f.size(), 5u) << line;
        rows[std::stoi(f[0])] = f;
    }
    // Levels 1 to 10 are not required to have a row.
    for (int n = 11; n <= kLevels; ++n) {
        SCOPED_TRACE(rel(n));
        ASSERT_TRUE(rows.count(n)) << "no calibration row";
        std::string source;
        Json::Value L;
        ASSERT_TRUE(readFile(std::string(VEXA_SOURCE_DIR) + "/assets/levels/" + rel(n), source) &&
                    parse(source, L));
        const auto& f = rows[n];
        // A level file without mapType counts as type 1, which is then called timed or score
        // depending on its time limit. Types other than 1, 3 and 4 are recorded as target.
        int mapType = L.get("mapType", 1).asInt();
        bool timed = L["timeLimit"].asInt() > 0;
        std::string kind = mapType == 4   ? "boss"
                           : mapType == 3 ? "prop"
                           : mapType == 1 ? (timed ? "timed" : "score")
                                          : "target";
        EXPECT_EQ(f[1], kind);
        // The limit column holds the time for a timed level and the moves for the others, so
        // switching a level from one to the other shows up here too.
        int limit = timed ? L["timeLimit"].asInt() : L["moveLimit"].asInt();
        EXPECT_EQ(std::stoi(f[2]), limit);
        // Boss rows stop here, before their bot figures are converted to numbers.
        if (kind == "boss") continue;
        double greedy = std::stod(f[3]), random = std::stod(f[4]);
        // Equal figures pass. The greedy one must also be above zero, so a pair of zeros fails.
        EXPECT_LE(random, greedy) << "random play should not beat the greedy bot";
        EXPECT_GT(greedy, 0.0);
    }
}
