// The rest of a level file: limits, props, boss values, portals, prop exits
// and ice, broken files, and levels found through the game's files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/game_map.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "level_text.h"
#include "progress/crypto_utility.h"
#include "progress/game_data.h"
#include "support/paths.h"

using bt::build;
using bt::cells;
using bt::ints;
using bt::level;

namespace {

// A fixture that can't be opened reads as empty text, which builds no board, so the caller's
// ASSERT_TRUE(map) reports it.
std::string readFixture(const std::string& name) {
    std::ifstream in(vt::fixture("board/" + name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Seeds the shared generator right before the build, because spawn colours and random pieces draw
// from it; the same text and seed give the same board. The result is null when the text builds no
// board.
vx::RefPtr<GameMap> buildText(const std::string& text, long seed = 1) {
    vx::randomSeed(seed);
    return vx::RefPtr<GameMap>(GameMap::createFromJson(text));
}

}  // namespace

TEST(LevelFields, TargetLevelFixture) {
    auto map = buildText(readFixture("level_target.json"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getSize(), (MapSize{5, 4}));
    EXPECT_EQ(map->getNodeArray().size(), 20u);
    EXPECT_EQ(map->getMapType(), MapType::GuardTarget);
    EXPECT_EQ(map->getTargetCountArray(), (std::vector<int>{1, 3}));
    EXPECT_EQ(map->getScore1(), 1000);
    EXPECT_EQ(map->getScore2(), 2500);
    EXPECT_EQ(map->getScore3(), 4000);
    EXPECT_EQ(map->getLine(), 25);
    EXPECT_EQ(map->getTime(), 0);
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Hole);
    EXPECT_EQ(map->getTile({2, 2}), TilesType::Stone);
    EXPECT_EQ(map->getTile({1, 2}), TilesType::Sludge1);
    EXPECT_EQ(map->getTile({2, 3}), TilesType::Sludge3);
    EXPECT_EQ(map->getNode({3, 3})->getNodeType(), NodeType::Guard);
    EXPECT_EQ(map->getNode({3, 2})->getNodeType(), NodeType::Mus3);
    EXPECT_EQ(map->getNode({0, 1})->getNodeType(), NodeType::Bird3);
    EXPECT_EQ(map->getNode({1, 3})->getNodeType(), NodeType::Bird0);
    ASSERT_EQ(map->getSpecialGuardArray().size(), 1u);
    EXPECT_EQ(map->getSpecialGuardArray()[0]->getMapPosition(), (MapCoordinate{3, 1}));
    ASSERT_EQ(map->getCrossEnter().size(), 1u);
    // Entrances and exits are two parallel lists: entry 0 of one leads to entry 0 of the other,
    // here (1, 0) to (3, 3).
    EXPECT_EQ(map->getCrossEnter()[0], (MapCoordinate{1, 0}));
    EXPECT_EQ(map->getCrossExit()[0], (MapCoordinate{3, 3}));
    EXPECT_EQ(map->getNode({0, 2})->getCoverType(), CoverType::Ice1);
    EXPECT_EQ(map->getNode({4, 2})->getCoverType(), CoverType::Ice3);
    EXPECT_EQ(map->getNode({1, 1})->getCoverType(), CoverType::None);
    auto spawn = map->getRandNodeType();
    ASSERT_EQ(spawn.size(), 3u);
    EXPECT_GE(static_cast<int>(spawn[2]), 2);
    // Every random piece took one of the level's colours.
    for (const auto& n : map->getNodeArray()) {
        if (n->isBird()) {
            EXPECT_LE(static_cast<int>(n->getNodeType()), 6);
        }
    }
}

TEST(LevelFields, TallBossLevelFixture) {
    auto map = buildText(readFixture("level_boss_tall.json"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getSize(), (MapSize{3, 12}));
    // The board has 12 rows and the start row is 3, which puts rows 3 to 11, the top nine, in
    // view.
    EXPECT_EQ(map->getStartPosRow(), 3);
    EXPECT_TRUE(map->getIsNeedScroll());
    EXPECT_EQ(map->getMapType(), MapType::Boss);
    EXPECT_EQ(map->getBossHp(), 900);
    // The current hit points start at the full value.
    EXPECT_EQ(map->getCurBossHp(), 900);
    EXPECT_EQ(map->getBossHitMin(), 20);
    EXPECT_EQ(map->getBossHitMax(), 45);
    EXPECT_EQ(map->getBossHitTypeArray(), (std::vector<int>{3, 8}));
    EXPECT_EQ(map->getTime(), 120);
    // Rows count upwards from the bottom, so the cannon's bottom half has the lower y.
    EXPECT_EQ(map->getNode({0, 7})->getNodeType(), NodeType::CannonBottom);
    EXPECT_EQ(map->getNode({0, 8})->getNodeType(), NodeType::CannonTop);
    EXPECT_EQ(map->getNode({2, 1})->getNodeType(), NodeType::Egypt);
    EXPECT_EQ(map->getTile({1, 0}), TilesType::Stone);
    // The third prop exit lies off the board and is skipped.
    EXPECT_EQ(map->getHintVector(), (MapCoordinateList{{0, 0}, {2, 0}}));
    EXPECT_TRUE(map->getTargetTypeArray().empty());
}

TEST(LevelFields, PropLevel) {
    Json::Value extra(Json::objectValue);
    extra["mapType"] = 3;
    extra["propType"] = 2;
    extra["propCount"] = 5;
    extra["propAppear"] = 1;
    extra["bossHp"] = 50;  // only boss levels read it
    auto map = build(level({"GHY"}, extra));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapType(), MapType::Prop);
    EXPECT_EQ(map->getPropType(), 2);
    EXPECT_EQ(map->getPropCount(), 5);
    EXPECT_EQ(map->getpropAppear(), 1);
    // propCount is the goal; the running count is separate and starts at 0.
    EXPECT_EQ(map->getCurPropCount(), 0);
    EXPECT_EQ(map->getBossHp(), 0);
}

TEST(LevelFields, BadEntriesAreSkipped) {
    Json::Value extra(Json::objectValue);
    // Three entrances, two exits: the unpaired entrance goes; the second pair
    // leads off the board and goes too.
    extra["crossEnter"] = cells({{0, 0}, {1, 0}, {2, 0}});
    extra["crossExit"] = cells({{2, 2}, {9, 9}});
    // Of these three entries only (1, 1) is a cell on the 3 by 3 board; the string after it is
    // passed over without failing the level.
    extra["hint"] = cells({{-1, 0}, {1, 1}});
    extra["hint"].append("not a cell");
    // Positions and types pair up by index, and a skipped position still uses up its type. Here
    // (3, 0) takes the 0, so (2, 2) gets the 2; closing the gap first would give (2, 2) the wrong
    // cover. The last position, (2, 1), has no type left and stays uncovered.
    extra["icePos"] = cells({{0, 0}, {1, 1}, {3, 0}, {2, 2}, {2, 1}});
    extra["iceType"] = ints({1, 7, 0, 2});  // one short; 7 is no cover; (3, 0) is off the board
    auto map = build(level({"GYP", "RBI", "OGY"}, extra));
    ASSERT_TRUE(map);
    // A bad pair is dropped from both lists, so they keep equal lengths and matching indexes.
    EXPECT_EQ(map->getCrossEnter(), (MapCoordinateList{{0, 0}}));
    EXPECT_EQ(map->getCrossExit(), (MapCoordinateList{{2, 2}}));
    EXPECT_EQ(map->getHintVector(), (MapCoordinateList{{1, 1}}));
    // The covers are numbered one above the file's value: type 0 would be Ice1, 1 is Ice2 and 2 is
    // Ice3.
    EXPECT_EQ(map->getNode({0, 0})->getCoverType(), CoverType::Ice2);
    EXPECT_EQ(map->getNode({1, 1})->getCoverType(), CoverType::None);
    EXPECT_EQ(map->getNode({2, 2})->getCoverType(), CoverType::Ice3);
    EXPECT_EQ(map->getNode({2, 1})->getCoverType(), CoverType::None);
}

TEST(LevelFields, RaggedTablesFillMissingCells) {
    Json::Value root = level({"GYP", "RBI", "OGY"});
    root["pieces"][0].append("G");           // a longer row: the extra cell is not read
    root["pieces"][1] = bt::row("R");        // a shorter row
    root["tiles"][2] = Json::Value("none");  // not a row at all
    root["pieces"].resize(2);                // the bottom row is missing
    auto map = build(root);
    ASSERT_TRUE(map);
    // The cell count comes from visibleSize and not from the tables, so the damaged rows still
    // leave a full 3 by 3 board.
    ASSERT_EQ(map->getNodeArray().size(), 9u);
    ASSERT_EQ(map->getTileArray().size(), 9u);
    // Table row 0 is the top of the board, so the missing third row is y = 0 and reads as empty
    // cells. The shortened row is y = 1, where only the R at x = 0 remains.
    EXPECT_EQ(map->getNode({0, 0})->getNodeType(), NodeType::Empty);
    EXPECT_EQ(map->getNode({0, 1})->getNodeType(), NodeType::Bird3);
    EXPECT_EQ(map->getNode({2, 1})->getNodeType(), NodeType::Empty);
    EXPECT_EQ(map->getNode({2, 2})->getNodeType(), NodeType::Bird2);
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Normal);
}

TEST(LevelFields, WrongTypesReadAsAbsent) {
    Json::Value root = level({"GYP"});
    root["moveLimit"] = "twenty";
    // This is a valid JSON number but far outside the range of an int, so it reads as 0 like a
    // missing limit.
    root["timeLimit"] = 1e300;
    root["mapType"] = Json::Value(Json::arrayValue);
    // A fractional number is accepted and truncated, 12.9 to 12, unlike the text and the array
    // above, which count as absent.
    root["levelMasteryScore1"] = 12.9;
    root["pieces"][0][1] = 5;
    // A list of the wrong type is treated as no list, which gives all seven colours; an empty list
    // would instead build no map.
    root["randNodeType"] = "all";
    auto map = build(root);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getLine(), 0);
    EXPECT_EQ(map->getTime(), 0);
    EXPECT_EQ(map->getMapType(), MapType::Score);
    EXPECT_EQ(map->getScore1(), 12);
    EXPECT_EQ(map->getNode({1, 0})->getNodeType(), NodeType::Empty);
    EXPECT_EQ(map->getRandNodeType().size(), 7u);
}

TEST(LevelFields, FilesThatBuildNoBoard) {
    // Starts from a level that builds and changes only its size, so the size alone causes the
    // refusal. The parameters are Json::Value so that a case can pass text as well as numbers, and
    // a null third argument leaves the rows-under key out.
    auto sized = [](Json::Value w, Json::Value h, Json::Value under = Json::Value()) {
        Json::Value root = level({"GY"});
        root["visibleSize"]["width"] = w;
        root["visibleSize"]["height"] = h;
        if (!under.isNull()) root["numberOfRowsUnderVisibleBoard"] = under;
        return bt::text(root);
    };
    Json::Value noTiles = level({"GY"});
    noTiles.removeMember("tiles");
    Json::Value piecesNotRows = level({"GY"});
    piecesNotRows["pieces"] = "GY";
    Json::Value sizeNotObject = level({"GY"});
    sizeNotObject["visibleSize"] = ints({2, 1});
    // Each text must give a null map, not a crash or a partial board. The total height is the
    // visible rows plus the rows under: 1 + -1 leaves no rows, and twice 2147483647 doesn't fit in
    // a 32-bit int. Both nested texts have balanced brackets, so they fail for their depth and not
    // for their syntax.
    const std::pair<const char*, std::string> cases[] = {
        {"empty text", ""},
        {"not JSON", "{visibleSize: ]"},
        {"an array", "[1, 2, 3]"},
        {"a number", "42"},
        {"nested past the reader's limit", std::string(20000, '[') + std::string(20000, ']')},
        {"objects nested past the limit",
         [] {
             std::string s;
             for (int i = 0; i < 5000; ++i) s += "{\"a\":";
             return s + "1" + std::string(5000, '}');
         }()},
        {"no tiles", bt::text(noTiles)},
        {"pieces not a table", bt::text(piecesNotRows)},
        {"size not an object", bt::text(sizeNotObject)},
        {"zero width", sized(0, 1)},
        {"negative height", sized(2, -3)},
        {"rows under cancel the height", sized(2, 1, -1)},
        {"absurd width", sized(100000, 1)},
        {"absurd height", sized(2, 65)},
        {"height overflows", sized(2, 2147483647, 2147483647)},
        {"size as text", sized("2", "1")},
    };
    for (const auto& [name, text] : cases) EXPECT_FALSE(buildText(text)) << name;
}

TEST(LevelFields, LevelsAreReadThroughTheFilesAndDecoded) {
    std::string dir = vt::makeTempDir("levels");
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(vx::Files::makeDirs(dir + "/data2"));
    std::string plain = readFixture("level_target.json");
    ASSERT_TRUE(vx::Files::writeAtomic(dir + "/data2/level_35.json",
                                       CryptoUtility::encodeData(plain, CryptoUtility::gameKey())));
    ASSERT_TRUE(vx::Files::writeAtomic(dir + "/data2/level_36.json", plain));  // not encoded

    // The search paths belong to a shared instance, so they are saved here and put back before the
    // first ASSERT on the maps. A failing ASSERT returns from the test at once and would otherwise
    // leave later tests with this directory.
    auto saved = vx::Files::instance().searchPaths();
    vx::Files::instance().setSearchPaths({dir});
    // The seed must come directly before the level that is compared below, since a build in
    // between could use up draws and change its random pieces.
    vx::randomSeed(5);
    vx::RefPtr<GameMap> fromFile(GameMap::create(2, 35, 0));
    vx::RefPtr<GameMap> unencoded(GameMap::create(2, 36, 0));
    vx::RefPtr<GameMap> missing(GameMap::create(2, 37, 0));
    vx::Files::instance().setSearchPaths(saved);

    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->getBigLevel(), 2);
    EXPECT_EQ(fromFile->getSmallLevel(), 35);
    // The name is relative, with the big level in the directory and the small level in the file
    // name; the search path supplies the rest.
    EXPECT_EQ(fromFile->levelFileName(), "data2/level_35.json");
    // Same seed, same text: the same board as reading the plain text.
    auto fromText = buildText(plain, 5);
    ASSERT_TRUE(fromText);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(fromFile->getNodeArray()[i]->getNodeType(), fromText->getNodeArray()[i]->getNodeType())
            << i;
    // Plain level text is refused when read through the files, although the same text builds a
    // board through createFromJson.
    EXPECT_FALSE(unencoded);
    EXPECT_FALSE(missing);
}

