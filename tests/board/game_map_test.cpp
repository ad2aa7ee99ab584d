// The map's table, its queries and target counting.
#include "board/game_map.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "level_text.h"

using bt::build;
using bt::level;

namespace {

// Builds a target level from (type, count) pairs. The file's keys count from 1, so the first pair
// becomes targetType1 and targetCount1. The order of the pairs is the order of the counts the
// tests read back.
vx::RefPtr<GameMap> targetLevel(std::vector<std::pair<int, int>> targets,
                                std::vector<std::string> pieces = {"GYP"}) {
    Json::Value root = level(pieces);
    root["mapType"] = 2;
    for (size_t i = 0; i < targets.size(); ++i) {
        root["targetType" + std::to_string(i + 1)] = targets[i].first;
        root["targetCount" + std::to_string(i + 1)] = targets[i].second;
    }
    return build(root);
}

}  // namespace

TEST(GameMapTable, OffBoardCellsHaveNoPieceAndNoFloor) {
    auto map = build(level({"GYP", "RBI"}));
    ASSERT_TRUE(map);
    // The board is 3 wide and 2 high, so {3, 0} and {0, 2} are the first cells past its right and
    // top edges. The rest cover negative coordinates and both axes at once.
    const MapCoordinate off[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-5, -5}, {3, 2}};
    for (const auto& c : off) {
        EXPECT_EQ(map->getNode(c), nullptr) << c.x << "," << c.y;
        EXPECT_EQ(map->getTile(c), kTileOffBoard) << c.x << "," << c.y;
        EXPECT_EQ(static_cast<int>(map->getTile(c)), -1);
        map->setTileSet(c, TilesType::Stone);  // ignored
    }
    EXPECT_NE(map->getNode({2, 1}), nullptr);
    // Cells are numbered row by row from y 0: 1 * 3 + 2 = 5.
    EXPECT_EQ(map->indexOfCoordinate({2, 1}), 5);
}

TEST(GameMapTable, SwapsExchangePiecesAndCells) {
    auto map = build(level({"GYP"}));
    ASSERT_TRUE(map);
    map->getTileArray()[0] = TilesType::Sludge2;
    // Keeping the pointers shows that the pieces themselves change places, not just their types.
    GameNode* g = map->getNode({0, 0});
    GameNode* p = map->getNode({2, 0});
    map->swapMapCoordinate(0, 2);
    EXPECT_EQ(map->getNode({0, 0}), p);
    EXPECT_EQ(map->getNode({2, 0}), g);
    // The table and the position stored in a piece must change together, or code that starts from
    // the piece would look in the wrong cell.
    EXPECT_EQ(p->getMapPosition(), (MapCoordinate{0, 0}));
    EXPECT_EQ(g->getMapPosition(), (MapCoordinate{2, 0}));
    // The sludge is still at index 0 here, which shows that swapping the pieces left the floor
    // alone. Had it moved with the piece to index 2, this swap would not bring it to {1, 0}.
    map->swapTile(0, 1);
    EXPECT_EQ(map->getTile({1, 0}), TilesType::Sludge2);
    map->swapMapCoordinate(0, 7);  // off the table: nothing moves
    EXPECT_EQ(map->getNode({0, 0}), p);
}

