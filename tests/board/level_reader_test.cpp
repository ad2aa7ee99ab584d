// Reading level files into a board: spawn colours, cell codes, cell order,
// the initial-match check, tall boards and the target-level kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/game_map.h"
#include "engine/base/random.h"
#include "level_text.h"

using bt::build;
using bt::ints;
using bt::level;

namespace {

// Turns the map's spawn list into plain numbers, keeping order and duplicates, so it can be
// compared with the lists written in the tests.
std::vector<int> spawnColours(const GameMap& map) {
    std::vector<int> out;
    for (NodeType t : map.getRandNodeType()) out.push_back(static_cast<int>(t));
    return out;
}

// Wraps a colour list as the extra fields for level(). In the list 0 to 6 name a fixed colour and
// 7 asks for a random one.
Json::Value withRand(Json::Value rand) {
    Json::Value extra(Json::objectValue);
    extra["randNodeType"] = rand;
    return extra;
}

}  // namespace

TEST(LevelReader, FixedColoursThenOneDrawPerSeven) {
    for (long seed : {1L, 7L, 42L, 1234L}) {
        auto map = build(level({"GYP"}, withRand(ints({0, 3, 7, 7}))), seed);
        ASSERT_TRUE(map);
        // The same draws as the game makes: lrand48 mod pool size, twice.
        vx::Rand48 r;
        r.seed(seed);
        // The pool is the seven colours without the fixed 0 and 3, in ascending order. The order
        // matters, because a draw picks by index.
        std::vector<int> pool = {1, 2, 4, 5, 6};
        std::vector<int> expected = {0, 3};
        for (int i = 0; i < 2; ++i) {
            int at = static_cast<int>(r.next() % static_cast<long>(pool.size()));
            expected.push_back(pool[at]);
            // A drawn colour leaves the pool, so the second draw is taken modulo 4 instead of 5
            // and can't repeat the first.
            pool.erase(pool.begin() + at);
        }
        EXPECT_EQ(spawnColours(*map), expected) << "seed " << seed;
        EXPECT_NE(expected[2], expected[3]);
    }
}

TEST(LevelReader, SpawnColourLists) {
    struct Case {
        const char* name;
        Json::Value rand;
        std::vector<int> expected;  // empty: the map is not built
    };
    // A 7 draws only from colours not yet listed, so with 0 to 6 all fixed both sevens add
    // nothing. Duplicates among the fixed colours are kept, which makes {2, 2, 5} a list of three.
    // Values that are neither a colour nor 7 are dropped, so {9, -1, 4} leaves just 4.
    const Case cases[] = {
        {"absent gives all seven", Json::Value(), {0, 1, 2, 3, 4, 5, 6}},
        {"duplicates stay", ints({2, 2, 5}), {2, 2, 5}},
        {"more sevens than colours left stop at an empty pool",
         ints({0, 1, 2, 3, 4, 5, 6, 7, 7}),
         {0, 1, 2, 3, 4, 5, 6}},
        {"non-bird values are skipped", ints({9, -1, 4}), {4}},
        {"an empty list spawns nothing", ints({}), {}},
    };
    for (const auto& c : cases) {
        // A null list leaves the key out altogether, which is a different case from a list that is
        // present but empty.
        Json::Value extra = c.rand.isNull() ? Json::Value(Json::objectValue) : withRand(c.rand);
        auto map = build(level({"GYP"}, extra));
        if (c.expected.empty()) {
            EXPECT_FALSE(map) << c.name;
            continue;
        }
        ASSERT_TRUE(map) << c.name;
        EXPECT_EQ(spawnColours(*map), c.expected) << c.name;
    }
}

TEST(LevelReader, ExhaustedPoolDrawsNothing) {
    // Seven fixed colours leave no pool: the 7 draws nothing, so the next
    // number of the generator is still the first one after the seed.
    auto map = build(level({"GYP"}, withRand(ints({0, 1, 2, 3, 4, 5, 6, 7}))), 99);
    ASSERT_TRUE(map);
    vx::Rand48 r;
    r.seed(99);
    // The three pieces are fixed and need no draws, so any difference here would come from reading
    // the colour list.
    EXPECT_EQ(vx::randomNext(), r.next());
}

