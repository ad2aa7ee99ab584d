// Ice, mus, guards, sludge, stone, cannons and the moving guards around a clear.
#include <gtest/gtest.h>

#include "board/board_resolver.h"
#include "rules_support.h"

using bt::build;
using bt::level;

namespace {

// Sets up a target level with a single target. The count is what remains to be cleared, so the
// tests expect it to fall towards 0.
Json::Value targetLevel(std::vector<std::string> rows, int type, int count) {
    Json::Value l = level(rows);
    l["mapType"] = 2;
    l["targetType1"] = type;
    l["targetCount1"] = count;
    return l;
}

// Clears the first group the scan finds, as one scan would.
void clearFirstGroup(GameMap& map) {
    GameNodeList group;
    ClearType type;
    // A failed ASSERT here returns from this helper alone; the calling test carries on with its
    // own checks.
    ASSERT_TRUE(map.findClearGroup(group, type));
    map.clearGroup(group, type);
}

}  // namespace

// One hit leaves Ice1, so iceType 1 stands for two layers here. The target stays at 1 after the
// first hit and drops to 0 with the second, which removes the last layer and the bird together.
TEST(Obstacles, IceLosesOneLayerPerHitAndCountsWhenTheLastGoes) {
    Json::Value l = targetLevel({"YPR", "GGG"}, static_cast<int>(MapTargetType::Ice), 1);
    l["icePos"] = bt::cells({{1, 0}});
    l["iceType"] = bt::ints({1});
    auto map = build(l);
    GameNode* iced = map->getNode({1, 0});
    clearFirstGroup(*map);
    EXPECT_EQ(iced->getNodeType(), NodeType::Bird0) << "the bird stays under its last layer";
    EXPECT_EQ(iced->getCoverType(), CoverType::Ice1);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 1);
    map->hitCell({1, 0});
    map->resetBoomMarks();
    EXPECT_EQ(iced->getNodeType(), NodeType::Empty);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 0);
    map->hitCell({0, 1});  // more clears never take a target below 0
    // Nothing remains of the target at this point, so taking 5 more must stop at 0 and not run to
    // -5.
    map->clearTarget(MapTargetType::Ice, 5);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 0);
}

// The mus at (1,1) touches two clearing birds, (0,1) and (1,0). Counting each neighbour would take
// both layers at once; one scan may only turn Mus2 into Mus1.
TEST(Obstacles, MusLosesOneLayerPerScanHowEverManyBirdsClearBesideIt) {
    // An L whose two arms both touch the mus.
    auto map = build(level({"G,P,R", "G,T2,Y", "G,G,G"}));
    GameNode* mus = map->getNode({1, 1});
    ASSERT_EQ(mus->getNodeType(), NodeType::Mus2);
    CascadeState state;
    ASSERT_EQ(map->checkAndCleanMap(state, false), ScanOutcome::Cleared);
    EXPECT_EQ(mus->getNodeType(), NodeType::Mus1);
    // The flag has to be down again once the scan is over.
    EXPECT_FALSE(mus->getISMusClear());
    // A blast takes a layer straight away.
    map->hitCell({1, 1});
    map->resetBoomMarks();
    EXPECT_EQ(mus->getNodeType(), NodeType::Empty);
}

// The guard at (1,1) is not part of the group. It goes because the G below it at (1,0) clears.
TEST(Obstacles, GuardBesideAMatchGoesAndCounts) {
    auto map = build(targetLevel({"YDP", "GGG"}, static_cast<int>(MapTargetType::Guard), 1));
    clearFirstGroup(*map);
    EXPECT_TRUE(rt::isEmpty(*map, 1, 1));
    EXPECT_EQ(map->getCurTargetCountArray()[0], 0);
}