TEST(GameMapTargets, CountsStopAtZeroAndRepeatsCountDownTogether) {
    // Type 7 is Bird0 and appears twice, with counts 3 and 1. Clearing 2 takes both down: 3 - 2 =
    // 1, and 1 - 2 stops at 0.
    auto map = targetLevel({{7, 3}, {8, 2}, {7, 1}});
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->checkIsHasTargetType(MapTargetType::Bird0));
    EXPECT_FALSE(map->checkIsHasTargetType(MapTargetType::Ice));
    map->clearTarget(MapTargetType::Bird0, 2);
    EXPECT_EQ(map->getCurTargetCountArray(), (std::vector<int>{1, 2, 0}));
    map->clearTarget(MapTargetType::Bird0, 5);
    EXPECT_EQ(map->getCurTargetCountArray(), (std::vector<int>{0, 2, 0}));
    // The original counts stay as loaded; clearing changes the current ones alone.
    EXPECT_EQ(map->getTargetCountArray(), (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(map->checkIsWin());
    map->clearTarget(MapTargetType::Bird1, 2);
    EXPECT_TRUE(map->checkIsWin());
}

TEST(GameMapTargets, ClearedPiecesCountByKind) {
    // One piece and the counts expected after it is cleared. Targets start at 1, so a 0 marks one
    // the piece counted for and a 1 marks one it did not touch.
    struct Case {
        const char* name;
        NodeType type;
        CoverType cover;
        NodeEffectType effect;
        std::vector<int> left;  // targets: Bird0, Bird5, Ice, SpecialBird, Guard, GuardFish, GuardHat
    };
    // Ice takes the hit in place of the bird: Ice1 counts for the ice target and not for the
    // colour, and Ice2 counts for nothing yet. An effect counts as a special bird on top of the
    // rest, so a row bird lowers two targets and the iced nine bird lowers ice and special.
    const Case cases[] = {
        {"plain bird 0", NodeType::Bird0, CoverType::None, NodeEffectType::None, {0, 1, 1, 1, 1, 1, 1}},
        {"plain bird 5", NodeType::Bird5, CoverType::None, NodeEffectType::None, {1, 0, 1, 1, 1, 1, 1}},
        {"bird under its last ice",
         NodeType::Bird0,
         CoverType::Ice1,
         NodeEffectType::None,
         {1, 1, 0, 1, 1, 1, 1}},
        {"bird under two layers",
         NodeType::Bird0,
         CoverType::Ice2,
         NodeEffectType::None,
         {1, 1, 1, 1, 1, 1, 1}},
        {"row bird", NodeType::Bird0, CoverType::None, NodeEffectType::Row, {0, 1, 1, 0, 1, 1, 1}},
        {"iced nine bird", NodeType::Bird5, CoverType::Ice1, NodeEffectType::Nine, {1, 1, 0, 0, 1, 1, 1}},
        {"super bird", NodeType::SuperBird, CoverType::None, NodeEffectType::None, {1, 1, 1, 0, 1, 1, 1}},
        {"guard", NodeType::Guard, CoverType::None, NodeEffectType::None, {1, 1, 1, 1, 0, 1, 1}},
        {"fish", NodeType::GuardFish, CoverType::None, NodeEffectType::None, {1, 1, 1, 1, 1, 0, 1}},
        {"hat", NodeType::GuardHat, CoverType::None, NodeEffectType::None, {1, 1, 1, 1, 1, 1, 0}},
        {"mus", NodeType::Mus2, CoverType::None, NodeEffectType::None, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // Fresh maps for each case keep one piece's counts from leaking into the next.
        auto map = targetLevel({{7, 1}, {14, 1}, {16, 1}, {17, 1}});
        ASSERT_TRUE(map);
        // Only four target places exist in a file; the guards are added by hand.
        auto more = targetLevel({{3, 1}, {12, 1}, {13, 1}});
        vx::RefPtr<GameNode> node(GameNode::create(c.type, {0, 0}));
        node->setCoverType(c.cover);
        node->setEffectType(c.effect);
        map->clearNodeTarget(node.get());
        more->clearNodeTarget(node.get());
        std::vector<int> left = map->getCurTargetCountArray();
        // Appending the guards' counts after the first four gives the order used in the table.
        for (int v : more->getCurTargetCountArray()) left.push_back(v);
        EXPECT_EQ(left, c.left) << c.name;
    }
}

TEST(GameMapTargets, SludgeLayers) {
    auto map = targetLevel({{2, 2}});
    ASSERT_TRUE(map);
    map->setTileSet({0, 0}, TilesType::Sludge3);
    map->setTileSet({1, 0}, TilesType::Sludge3);
    // An ordinary clear takes off one layer, and the target counts when the floor becomes Normal.
    // From Sludge3 that needs three clears: the count stays at 2 after the first and is 1 after
    // the third.
    map->clearTilesNode({0, 0});
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Sludge2);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 2);
    map->clearTilesNode({0, 0});
    map->clearTilesNode({0, 0});
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Normal);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 1);
    map->clearTilesNode({0, 0});  // plain floor: nothing more
    EXPECT_EQ(map->getCurTargetCountArray()[0], 1);
    // A boom takes the three layers at once but still counts one cell, 1 to 0.
    map->boomTilesNode({1, 0});
    EXPECT_EQ(map->getTile({1, 0}), TilesType::Normal);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 0);
    map->setTileSet({2, 0}, TilesType::Stone);
    // A boom leaves stone as it is; clearStone is the call that turns it into plain floor.
    map->boomTilesNode({2, 0});
    EXPECT_EQ(map->getTile({2, 0}), TilesType::Stone);
    map->clearStone({2, 0});
    EXPECT_EQ(map->getTile({2, 0}), TilesType::Normal);
}