TEST(LevelReader, PieceCodes) {
    struct Case {
        const char* code;
        NodeType type;
    };
    // Up to three characters, a code is read by its first letter, so "R12" and "GYP" count as R
    // and G, while the four letters of "GYPR" give an empty cell. D and T also look at the digit
    // after them: no digit means the same as 1, "D12" still counts as D1, and a digit outside 1 to
    // 3 gives an empty cell.
    const Case cases[] = {
        {"G", NodeType::Bird0},
        {"Y", NodeType::Bird1},
        {"P", NodeType::Bird2},
        {"R", NodeType::Bird3},
        {"B", NodeType::Bird4},
        {"I", NodeType::Bird5},
        {"O", NodeType::Bird6},
        {" ", NodeType::Empty},
        {"K", NodeType::Shell},
        {"H", NodeType::Bullion},
        {"F", NodeType::Egypt},
        {"U", NodeType::CannonTop},
        {"V", NodeType::CannonBottom},
        {"A", NodeType::GuardFish},
        {"E", NodeType::GuardHat},
        {"R12", NodeType::Bird3},
        {"GM", NodeType::Bird0},
        {"GYP", NodeType::Bird0},
        {"D", NodeType::Guard},
        {"D1", NodeType::Guard},
        {"D3", NodeType::Guard},
        {"D12", NodeType::Guard},
        {"T", NodeType::Mus1},
        {"T1", NodeType::Mus1},
        {"T2", NodeType::Mus2},
        {"T3", NodeType::Mus3},
        {"T2M", NodeType::Mus2},
        // Codes no level uses read as empty cells.
        {"D4", NodeType::Empty},
        {"T0", NodeType::Empty},
        {"X", NodeType::Empty},
        {"M", NodeType::Empty},
        {"", NodeType::Empty},
        {"GYPR", NodeType::Empty},
        {"SS", NodeType::Empty},
    };
    for (const auto& c : cases) {
        Json::Value root = level({"G"});
        // Written straight into the JSON because level() makes one cell from each character and
        // would split a code such as "T2M" into three.
        root["pieces"][0][0] = c.code;
        auto map = build(root);
        ASSERT_TRUE(map) << "'" << c.code << "'";
        ASSERT_EQ(map->getNodeArray().size(), 1u);
        EXPECT_EQ(map->getNode({0, 0})->getNodeType(), c.type) << "'" << c.code << "'";
    }
}

TEST(LevelReader, TileCodes) {
    struct Case {
        const char* code;
        TilesType tile;
    };
    // J without a digit equals J1. A digit beyond 3 isn't clamped: J4 reads as a normal tile, as
    // does any other unknown code here.
    const Case cases[] = {
        {"E", TilesType::Hole},     {"S", TilesType::Stone},    {"J", TilesType::Sludge1},
        {"J1", TilesType::Sludge1}, {"J2", TilesType::Sludge2}, {"J3", TilesType::Sludge3},
        {"0", TilesType::Normal},   {"", TilesType::Normal},    {"J4", TilesType::Normal},
    };
    for (const auto& c : cases) {
        Json::Value root = level({"G"});
        root["tiles"][0][0] = c.code;
        auto map = build(root);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getTile({0, 0}), c.tile) << "'" << c.code << "'";
    }
}

TEST(LevelReader, CellsAreStoredBottomRowFirst) {
    Json::Value root = level({"GYP", "RBI"});  // top row first
    root["tiles"] = bt::rows({"ESJ", "0J20"});
    // Replaces the second row, which the line above split into four one-character cells, with
    // three cells so that "J2" stays whole.
    root["tiles"][1] = bt::row("0,J2,0");
    auto map = build(root);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getSize(), (MapSize{3, 2}));
    // The index is y times the width plus x, with y = 0 at the bottom: R at (0, 0) is 0, and G at
    // (0, 1) is 1 * 3 + 0 = 3.
    const std::vector<int> types = {3, 4, 5, 0, 1, 2};  // R B I, then G Y P
    for (int i = 0; i < 6; ++i) {
        GameNode* n = map->getNodeArray()[i].get();
        EXPECT_EQ(static_cast<int>(n->getNodeType()), types[i]) << i;
        // indexOfCoordinate must agree with the storage order, since a node's place in the array
        // is found from its coordinate.
        EXPECT_EQ(map->indexOfCoordinate(n->getMapPosition()), i);
    }
    EXPECT_EQ(map->getTile({1, 0}), TilesType::Sludge2);
    EXPECT_EQ(map->getTile({0, 1}), TilesType::Hole);
    EXPECT_EQ(map->getTile({2, 1}), TilesType::Sludge1);
}