TEST(Obstacles, SludgeLosesALayerUnderAMatchAndAllUnderABlast) {
    Json::Value l = targetLevel({"YPRY", "GGGP"}, static_cast<int>(MapTargetType::Sludge), 2);
    rt::setTile(l, 0, 0, "J2");
    rt::setTile(l, 3, 1, "J3");
    rt::setTile(l, 1, 1, "S");
    // Row 0 of the text is the top row, y 1, so this takes the piece off cell (1,1), which has
    // just become stone floor.
    l["pieces"][0][1] = " ";
    auto map = build(l);
    clearFirstGroup(*map);
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Sludge1);
    // Taking one of two layers does not count; a sludge cell counts when its last layer goes.
    EXPECT_EQ(map->getCurTargetCountArray()[0], 2);
    // The blast covers x 1 to 3 around (2,1). It reaches the sludge at (3,1) and the stone at
    // (1,1), but not (0,0). Only the sludge lowers the target, from 2 to 1.
    map->useDiamondItemNine(map->getNode({2, 1}));
    EXPECT_EQ(map->getTile({3, 1}), TilesType::Normal) << "a blast takes every layer";
    EXPECT_EQ(map->getTile({1, 1}), TilesType::Normal) << "a blast breaks a stone floor";
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Sludge1) << "out of the blast's reach";
    EXPECT_EQ(map->getCurTargetCountArray()[0], 1);
}

TEST(Obstacles, CannonChargedBesideAClearFiresAtTheEndOfTheScan) {
    auto map = build(level(rt::noLineRows(7, 7)));
    // A cannon at (0,2)-(0,3) with a line of three beside its lower cell.
    map->getNode({0, 3})->setNodeType(NodeType::CannonTop);
    map->getNode({0, 2})->setNodeType(NodeType::CannonBottom);
    for (int x = 1; x <= 3; ++x) map->getNode({x, 2})->setNodeType(NodeType::Bird3);
    rt::Recorder rec;
    map->setBoardEvents(&rec);
    CascadeState state;
    ASSERT_EQ(map->checkAndCleanMap(state, false), ScanOutcome::Cleared);
    ASSERT_EQ(rec.cannons.size(), 1u);
    EXPECT_EQ(rec.cannons[0].size(), 3u);
    for (const auto& c : rec.cannons[0]) EXPECT_TRUE(rt::isEmpty(*map, c.x, c.y));
    // Firing uses up the charge, but the cannon itself stays on the board.
    EXPECT_FALSE(map->getNode({0, 2})->getIsCannonActive());
    EXPECT_EQ(map->getNode({0, 2})->getNodeType(), NodeType::CannonBottom);
    // The recorder is declared after the map and so destroyed before it; detaching it keeps the
    // map from holding a dangling pointer.
    map->setBoardEvents(nullptr);
}

TEST(Obstacles, MovingGuardStepsOnceAfterTheBoardSettlesFromAValidSwap) {
    std::vector<std::string> rows = rt::noLineRows(6, 6);
    rt::put(rows, 5, 5, 'A');
    // A swap at the bottom: (0,0) G and (0,1) P make G G G in row 0? Build it.
    rows[5] = "GPGGYP";
    auto map = build(level(rows));
    ASSERT_EQ(map->getSpecialGuardArray().size(), 1u);
    GameNode* fish = map->getSpecialGuardArray()[0].get();
    rt::Recorder rec;
    BoardResolver resolver(map.get(), &rec);
    // After this swap column 4 reads P G G P P from y 1 upward, which has no three in a row, so
    // the swap is refused.
    MoveResult invalid = resolver.play(BoardMove::swap({4, 4}, {4, 3}));
    EXPECT_FALSE(invalid.valid);
    EXPECT_TRUE(rec.guardMoves.empty()) << "no turn without a valid swap";
    BoardMoveList moves = map->getValidSwaps();
    ASSERT_FALSE(moves.empty());
    MoveResult r = resolver.play(moves[0]);
    ASSERT_TRUE(r.valid);
    // The move may have cleared the guard, so its step is checked only if it is still there.
    // Exactly one step is expected, however many scans the move took.
    if (fish->getNodeType() == NodeType::GuardFish) {
        ASSERT_EQ(rec.guardMoves.size(), 1u);
        EXPECT_EQ(fish->getMapPosition(), rec.guardMoves[0].second);
    }
    EXPECT_FALSE(resolver.state().guardTurn);
}