TEST(GameMapTargets, WinTestByLevelKind) {
    struct Case {
        int mapType;
        const char* field;
        int value;
        bool won;
    };
    // Types 7 and 0 are won without any goal. A prop level is won once propCount is 0, a boss
    // level once bossHp is 0.
    const Case cases[] = {
        {7, nullptr, 0, true},     {0, nullptr, 0, true},    {3, "propCount", 2, false},
        {3, "propCount", 0, true}, {4, "bossHp", 10, false}, {4, "bossHp", 0, true},
    };
    for (const auto& c : cases) {
        Json::Value root = level({"GYP"});
        root["mapType"] = c.mapType;
        if (c.field) root[c.field] = c.value;
        auto map = build(root);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->checkIsWin(), c.won) << c.mapType << " " << (c.field ? c.field : "");
    }
    Json::Value root = level({"GYP"});
    root["levelMasteryScore1"] = 100;
    root["timeLimit"] = 0;
    root["moveLimit"] = 1;
    auto score = build(root);
    // Reaching the score is not enough while a move remains. With no moves left, 100 of 100 wins
    // and 99 does not.
    score->setCurScore(100);
    EXPECT_FALSE(score->checkIsWin());  // a move is left
    score->setLine(0);
    EXPECT_TRUE(score->checkIsWin());
    score->setCurScore(99);
    EXPECT_FALSE(score->checkIsWin());
}

TEST(GameMapQueries, BlockedCellsAndFalling) {
    // Top row first: a mus over an empty cell, a stone floor over an empty cell.
    Json::Value root = level({"T@ ", " G ", "   "}, Json::Value());
    // Rows are written top first while y counts from the bottom, so the first string is y 2 and
    // the hole in the last one lies at (1, 0). The tile rows follow the same order as the piece
    // rows.
    root["tiles"] = bt::rows({"00S", "000", "0E0"});
    root["icePos"] = bt::cells({{1, 1}});
    root["iceType"] = bt::ints({0});
    auto map = build(root);
    ASSERT_TRUE(map);
    // (0,2) mus, (1,2) bird, (2,2) stone; (1,1) iced bird; (1,0) hole.
    EXPECT_EQ(map->checkActive({0, 2}), 2);  // a mus
    EXPECT_EQ(map->checkActive({2, 2}), 2);  // stone floor
    EXPECT_EQ(map->checkActive({1, 2}), 0);  // a piece
    EXPECT_EQ(map->checkActive({0, 1}), 2);  // empty under the mus
    EXPECT_EQ(map->checkActive({2, 1}), 2);  // empty under the stone
    EXPECT_EQ(map->checkActive({0, 0}), 1);  // empty, free above
    // A cell off the board gives the same answer as an open one, so a caller that cares must test
    // the bounds itself.
    EXPECT_EQ(map->checkActive({5, 5}), 1);  // no piece object
    EXPECT_EQ(map->checkActive({1, 1}), 2);  // iced
    EXPECT_EQ(map->checkActive({1, 0}), 2);  // hole
    // The iced bird at (1, 1) hangs directly over this cell.
    EXPECT_EQ(map->hasHangThingUp({1, 0}), 1);
    EXPECT_EQ(map->hasHangThingUp({1, 2}), 0);  // above the top row
    EXPECT_TRUE(map->isNeighborBetter({0, 0}));
    EXPECT_FALSE(map->isNeighborBetter({1, 0}));  // empty but a hole
    EXPECT_FALSE(map->isNeighborBetter({1, 2}));
    // Marking the bird inactive is enough to turn the answer around; the piece stays in its cell.
    map->getNode({1, 2})->setIsInActive(true);
    EXPECT_TRUE(map->isNeighborBetter({1, 2}));
    // (1, 2) is in the top row, while (1, 1) is the centre of the 3 by 3 board.
    EXPECT_TRUE(map->isBorder(map->getNode({1, 2})));
    EXPECT_FALSE(map->isBorder(map->getNode({1, 1})));
    EXPECT_FALSE(GameMap::isTileCanStand(TilesType::Hole));
    EXPECT_FALSE(GameMap::isTileCanStand(TilesType::Stone));
    EXPECT_TRUE(GameMap::isTileCanStand(TilesType::Sludge3));
}