TEST(LevelReader, SpecialGuardsAreListedInCreationOrder) {
    auto map = build(level({"AGE", "EYA"}));
    ASSERT_TRUE(map);
    const auto& guards = map->getSpecialGuardArray();
    // Only the A and E pieces are listed; the birds G and Y are not, which leaves four of the six
    // cells.
    ASSERT_EQ(guards.size(), 4u);
    // Bottom row first: E (0,0), A (2,0), then A (0,1), E (2,1).
    EXPECT_EQ(guards[0]->getMapPosition(), (MapCoordinate{0, 0}));
    EXPECT_EQ(guards[1]->getMapPosition(), (MapCoordinate{2, 0}));
    EXPECT_EQ(guards[2]->getMapPosition(), (MapCoordinate{0, 1}));
    EXPECT_EQ(guards[3]->getNodeType(), NodeType::GuardHat);
}

TEST(LevelReader, RandomPieceNeverCompletesALine) {
    // Between two fixed colour-2 birds, in a row and in a column.
    const std::vector<std::vector<std::string>> boards = {{"P@P"}, {"P", "@", "P"}, {"PP@"}, {"@", "P", "P"}};
    for (const auto& b : boards) {
        for (long seed = 0; seed < 40; ++seed) {
            auto map = build(level(b, withRand(ints({1, 2}))), seed);
            ASSERT_TRUE(map);
            for (const auto& n : map->getNodeArray()) EXPECT_TRUE(n->isBird());
            int x = b[0].size() > 1 ? static_cast<int>(b[0].find('@')) : 0;
            // Finds the random cell's y from the text, whose rows run top to bottom: in {"@", "P",
            // "P"} it is text row 0, so y = 3 - 1 - 0 = 2.
            int y = 0;
            for (int r = 0; r < static_cast<int>(b.size()); ++r)
                if (b[r].find('@') != std::string::npos) y = static_cast<int>(b.size()) - 1 - r;
            // The spawn colours are 1 and 2 and the neighbours rule out 2, so every seed must end
            // at 1, whatever the first draw was.
            EXPECT_EQ(bt::typeAt(*map, x, y), 1) << "seed " << seed;
        }
    }
}

namespace {

// True if some line of three of one bird colour includes a cell in `cells`.
bool lineThrough(const GameMap& map, const std::set<int>& cells) {
    const int w = map.getSize().width, h = map.getSize().height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Looking only right and up is enough, because each line is found from its left or
            // bottom cell. A run of four shows up as two overlapping lines of three.
            const int d[2][2] = {{1, 0}, {0, 1}};
            for (auto& dir : d) {
                int x2 = x + 2 * dir[0], y2 = y + 2 * dir[1];
                if (x2 >= w || y2 >= h) continue;
                int t = bt::typeAt(map, x, y);
                // A negative type stands for a cell without a bird, so three such cells in a row
                // don't count as a line.
                if (t < 0 || t != bt::typeAt(map, x + dir[0], y + dir[1]) || t != bt::typeAt(map, x2, y2))
                    continue;
                for (int k = 0; k < 3; ++k)
                    if (cells.count(map.indexOfCoordinate({x + k * dir[0], y + k * dir[1]}))) return true;
            }
        }
    return false;
}

}  // namespace

TEST(LevelReader, NoInitialLineThroughARandomPiece) {
    // A board of random pieces with a fixed line of three that must stay as
    // the file gives it. At most four colours can be forbidden for one cell
    // (its two row and two column neighbours), so with five colours every
    // random piece has a candidate left.
    std::vector<std::string> pieces = {"@@@@@@", "@@@@@@", "@@@@@@", "GGG@@@", "@@@@@@", "@@@@@@", "@@@@@@"};
    for (long seed = 0; seed < 60; ++seed) {
        auto map = build(level(pieces, withRand(ints({0, 1, 2, 3, 4}))), seed);
        ASSERT_TRUE(map);
        // Collects only the cells the reader filled at random. The fixed GGG is a line by itself
        // and must not fail the check, but a random piece that extends it to four must.
        std::set<int> random;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 6; ++x)
                if (pieces[6 - y][x] == '@') random.insert(map->indexOfCoordinate({x, y}));
        EXPECT_FALSE(lineThrough(*map, random)) << "seed " << seed;
        // The middle of the fixed GGG is still colour 0, so avoiding lines changed the random
        // pieces and not the given ones.
        EXPECT_EQ(bt::typeAt(*map, 1, 3), 0);
    }
}

