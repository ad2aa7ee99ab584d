// The end of a won level on the board: the banner is waited for, the moves
// left fly in as lights six at a time and go off as line birds, and the level
// controller gets the win once nothing is left.
#include "controller_helpers.h"

namespace bc {
namespace {

class Bonus : public BoardTest {};

bool anySpecial(const GameMap& map) {
    for (const auto& p : map.getNodeArray())
        if (p->getEffectType() != NodeEffectType::None || p->getNodeType() == NodeType::SuperBird)
            return true;
    return false;
}

TEST_F(Bonus, NineMovesLeftFlySixThenThreeLightsAfterTheBanner) {
    bool bannerUp = false;
    level = nullptr;
    // The level has no target left from the start: it is won with its nine moves.
    map = loadLevel("won_at_start.json", 12);
    grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
    level = std::make_unique<StandInLevel>(map.get());
    level->layer = scene.get();
    level->bannerHook = [&] { bannerUp = true; };
    board = GameContentLayer::create(map.get(), grid.get(), level.get());
    scene->addChild(board.get(), 2);
    driver.frames(2);

    ASSERT_TRUE(board->getIsOver());
    EXPECT_TRUE(board->getIsVexaTime());
    EXPECT_TRUE(bannerUp);
    EXPECT_EQ(level->banners, 1);
    EXPECT_FALSE(board->isCanTouch());
    // Nothing moves while the banner shows.
    driver.seconds(2);
    EXPECT_TRUE(level->spent.empty());
    EXPECT_EQ(level->wins, 0);

    board->boomLightBird();  // what the level does when its banner is over
    EXPECT_EQ(level->spent, std::vector<int>{6});
    EXPECT_EQ(map->getLine(), 3);
    for (int frame = 0; frame < 60 * 60 && level->wins == 0; ++frame) driver.frames(1);
    EXPECT_EQ(level->spent, (std::vector<int>{6, 3}));
    EXPECT_EQ(level->wins, 1);
    EXPECT_EQ(level->banners, 1);
    EXPECT_EQ(map->getLine(), 0);
    EXPECT_FALSE(anySpecial(*map));
    EXPECT_FALSE(map->getIsDoubleScore());
    EXPECT_GT(map->getCurScore(), 0);
    EXPECT_TRUE(bodiesMatchModel());
    driver.seconds(2);
    EXPECT_EQ(level->wins, 1) << "the win is handed over once";
}

TEST_F(Bonus, TheAnimatedBonusEndsOnTheBoardTheInstantOneLeaves) {
    map = loadLevel("won_at_start.json", 12);
    grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
    level = std::make_unique<StandInLevel>(map.get());
    board = GameContentLayer::create(map.get(), grid.get(), level.get());
    scene->addChild(board.get(), 2);
    // No banner to wait for: the board goes on with its bonus by itself.
    for (int frame = 0; frame < 60 * 60 && level->wins == 0; ++frame) driver.frames(1);
    ASSERT_EQ(level->wins, 1);

    vx::RefPtr<GameMap> instant = loadLevel("won_at_start.json", 12);
    BoardResolver resolver(instant.get());
    resolver.startPlay();
    resolver.playEndBonus();
    EXPECT_EQ(snapshot(*map), snapshot(*instant));
    EXPECT_EQ(map->getCurScore(), instant->getCurScore());
}

TEST_F(Bonus, SpecialsLeftOnTheBoardGoOffBeforeTheWin) {
    map = loadLevel("won_at_start.json", 12);
    map->setLine(0);
    map->getNode({2, 2})->setEffectType(NodeEffectType::Row);
    map->getNode({5, 1})->setEffectType(NodeEffectType::Nine);
    grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
    level = std::make_unique<StandInLevel>(map.get());
    board = GameContentLayer::create(map.get(), grid.get(), level.get());
    scene->addChild(board.get(), 2);
    driver.frames(2);
    EXPECT_EQ(level->banners, 1);
    for (int frame = 0; frame < 60 * 30 && level->wins == 0; ++frame) driver.frames(1);
    EXPECT_EQ(level->wins, 1);
    EXPECT_TRUE(level->spent.empty()) << "no moves, no lights";
    EXPECT_FALSE(anySpecial(*map));
    EXPECT_GT(map->getCurScore(), 0);
}

}  // namespace
}  // namespace bc