TEST(GameMapQueries, BirdsAroundSuperBirdsAndGuards) {
    Json::Value root = level({"YGY", "PAB", "OKT"});
    root["icePos"] = bt::cells({{0, 1}});
    root["iceType"] = bt::ints({2});
    auto map = build(root);
    ASSERT_TRUE(map);
    GameNode* fish = map->getNode({1, 1});
    GameNodeList around;
    // The neighbours are added to the list passed in, and their order is part of what is tested.
    // Up is (1, 2) and right is (2, 1).
    EXPECT_TRUE(map->isCanMoveSpecialGuard(fish, around));
    // Up, down, right, left: the iced bird on the left and the prop below do not count.
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[0]->getMapPosition(), (MapCoordinate{1, 2}));
    EXPECT_EQ(around[1]->getMapPosition(), (MapCoordinate{2, 1}));

    EXPECT_FALSE(map->isHasEnabeldSuper());
    // A super bird is enabled when it has a free bird beside it. This one has an iced bird above
    // and a prop to the right, so it does not count; the one at (2, 0) has a bird above.
    map->getNode({0, 0})->setNodeType(NodeType::SuperBird);  // neighbours: iced bird, prop
    EXPECT_FALSE(map->isHasEnabeldSuper());
    map->getNode({2, 0})->setNodeType(NodeType::SuperBird);  // neighbour above: a bird
    EXPECT_TRUE(map->isHasEnabeldSuper());

    GameNodeList shuffle = map->getCanShuffleArray();
    std::vector<int> indices;
    for (const auto& n : shuffle) indices.push_back(map->indexOfCoordinate(n->getMapPosition()));
    // The super birds at 0 and 2, the prop at 1, the iced bird at 3 and the fish at 4 are left
    // out. What remains is one bird in the middle row and the top row, in index order.
    EXPECT_EQ(indices, (std::vector<int>{5, 6, 7, 8}));
}

TEST(GameMapQueries, RandomPlainBird) {
    auto map = build(level({"GKT", "RAY"}));
    ASSERT_TRUE(map);
    // Birds: R (0,0), Y (2,0), G (0,1). Y carries an effect, R is taken.
    map->getNode({2, 0})->setEffectType(NodeEffectType::Row);
    GameNodeList taken = {map->getNode({0, 0})};
    // The seed makes the run repeatable. A single candidate is left anyway, so the expected bird
    // does not depend on the draw.
    vx::randomSeed(3);
    EXPECT_EQ(map->getRandNormalBird(taken), map->getNode({0, 1}));
    taken.push_back(map->getNode({0, 1}));
    EXPECT_EQ(map->getRandNormalBird(taken), nullptr);  // none left: no endless draw
}

TEST(GameMapQueries, ClearingEmptiesTheCellInPlace) {
    auto map = targetLevel({{12, 1}, {9, 1}}, {"AP", "EP"});
    ASSERT_TRUE(map);
    GameNode* fish = map->getNode({0, 1});
    vx::RefPtr<vx::Node> layer(vx::Node::create());
    vx::Node* body = vx::Node::create();
    layer->addChild(body);
    fish->setBody(body);
    fish->setEffectType(NodeEffectType::Col);
    map->clearNode({0, 1});
    // The cell keeps its GameNode, which is reset to Empty, so pointers to it stay valid after a
    // clear.
    EXPECT_EQ(map->getNode({0, 1}), fish);
    EXPECT_EQ(fish->getNodeType(), NodeType::Empty);
    EXPECT_EQ(fish->getEffectType(), NodeEffectType::None);
    EXPECT_EQ(fish->getBody(), nullptr);
    // The body must leave its parent as well as the piece, or the picture would stay on screen.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The cleared fish drops out of the special guard list and the hat at (0, 0) stays.
    ASSERT_EQ(map->getSpecialGuardArray().size(), 1u);
    EXPECT_EQ(map->getSpecialGuardArray()[0]->getNodeType(), NodeType::GuardHat);
    map->clearNode({1, 0});
    // The fish took the first target to 0, and the bird at (1, 0) takes the second.
    EXPECT_EQ(map->getCurTargetCountArray(), (std::vector<int>{0, 0}));
    map->clearNode({9, 9});  // off the board: nothing happens
}

TEST(GameMapQueries, CentreOfAClear) {
    auto map = build(level({"GYP"}));
    GameNodeList nodes = {map->getNode({0, 0}), map->getNode({1, 0}), map->getNode({2, 0})};
    EXPECT_EQ(GameMap::getCenterNode(nodes), nullptr);
    // The flags are set in reverse on purpose to tell two rules apart: the result is the first
    // flagged piece in list order, nodes[1], not the one flagged first.
    nodes[2]->setIsClearCenter(true);
    nodes[1]->setIsClearCenter(true);
    EXPECT_EQ(GameMap::getCenterNode(nodes), nodes[1].get());
}