TEST(LevelReader, FullyForbiddenRandomPieceKeepsItsFirstDraw) {
    // Row forbids 2 and column forbids 1: no colour is left for the piece.
    for (long seed : {3L, 8L, 21L}) {
        auto map = build(level({" Y ", "P@P", " Y "}, withRand(ints({1, 2}))), seed);
        ASSERT_TRUE(map);
        vx::Rand48 r;
        r.seed(seed);
        // The spawn list is {1, 2} without a 7, so no draw comes before the piece's own. A
        // remainder of 0 picks colour 1 and a remainder of 1 picks colour 2.
        int first = static_cast<int>(r.next() % 2) + 1;
        EXPECT_EQ(bt::typeAt(*map, 1, 1), first) << "seed " << seed;
        // No draw is spent on the empty candidate list.
        EXPECT_EQ(vx::randomNext(), r.next());
    }
}

TEST(LevelReader, TallBoardsStartAtTheirTopRows) {
    struct Case {
        int visible, under, startRow;
        bool scroll;
    };
    // Nine rows fit in view. The start row is the total height minus 9, but at least 0: 9 + 2
    // gives 2, 10 + 0 gives 1 and 8 + 0 gives 0. Scrolling is needed exactly when the start row is
    // above 0.
    const Case cases[] = {{8, 0, 0, false}, {9, 0, 0, false}, {9, 2, 2, true}, {10, 0, 1, true}};
    for (const auto& c : cases) {
        std::vector<std::string> pieces(c.visible + c.under, "GY");
        Json::Value root = level(pieces);
        // The table holds the visible rows and the rows under them together, so the visible height
        // is set apart: with 9 + 2 it must be 9, or the two lower rows would be counted twice.
        root["visibleSize"]["height"] = c.visible;
        if (c.under) root["numberOfRowsUnderVisibleBoard"] = c.under;
        auto map = build(root);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->getSize().height, c.visible + c.under);
        EXPECT_EQ(map->getStartPosRow(), c.startRow) << c.visible << "+" << c.under;
        EXPECT_EQ(map->getIsNeedScroll(), c.scroll) << c.visible << "+" << c.under;
    }
}

TEST(LevelReader, TargetLevelKinds) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> targets;  // (type, count) per place 1..4; type 0 = none
        MapType mapType;
        std::vector<int> types, counts;
    };
    // The file's map type 2 is refined by its targets. A first target of 3, 12 or 13 makes a guard
    // level, while the same kind in second place doesn't. Sludge, type 2, makes a sludge level
    // only when it is the sole target; everything else stays a general target level.
    const Case cases[] = {
        {"only sludge", {{2, 10}}, MapType::SludgeTarget, {2}, {10}},
        {"guard first", {{3, 4}, {7, 9}}, MapType::GuardTarget, {3, 7}, {4, 9}},
        {"guard second", {{7, 9}, {3, 4}}, MapType::Target, {7, 3}, {9, 4}},
        {"fish first", {{12, 1}}, MapType::GuardTarget, {12}, {1}},
        {"hat first", {{13, 2}, {2, 5}}, MapType::GuardTarget, {13, 2}, {2, 5}},
        {"sludge among others", {{2, 5}, {16, 3}}, MapType::Target, {2, 16}, {5, 3}},
        {"gap in the places", {{0, 99}, {8, 6}}, MapType::Target, {8}, {6}},
    };
    for (const auto& c : cases) {
        Json::Value root = level({"GYP"});
        root["mapType"] = 2;
        for (size_t i = 0; i < c.targets.size(); ++i) {
            // The keys count from 1, targetType1 with targetCount1. A place with type 0 is left
            // out together with its count, so the 99 in the gap case never appears and both lists
            // stay aligned.
            root["targetType" + std::to_string(i + 1)] = c.targets[i].first;
            root["targetCount" + std::to_string(i + 1)] = c.targets[i].second;
        }
        auto map = build(root);
        ASSERT_TRUE(map) << c.name;
        EXPECT_EQ(map->getMapType(), c.mapType) << c.name;
        std::vector<int> types;
        for (MapTargetType t : map->getTargetTypeArray()) types.push_back(static_cast<int>(t));
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(map->getTargetCountArray(), c.counts) << c.name;
        // The current counts start as a copy of the goals.
        EXPECT_EQ(map->getCurTargetCountArray(), c.counts) << c.name;
    }
}
