// Cell geometry of the board.
#include "board/grid.h"

#include <gtest/gtest.h>

#include "engine/runtime/director.h"
#include "engine/scene/label.h"

// Checks the conversions between cell coordinates, grid positions and layer positions, then origin
// placement and the coordinate labels. With half-size 21 a cell spans 42 units, and the first cell
// starts 4 units right of and 32 above the grid's origin, so cell (3, 2) is centred at (151, 137),
// and a layer position adds the origin to that. The round trip also covers one ring of cells
// outside the 7 by 9 board.
TEST(Grid, CellCentresAndBack) {
    vx::RefPtr<Grid> grid(Grid::create({7, 9}, 21, GridAlignType::Origin, {10, 20}));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->gridPositionFromMapCoordinate({0, 0}), vx::Vec2(25, 53));
    EXPECT_EQ(grid->gridPositionFromMapCoordinate({3, 2}), vx::Vec2(4 + 21 + 42 * 3, 32 + 21 + 42 * 2));
    EXPECT_EQ(grid->layerPositionFromMapCoordinate({3, 2}), vx::Vec2(10 + 151, 20 + 137));
    for (int x = -1; x <= 7; ++x)
        for (int y = -1; y <= 9; ++y) {
            MapCoordinate c{x, y};
            vx::Vec2 centre = grid->layerPositionFromMapCoordinate(c);
            EXPECT_EQ(grid->mapCoordinateFromLayerPosition(centre), c);
            // Any point inside the cell, up to just before its far edge.
            EXPECT_EQ(grid->mapCoordinateFromLayerPosition(centre + vx::Vec2(20.9f, -21)), c);
        }
    // Just left of 4 and just below 32 must give cell -1, so the division rounds down; truncating
    // toward zero would give (0, 0).
    EXPECT_EQ(grid->mapCoordinateFromGridPosition({3.9f, 31.9f}), (MapCoordinate{-1, -1}));
    EXPECT_EQ(grid->convertToGridPosition(grid->convertToLayerPosition({5, 6})), vx::Vec2(5, 6));
}

TEST(Grid, AlignTypesPlaceTheOrigin) {
    vx::Size win = vx::Director::instance().getVisibleSize();
    float cx = (win.width - 2 * 7 * 21.f) / 2;
    float cy = (win.height - 2 * 9 * 21.f) / 2;
    const std::pair<int, vx::Vec2> cases[] = {
        {0, {cx, 50}}, {1, {30, cy}}, {2, {cx, cy}}, {3, {30, 50}}, {4, {0, 0}}, {-1, {0, 0}},
    };
    for (const auto& [align, origin] : cases) {
        // The cast lets the table pass 4 and -1, for which the origin falls back to (0, 0).
        vx::RefPtr<Grid> grid(Grid::create({7, 9}, 21, static_cast<GridAlignType>(align), {30, 50}));
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->getOrigin(), origin) << align;
        EXPECT_EQ(grid->getSize(), (MapSize{7, 9}));
    }
    EXPECT_FALSE(Grid::create({7, 9}, 0, GridAlignType::Origin, {}));
}

TEST(Grid, CoordinateNumbersLabelEveryCell) {
    vx::RefPtr<Grid> grid(Grid::create({3, 2}, 21, GridAlignType::Origin, {10, 0}));
    vx::RefPtr<vx::Node> layer(vx::Node::create());
    grid->drawCoordinateNumbers(12, layer.get());
    ASSERT_EQ(layer->getChildrenCount(), 6u);
    // Without this flag the loop would pass even if no label read "2,1".
    bool found = false;
    for (vx::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<vx::LabelTTF*>(child);
        ASSERT_NE(label, nullptr);
        if (label->getString() == "2,1") {
            found = true;
            EXPECT_EQ(label->getPosition(), grid->layerPositionFromMapCoordinate({2, 1}));
        }
    }
    EXPECT_TRUE(found);
}
