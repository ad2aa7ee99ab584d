// Starter levels of the built asset tree played to their end through
// injected touches: each is decided on the board the instant resolver ends
// with for the same seed and moves, and a won level's bonus plays out.
#include "controller_helpers.h"
#include "engine/base/random.h"

namespace bc {
namespace {

class StarterLevel : public BoardTest, public ::testing::WithParamInterface<int> {
  protected:
    vx::RefPtr<GameMap> readLevel(int n, long seed) {
        vx::randomSeed(seed);
        return vx::RefPtr<GameMap>(GameMap::create(1, n, 0));
    }
};

TEST_P(StarterLevel, PlayedByTouchToItsEndLikeTheInstantResolver) {
    if (!useBuiltAssets()) GTEST_SKIP() << "this build has no asset tree";
    const int n = GetParam();
    const long seed = 40 + n;
    map = readLevel(n, seed);
    ASSERT_TRUE(map) << "level " << n;
    grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
    level = std::make_unique<StandInLevel>(map.get());
    level->layer = scene.get();
    board = GameContentLayer::create(map.get(), grid.get(), level.get());
    scene->addChild(board.get(), 2);
    driver.frames(1);

    const int limit = map->getLine() + 1;
    int played = 0;
    settle();
    while (!board->getIsOver() && played < limit) {
        BoardMove m = firstValidSwap();
        ASSERT_NE(m.a, m.b) << "a board at rest always has a move";
        driver.drag(at(m.a.x, m.a.y), at(m.b.x, m.b.y), 3);
        settle();
        driver.frames(1);
        ++played;
    }
    ASSERT_TRUE(board->getIsOver()) << "level " << n << " not decided after " << played << " moves";
    EXPECT_EQ(level->delLineCalls, played);
    const std::string animated = level->decided;
    // A won level plays its bonus first: specials go off and the moves left
    // become line birds until none is left.
    for (int frame = 0; frame < 60 * 120 && level->wins + level->fails == 0; ++frame) driver.frames(1);
    EXPECT_EQ(level->wins + level->fails, 1);
    if (level->wins == 1) {
        EXPECT_EQ(map->getLine(), 0);
        for (const auto& p : map->getNodeArray())
            EXPECT_FALSE(p->getEffectType() != NodeEffectType::None ||
                         p->getNodeType() == NodeType::SuperBird);
        EXPECT_TRUE(bodiesMatchModel());
    }
    board->removeFromParent();
    board = nullptr;

    vx::RefPtr<GameMap> m = readLevel(n, seed);
    BoardResolver resolver(m.get());
    resolver.startPlay();
    int instantMoves = 0;
    while (!resolver.isGameWin() && !resolver.isGameFail() && instantMoves < limit) {
        BoardMoveList moves = m->getValidSwaps();
        ASSERT_FALSE(moves.empty());
        resolver.play(moves.front());
        ++instantMoves;
    }
    EXPECT_EQ(instantMoves, played);
    EXPECT_EQ(animated, snapshot(*m));
    EXPECT_EQ(level->wins == 1, resolver.isGameWin());
}

// Move-limited levels of every kind in the first chapter: score, colour
// target, sludge, props.
INSTANTIATE_TEST_SUITE_P(Chapter1, StarterLevel, ::testing::Values(1, 2, 5, 6));

}  // namespace
}  // namespace bc
