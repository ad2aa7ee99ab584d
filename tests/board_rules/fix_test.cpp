// Settling: straight falls, diagonal slides past blockers with the
// alternating side, waiting holes, portals, spawning and props.
#include <gtest/gtest.h>

#include "rules_support.h"

using bt::build;
using bt::level;

namespace {

// The piece objects of the given cells, to follow them through a settle.
std::vector<GameNode*> nodesAt(const GameMap& map, std::initializer_list<MapCoordinate> cells) {
    std::vector<GameNode*> out;
    for (const auto& c : cells) out.push_back(map.getNode(c));
    return out;
}

}  // namespace

TEST(Settling, HolesUnderStonesFillFromAlternatingSides) {
    // Stones over (1,0) and (3,0): the first hole takes its upper-left piece,
    // the second, with the preference flipped, its upper-right one.
    Json::Value l = level({"GYPRG", "YPRGY", "P R P", "R G R"});
    rt::setTile(l, 1, 1, "S");
    rt::setTile(l, 3, 1, "S");
    auto map = build(l);
    ASSERT_TRUE(map);
    auto before = nodesAt(*map, {{0, 1}, {2, 1}, {4, 1}});
    map->fixMap();
    EXPECT_EQ(map->getNode({1, 0}), before[0]);
    EXPECT_EQ(map->getNode({3, 0}), before[2]);
    EXPECT_EQ(map->getTile({1, 1}), TilesType::Stone);
    EXPECT_TRUE(rt::isEmpty(*map, 1, 1));
    EXPECT_TRUE(map->getSlideLeftFirst()) << "the preference is reset after settling";
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y)
            if (map->getTile({x, y}) != TilesType::Stone) {
                EXPECT_FALSE(rt::isEmpty(*map, x, y)) << x << "," << y;
            }
}

TEST(Settling, HoleUnderHoleWaitsAndPiecesFallOneCellPerStep) {
    auto map = build(level({"G", "Y", " ", " "}));
    rt::Recorder rec;
    map->setBoardEvents(&rec);
    GameNode* g = map->getNode({0, 3});
    GameNode* y = map->getNode({0, 2});
    map->fixMap();
    EXPECT_EQ(map->getNode({0, 0}), y);
    EXPECT_EQ(map->getNode({0, 1}), g);
    // Each fell two cells, one per step, never waiting.
    ASSERT_EQ(rec.fallsOf(y), 2);
    ASSERT_EQ(rec.fallsOf(g), 2);
    for (const auto& f : rec.falls) {
        if (f.node != y && f.node != g) continue;
        EXPECT_EQ(f.from.y - f.to.y, 1);
        EXPECT_FLOAT_EQ(f.delay, 0.0f);
    }
    // New pieces enter one step later for each one before them in the column.
    std::vector<float> spawnDelays;
    for (const auto& f : rec.falls)
        if (f.from.y == 4) spawnDelays.push_back(f.delay);
    ASSERT_EQ(spawnDelays.size(), 2u);
    EXPECT_FLOAT_EQ(spawnDelays[0], 0.0f);
    EXPECT_FLOAT_EQ(spawnDelays[1], 0.12f);
    EXPECT_EQ(map->getAllMoveCount(), 0);
    map->setBoardEvents(nullptr);
}

TEST(Settling, IceAndMusNeverFallAndPiecesSlidePastThem) {
    Json::Value l = level({"GYP", "RTG", "Y P", "RPG"});
    l["icePos"] = bt::cells({{0, 2}});
    l["iceType"] = bt::ints({1});
    auto map = build(l);
    // Empty the cells under the mus (1,2) and under the iced bird (0,2).
    map->clearNode({1, 1});
    map->clearNode({0, 1});
    GameNode* mus = map->getNode({1, 2});
    GameNode* iced = map->getNode({0, 2});
    map->fixMap();
    EXPECT_EQ(map->getNode({1, 2}), mus);
    EXPECT_EQ(map->getNode({0, 2}), iced);
    EXPECT_FALSE(rt::isEmpty(*map, 1, 1));
    // (0,1) sits under ice, and its only upper neighbours are the mus and
    // off the board: it stays a hole rather than being filled wrongly.
    EXPECT_TRUE(rt::isEmpty(*map, 0, 1));
}

TEST(Settling, PortalExitFillsOnlyThroughItsPortal) {
    Json::Value l = level({"GYP", "RG ", "YPG"});
    l["crossEnter"] = bt::cells({{0, 0}});
    l["crossExit"] = bt::cells({{2, 1}});
    auto map = build(l);
    rt::Recorder rec;
    map->setBoardEvents(&rec);
    GameNode* entering = map->getNode({0, 0});
    GameNode* above = map->getNode({2, 2});
    map->fixMap();
    EXPECT_EQ(map->getNode({2, 1}), entering);
    EXPECT_EQ(map->getNode({2, 2}), above) << "the piece over a portal exit does not fall into it";
    ASSERT_EQ(rec.crosses.size(), 1u);
    EXPECT_EQ(rec.crosses[0].first, entering);
    EXPECT_FALSE(rt::isEmpty(*map, 0, 0)) << "the portal entrance fills from above";
    map->setBoardEvents(nullptr);
}

TEST(Settling, SecondPropEntersOnlyAfterTheFirstIsCollected) {
    Json::Value l = level({" ", " ", " "});
    l["mapType"] = 3;
    l["propType"] = 1;
    l["propCount"] = 2;
    l["propAppear"] = 0;
    l["hint"] = bt::cells({{0, 0}});
    auto map = build(l);
    auto props = [&] {
        int n = 0;
        for (const auto& p : map->getNodeArray()) n += p->isProp();
        return n;
    };
    map->fixMap();
    EXPECT_EQ(props(), 1);
    EXPECT_EQ(map->getpropAppear(), 1);
    EXPECT_EQ(map->getNode({0, 0})->getNodeType(), NodeType::Shell);
    // Refills before it is collected bring birds only.
    map->clearNode({0, 1});
    map->fixMap();
    EXPECT_EQ(props(), 1);
    EXPECT_TRUE(map->collectProps());
    EXPECT_EQ(map->getCurPropCount(), 1);
    map->fixMap();
    EXPECT_EQ(props(), 1);
    EXPECT_EQ(map->getpropAppear(), 2);
    EXPECT_EQ(map->getNode({0, 2})->getNodeType(), NodeType::Shell);
}
