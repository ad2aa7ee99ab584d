// What a piece is, what it is worth and how it is drawn.
#include "board/game_node.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include "board/game_map.h"
#include "timeline/aa_object.h"

namespace {

// Makes a piece that belongs to no map. Position {2, 3} is fixed because StartsAsCreated expects
// it; the other tests do not depend on it.
vx::RefPtr<GameNode> piece(NodeType t, CoverType c = CoverType::None,
                           NodeEffectType e = NodeEffectType::None) {
    vx::RefPtr<GameNode> n(GameNode::create(t, {2, 3}));
    n->setCoverType(c);
    n->setEffectType(e);
    return n;
}

}  // namespace

TEST(GameNode, StartsAsCreated) {
    auto n = piece(NodeType::Bird4);
    EXPECT_EQ(n->getNodeType(), NodeType::Bird4);
    EXPECT_EQ(n->getMapPosition(), (MapCoordinate{2, 3}));
    // The move target starts at {0, 0} and not at the piece's own cell, so it has to be set before
    // it is used.
    EXPECT_EQ(n->getMoveTargetPos(), (MapCoordinate{0, 0}));
    EXPECT_EQ(n->getBoomMeNodeType(), NodeType::Empty);
    EXPECT_FLOAT_EQ(n->getScoreRate(), 1.0f);
    EXPECT_EQ(n->getBody(), nullptr);
    EXPECT_EQ(n->getAaCannon(), nullptr);
    EXPECT_EQ(n->getHintTargetNode(), nullptr);
}