TEST(LevelFields, ChallengeLevelsUseThePlayersChallengeMap) {
    std::string dir = vt::makeTempDir("challenge");
    ASSERT_FALSE(dir.empty());
    // Order matters here: first the writable directory moves to the empty temporary one, then the
    // settings are reloaded, then the old GameData is dropped, so the next getInstance starts
    // without values from earlier tests.
    vx::Files::instance().setWritableDir(dir);
    vx::Settings::instance().reload();
    GameData::destroyInstance();
    // The stored count picks the file: big level 2, small level 3 and count 4 give
    // challenge_2_3_4.json.
    GameData::getInstance()->setChallengeMapCount(2, 3, 4);
    ASSERT_TRUE(vx::Files::makeDirs(dir + "/challenge"));
    ASSERT_TRUE(vx::Files::writeAtomic(
        dir + "/challenge/challenge_2_3_4.json",
        CryptoUtility::encodeData(readFixture("level_boss_tall.json"), CryptoUtility::gameKey())));

    auto saved = vx::Files::instance().searchPaths();
    vx::Files::instance().setSearchPaths({dir});
    // Only the player's fourth challenge map of 2-3 exists.
    vx::RefPtr<GameMap> map(GameMap::create(2, 3, 1));
    vx::Files::instance().setSearchPaths(saved);
    // Dropped before the checks, so that the count set above doesn't reach other tests even when
    // an ASSERT ends this one early.
    GameData::destroyInstance();

    ASSERT_TRUE(map);
    EXPECT_EQ(map->getIsChallenge(), 1);
    // The boss type shows that the challenge file was decoded and read, since it holds the boss
    // fixture.
    EXPECT_EQ(map->getMapType(), MapType::Boss);
}
