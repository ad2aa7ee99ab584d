// What the board builds on creation: its size and place, the floor, the
// portal and prop-exit markers, and one body per piece at its z-order;
// with the built asset tree also the pictures, covers and floor sprites.
#include "app/win_resolution_util.h"
#include "controller_helpers.h"
#include "engine/scene/clipping_node.h"

namespace bc {
namespace {

class Layout : public BoardTest {};

TEST_F(Layout, LayerIsSizedByTheBoardAndPlacedOnTheCanvas) {
    open("mixed_6x6.json");
    EXPECT_FLOAT_EQ(board->getContentSize().width, 42 * 6 + 4 + 15);
    EXPECT_FLOAT_EQ(board->getContentSize().height, 42 * 6 + 4 + 32);
    EXPECT_FLOAT_EQ(board->getAnchorPoint().x, 0.5f);
    vx::Vec2 want = WinResolutionUtil::getPositionFromWin({395, 475});
    EXPECT_FLOAT_EQ(board->getPosition().x, want.x);
    EXPECT_FLOAT_EQ(board->getPosition().y, want.y);
    // Placed by its centre: the board's middle is at that point on screen.
    vx::Vec2 middle =
        board->convertToWorldSpace({board->getContentSize().width / 2, board->getContentSize().height / 2});
    EXPECT_NEAR(middle.x, want.x, 0.01f);
    EXPECT_NEAR(middle.y, want.y, 0.01f);
    ASSERT_NE(board->getTilesLayer(), nullptr);
    EXPECT_EQ(board->getTilesLayer()->getParent(), board.get());
    EXPECT_EQ(board->getTilesLayer()->getLocalZOrder(), 1);
    // A touch at a cell's screen position finds that cell.
    MapCoordinate c = grid->mapCoordinateFromLayerPosition(board->convertToNodeSpace(at(4, 2)));
    EXPECT_EQ(c, (MapCoordinate{4, 2}));
}

TEST_F(Layout, EveryPieceGetsABodyAtItsCellAndZOrder) {
    open("mixed_6x6.json");
    EXPECT_TRUE(bodiesMatchModel());
    struct Case {
        MapCoordinate cell;
        int z;
    };
    for (const Case& c :
         {Case{{1, 4}, 3} /* mus */, Case{{3, 4}, 3} /* guard */, Case{{0, 4}, 3} /* moving guard */,
          Case{{0, 0}, 4} /* iced bird */, Case{{2, 2}, 4} /* bird */}) {
        GameNode* n = map->getNode(c.cell);
        ASSERT_TRUE(n && n->getBody()) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(n->getBody()->getLocalZOrder(), c.z) << c.cell.x << "," << c.cell.y;
        EXPECT_FLOAT_EQ(n->getBody()->getContentSize().width, 42);
    }
    EXPECT_EQ(map->getNode({2, 3})->getBody(), nullptr) << "a hole holds no piece";
    EXPECT_EQ(map->getNode({5, 5})->getBody(), nullptr) << "a stone cell holds no piece";
}

TEST_F(Layout, PortalMouthsGetTheirClippingNodes) {
    open("mixed_6x6.json");
    // Tag x * 100 + y + 1000; the stencil sits on the cell past the mouth.
    auto* enter = dynamic_cast<vx::ClippingNode*>(board->getChildByTag(1 * 100 + 1 + 1000));
    auto* exit = dynamic_cast<vx::ClippingNode*>(board->getChildByTag(4 * 100 + 4 + 1000));
    ASSERT_TRUE(enter && exit);
    EXPECT_EQ(enter->getStencil()->getPosition(), grid->layerPositionFromMapCoordinate({1, 0}));
    EXPECT_EQ(exit->getStencil()->getPosition(), grid->layerPositionFromMapCoordinate({4, 5}));
}

TEST_F(Layout, BuiltAssetsGivePicturesCoversFloorAndMarkers) {
    if (!useBuiltAssets()) GTEST_SKIP() << "this build has no asset tree";
    size_t sceneChildren = scene->getChildrenCount();
    open("mixed_6x6.json");
    EXPECT_EQ(board->getPieces().documentCount(), BoardPieces::documentNames().size());
    GameNode* bird = map->getNode({2, 2});
    EXPECT_NE(bird->getBody()->getChildByTag(BoardPieces::kPictureTag), nullptr);
    GameNode* iced = map->getNode({0, 0});
    EXPECT_NE(iced->getBody()->getChildByTag(BoardPieces::kCoverTag), nullptr);
    GameNode* guard = map->getNode({3, 4});
    EXPECT_NE(guard->getAaGuardObject(), nullptr);
    // Floor: one chequer sprite per cell that is not a hole, a second on odd cells, and the tiles.
    TilesLayer* tiles = board->getTilesLayer();
    EXPECT_NE(tiles->tileSprite(map->indexOfCoordinate({5, 5})), nullptr) << "stone";
    EXPECT_NE(tiles->tileSprite(map->indexOfCoordinate({4, 0})), nullptr) << "sludge";
    size_t cells = 0, odd = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            if (map->getTile({x, y}) != TilesType::Hole) ++cells, odd += (x + y) % 2;
    EXPECT_EQ(tiles->getChildrenCount(), cells + odd + 2);
    // The prop-exit corner sits on the level's own layer.
    EXPECT_EQ(scene->getChildrenCount(), sceneChildren + 2);
}

}  // namespace
}  // namespace bc