TEST(GameNode, Predicates) {
    // bird prop cannon mus ice guard touch boom move rate
    struct Case {
        const char* name;
        vx::RefPtr<GameNode> node;
        bool flags[10];
    };
    // The rows show what a modifier costs. A row effect changes just the last flag, so such a bird
    // is no longer rated, and ice changes just the move flag. A super bird is not a bird here,
    // though it can be touched and moved. Props move but cannot boom, and guards are the reverse.
    const Case cases[] = {
        {"plain bird", piece(NodeType::Bird6), {1, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {"row bird",
         piece(NodeType::Bird0, CoverType::None, NodeEffectType::Row),
         {1, 0, 0, 0, 0, 0, 1, 1, 1, 0}},
        {"iced bird", piece(NodeType::Bird2, CoverType::Ice3), {1, 0, 0, 0, 1, 0, 1, 1, 0, 1}},
        {"super bird", piece(NodeType::SuperBird), {0, 0, 0, 0, 0, 0, 1, 1, 1, 0}},
        {"mus", piece(NodeType::Mus2), {0, 0, 0, 1, 0, 0, 0, 1, 0, 1}},
        {"guard", piece(NodeType::Guard), {0, 0, 0, 0, 0, 1, 0, 1, 0, 1}},
        {"fish", piece(NodeType::GuardFish), {0, 0, 0, 0, 0, 1, 0, 1, 0, 1}},
        {"shell", piece(NodeType::Shell), {0, 1, 0, 0, 0, 0, 1, 0, 1, 1}},
        {"statue", piece(NodeType::Egypt), {0, 1, 0, 0, 0, 0, 1, 0, 1, 1}},
        {"cannon", piece(NodeType::CannonBottom), {0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"empty", piece(NodeType::Empty), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const GameNode& n = *c.node;
        bool got[10] = {n.isBird(),  n.isProp(),       n.isCannon(),     n.isMus(),     n.isIce(),
                        n.isGuard(), n.isCanBeTouch(), n.getIsCanBoom(), n.isCanMove(), n.isCanRateScore()};
        // The index in the message is the column of the flag, so "flag 8" is isCanMove.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], c.flags[i]) << c.name << " flag " << i;
    }
}

TEST(GameNode, CountScoreRaisesToTheLeastWorth) {
    // One piece with its score before and after countScore.
    struct Case {
        const char* name;
        vx::RefPtr<GameNode> node;
        int before, after;
    };
    // Effects and super birds have a floor: 100 for row and column, 150 for nine, 300 for a super
    // bird, and a higher score is kept, as 120 and 160 show. A plain bird is set outright, so 70
    // falls to 20. Ice makes no difference. A cannon and a bird with the Super effect keep the
    // score they had.
    const Case cases[] = {
        {"col bird", piece(NodeType::Bird1, CoverType::None, NodeEffectType::Col), 0, 100},
        {"row bird at 99", piece(NodeType::Bird1, CoverType::None, NodeEffectType::Row), 99, 100},
        {"row bird above 99", piece(NodeType::Bird1, CoverType::None, NodeEffectType::Row), 120, 120},
        {"nine bird", piece(NodeType::Bird3, CoverType::None, NodeEffectType::Nine), 149, 150},
        {"nine bird above", piece(NodeType::Bird3, CoverType::None, NodeEffectType::Nine), 160, 160},
        {"super bird", piece(NodeType::SuperBird), 250, 300},
        {"super bird above", piece(NodeType::SuperBird), 400, 400},
        {"plain bird", piece(NodeType::Bird0), 70, 20},
        {"iced plain bird is a plain bird", piece(NodeType::Bird0, CoverType::Ice2), 0, 20},
        {"iced row bird", piece(NodeType::Bird0, CoverType::Ice1, NodeEffectType::Row), 0, 100},
        {"mus", piece(NodeType::Mus3), 0, 50},
        {"prop", piece(NodeType::Bullion), 0, 500},
        {"guard", piece(NodeType::GuardHat), 0, 100},
        {"cannon", piece(NodeType::CannonTop), 7, 7},
        {"bird turning super", piece(NodeType::Bird2, CoverType::None, NodeEffectType::Super), 5, 5},
    };
    for (const auto& c : cases) {
        // The score has to be set first because countScore works from the value already stored in
        // the piece.
        c.node->setCoScore(c.before);
        c.node->countScore();
        EXPECT_EQ(c.node->getCoScore(), c.after) << c.name;
    }
}

TEST(GameNode, PictureNames) {
    // Types without a picture fall back to "debug.png". That covers Empty, the cannon cells and a
    // number outside the enum such as 42, so a bad type gives a visible placeholder name.
    const std::pair<NodeType, const char*> bodies[] = {
        {NodeType::Bird0, "0.png"},
        {NodeType::Bird6, "6.png"},
        {NodeType::SuperBird, "SupermanEgg.png"},
        {NodeType::Mus1, "mus1.png"},
        {NodeType::Mus3, "mus3.png"},
        {NodeType::Guard, "guard.png"},
        {NodeType::Shell, "Shell.png"},
        {NodeType::Bullion, "bullion.png"},
        {NodeType::Egypt, "Egypt.png"},
        {NodeType::GuardFish, "s2.png"},
        {NodeType::GuardHat, "s3.png"},
        {NodeType::Empty, "debug.png"},
        {NodeType::CannonTop, "debug.png"},
        {static_cast<NodeType>(42), "debug.png"},
    };
    for (const auto& [type, name] : bodies) EXPECT_EQ(piece(type)->getNodeFileName(), name);
    // The number in the cover's name follows the ice layer, and a piece without a cover gets the
    // fallback name too.
    EXPECT_EQ(piece(NodeType::Bird0, CoverType::Ice1)->getCoverNodeFileName(), "Congelation1.png");
    EXPECT_EQ(piece(NodeType::Bird0, CoverType::Ice3)->getCoverNodeFileName(), "Congelation3.png");
    EXPECT_EQ(piece(NodeType::Bird0)->getCoverNodeFileName(), "debug.png");
}

namespace {

// A one-layer animation whose root node hangs under `parent`.
AAObject* animationUnder(vx::Node* parent) {
    // The object starts with a reference of its own from new. The tests let go of it by draining
    // the autorelease pool.
    auto* object = new AAObject();
    const char* doc =
        R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":1,"filename":"layer1","comment":["type:3"]}])";
    // EXPECT is used because a googletest ASSERT cannot stand in a function that returns a value.
    // If loading fails and there is no root node, nothing is hung and the callers' child counts
    // reveal it.
    EXPECT_TRUE(object->initWithStrAndSheetFileSoundFolderDelegate(doc, "", nullptr));
    if (object->getRootNode()) parent->addChild(object->getRootNode());
    return object;
}

}  // namespace

TEST(GameNode, CleaningAnAnimationTakesItOffTheBoard) {
    // Declared outside the block so that it outlives the piece and can be inspected after the
    // piece is destroyed.
    vx::RefPtr<vx::Node> board(vx::Node::create());
    {
        auto n = piece(NodeType::Guard);
        // Three different slots are filled so the steps below can tell which call empties which.
        // The board goes from 3 children to 2 after cleanAALight and to 1 after cleanAll.
        n->setAaLight(animationUnder(board.get()));
        n->setAaNineFront(animationUnder(board.get()));
        n->setAaGuardObject(animationUnder(board.get()));
        ASSERT_EQ(board->getChildrenCount(), 3u);
        n->cleanAALight();
        EXPECT_EQ(n->getAaLight(), nullptr);
        EXPECT_EQ(board->getChildrenCount(), 2u);
        n->cleanAALight();  // twice is harmless
        n->cleanAll();      // leaves the guard's own animation
        EXPECT_EQ(n->getAaNineFront(), nullptr);
        EXPECT_NE(n->getAaGuardObject(), nullptr);
        EXPECT_EQ(board->getChildrenCount(), 1u);
        vx::AutoreleasePool::current().drain();  // the creator's reference
    }
    // The piece going cleans the guard animation too.
    EXPECT_EQ(board->getChildrenCount(), 0u);
}

TEST(GameNode, TheMapCleansACannonOnceForBothCells) {
    vx::RefPtr<vx::Node> board(vx::Node::create());
    // Holds the upper cannon piece past the end of the map, so the state the map leaves it in can
    // be read.
    vx::RefPtr<GameNode> top;
    {
        Json::Value root(Json::objectValue);
        root["visibleSize"]["width"] = 1;
        root["visibleSize"]["height"] = 2;
        root["tiles"] = Json::Value(Json::arrayValue);
        root["pieces"] = Json::Value(Json::arrayValue);
        // Rows go in top first, so "U" becomes the cell at y 1 and "V" the one at y 0. The tile
        // rows are empty arrays, and the board must still build.
        for (const char* code : {"U", "V"}) {
            Json::Value row(Json::arrayValue);
            row.append(code);
            root["pieces"].append(row);
            root["tiles"].append(Json::Value(Json::arrayValue));
        }
        vx::RefPtr<GameMap> map(GameMap::createFromJson(Json::FastWriter().write(root)));
        ASSERT_TRUE(map);
        AAObject* cannon = animationUnder(board.get());
        // Both cells point at one object. Cleaning it through one cell must not leave the other
        // with a pointer to clean again.
        map->getNode({0, 0})->setAaCannon(cannon);
        map->getNode({0, 1})->setAaCannon(cannon);
        top = map->getNode({0, 1});  // outlives the map
        vx::AutoreleasePool::current().drain();
    }
    EXPECT_EQ(board->getChildrenCount(), 0u);
    // The piece is still alive here, so a pointer that had not been reset would refer to an
    // animation already cleaned.
    EXPECT_EQ(top->getAaCannon(), nullptr);
}

TEST(GameNode, ClearingAGuardCleansItsIdleAnimation) {
    Json::Value root(Json::objectValue);
    root["visibleSize"]["width"] = 2;
    root["visibleSize"]["height"] = 1;
    root["tiles"] = Json::Value(Json::arrayValue);
    root["pieces"] = Json::Value(Json::arrayValue);
    // The row is appended empty and filled in place, giving a board one cell high with a guard at
    // (0, 0) and a bird beside it.
    root["pieces"].append(Json::Value(Json::arrayValue));
    root["pieces"][0].append("D3");
    root["pieces"][0].append("G");
    vx::RefPtr<GameMap> map(GameMap::createFromJson(Json::FastWriter().write(root)));
    ASSERT_TRUE(map);
    vx::RefPtr<vx::Node> board(vx::Node::create());
    GameNode* guard = map->getNode({0, 0});
    vx::Node* body = vx::Node::create();
    board->addChild(body);
    guard->setBody(body);
    // The animation hangs under the guard's body, not directly under the board, so both links have
    // to be undone: the body from the board and the animation from the body.
    guard->setAaGuardObject(animationUnder(body));
    map->clearNode({0, 0});
    EXPECT_EQ(guard->getAaGuardObject(), nullptr);
    EXPECT_EQ(guard->getBody(), nullptr);
    EXPECT_EQ(board->getChildrenCount(), 0u);
    // Zero children on the board would not prove this, since removing the body alone also takes
    // the animation out of view. The pool is not drained before this line, as that could free the
    // body while it is still being read.
    EXPECT_EQ(body->getChildrenCount(), 0u);
}
