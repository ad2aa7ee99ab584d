// The timed cascade: an animated game played through touches ends in the
// same board as the instant resolver for the same seed and moves; the fall
// steps are waited for; missing or broken documents never stall the board;
// the per-frame check hands the end of the level to the level controller.
#include <fstream>

#include "controller_helpers.h"
#include "engine/runtime/files.h"
#include "support/paths.h"

namespace bc {
namespace {

class Cascade : public BoardTest {
  protected:
    // Plays `count` moves by touch, each the first the model accepts; the
    // board after each move.
    std::vector<std::string> playAnimated(int count) {
        std::vector<std::string> boards;
        for (int i = 0; i < count; ++i) {
            BoardMove m = firstValidSwap();
            if (m.a == m.b) break;
            driver.drag(at(m.a.x, m.a.y), at(m.b.x, m.b.y), 3);
            settle();
            EXPECT_TRUE(board->isCanTouch()) << "move " << i;
            EXPECT_TRUE(bodiesMatchModel()) << "move " << i;
            boards.push_back(snapshot(*map));
        }
        return boards;
    }
};

// Specials placed by hand before play, where the blasts before them leave
// them standing: a row bird beside a column bird, two nine birds, a super
// bird; the first three moves set them off in pairs.
void placeSpecials(GameMap& m) {
    m.getNode({3, 3})->setEffectType(NodeEffectType::Row);
    m.getNode({4, 3})->setEffectType(NodeEffectType::Col);
    m.getNode({0, 0})->setEffectType(NodeEffectType::Nine);
    m.getNode({0, 1})->setEffectType(NodeEffectType::Nine);
    m.getNode({6, 0})->setNodeType(NodeType::SuperBird);
}
const BoardMoveList kComboMoves = {BoardMove::swap({3, 3}, {4, 3}), BoardMove::swap({0, 0}, {0, 1}),
                                   BoardMove::swap({6, 0}, {6, 1})};
const std::vector<SwapKind> kComboKinds = {SwapKind::RowAndCol, SwapKind::NineAndNine,
                                           SwapKind::SuperAndBird};

std::vector<std::string> playInstant(const std::string& levelName, long seed, int count,
                                     bool specials = false) {
    vx::RefPtr<GameMap> m = loadLevel(levelName, seed);
    if (specials) placeSpecials(*m);
    BoardResolver resolver(m.get());
    resolver.startPlay();
    std::vector<std::string> boards;
    for (int i = 0; i < count; ++i) {
        BoardMove move = specials && i < static_cast<int>(kComboMoves.size()) ? kComboMoves[i] : BoardMove{};
        if (move.a == move.b) {
            BoardMoveList moves = m->getValidSwaps();
            if (moves.empty()) break;
            move = moves.front();
        }
        resolver.play(move);
        boards.push_back(snapshot(*m));
    }
    return boards;
}

TEST_F(Cascade, AnimatedGameEndsInTheInstantResolversBoard) {
    // Plain birds; then guards that move after every swap, mus, ice, sludge,
    // stone, a hole and a portal.
    struct Case {
        const char* level;
        long seed;
        int moves;
    };
    for (const Case& c : {Case{"target_7x7.json", 3, 6}, Case{"target_7x7.json", 17, 6},
                          Case{"mixed_6x6.json", 2, 6}, Case{"mixed_6x6.json", 8, 6}}) {
        SCOPED_TRACE(std::string(c.level) + " seed " + std::to_string(c.seed));
        open(c.level, c.seed);
        std::vector<std::string> animated = playAnimated(c.moves);
        ASSERT_EQ(animated.size(), static_cast<size_t>(c.moves));
        board->removeFromParent();
        board = nullptr;
        std::vector<std::string> instant = playInstant(c.level, c.seed, c.moves);
        ASSERT_EQ(instant.size(), animated.size());
        for (size_t i = 0; i < animated.size(); ++i)
            EXPECT_EQ(animated[i], instant[i]) << "after move " << i + 1;
    }
}

TEST_F(Cascade, CombinationsOfSpecialsMatchTheInstantResolver) {
    for (bool assets : {false, true}) {
        SCOPED_TRACE(assets);
        if (assets && !useBuiltAssets()) continue;
        vx::RefPtr<GameMap> m = loadLevel("target_7x7.json", 21);
        placeSpecials(*m);
        map = m;
        grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
        level = std::make_unique<StandInLevel>(map.get());
        level->layer = scene.get();
        board = GameContentLayer::create(map.get(), grid.get(), level.get());
        scene->addChild(board.get(), 2);
        driver.frames(1);
        if (assets) {
            EXPECT_NE(map->getNode({3, 3})->getAaRowArrow(), nullptr);
            EXPECT_NE(map->getNode({4, 3})->getAaColArrow(), nullptr);
            EXPECT_NE(map->getNode({0, 0})->getAaNineBack(), nullptr);
        }
        std::vector<std::string> animated;
        for (int i = 0; i < 5; ++i) {
            BoardMove mv = i < static_cast<int>(kComboMoves.size()) ? kComboMoves[i] : firstValidSwap();
            ASSERT_NE(mv.a, mv.b);
            if (i < static_cast<int>(kComboKinds.size())) {
                EXPECT_EQ(map->getSwapKind(map->getNode(mv.a), map->getNode(mv.b)), kComboKinds[i])
                    << "move " << i;
            }
            driver.tap(at(mv.a.x, mv.a.y));
            driver.tap(at(mv.b.x, mv.b.y));
            settle();
            EXPECT_TRUE(board->isCanTouch()) << "move " << i;
            EXPECT_TRUE(bodiesMatchModel()) << "move " << i;
            animated.push_back(snapshot(*map));
        }
        EXPECT_EQ(level->delLineCalls, 5);
        board->removeFromParent();
        board = nullptr;
        std::vector<std::string> instant = playInstant("target_7x7.json", 21, 5, true);
        ASSERT_EQ(instant.size(), animated.size());
        for (size_t i = 0; i < animated.size(); ++i)
            EXPECT_EQ(animated[i], instant[i]) << "after move " << i + 1;
    }
}

TEST_F(Cascade, AnimatedGameWithTheBuiltDocumentsMatchesToo) {
    if (!useBuiltAssets()) GTEST_SKIP() << "this build has no asset tree";
    open("target_7x7.json", 5);
    EXPECT_EQ(board->getPieces().documentCount(), BoardPieces::documentNames().size());
    std::vector<std::string> animated = playAnimated(4);
    board->removeFromParent();
    board = nullptr;
    EXPECT_EQ(animated, playInstant("target_7x7.json", 5, 4));
}

TEST_F(Cascade, FallStepsAreWaitedFor) {
    open("target_7x7.json");
    BoardMove m = firstValidSwap();
    driver.tap(at(m.a.x, m.a.y));
    driver.tap(at(m.b.x, m.b.y));
    // Swap, then the clear delay: the cleared cells stand empty and nothing has fallen yet.
    driver.seconds(0.15 + 0.40);
    EXPECT_TRUE(board->getIsClearing());
    EXPECT_FALSE(board->getIsFixingMap());
    driver.seconds(0.15);
    ASSERT_TRUE(board->getIsFixingMap()) << "settling after the 0.48 s clear delay";
    // While pieces fall their bodies are on the way, not at their cells yet.
    EXPECT_FALSE(bodiesMatchModel());
    settle();
    EXPECT_TRUE(bodiesMatchModel());
}

TEST_F(Cascade, BrokenAndMissingDocumentsNeverStallTheBoard) {
    // Some documents broken, the rest missing.
    std::string dir = vt::makeTempDir("docs");
    for (const char* name : {"birdclear.json", "combine.json", "Strip.json", "0_lr.json"}) {
        std::ofstream(dir + "/" + name) << "[{\"inpoint\": \"soon\", \"position\": 7}";
    }
    std::ofstream(dir + "/arrow.json") << "{\"not\": \"an array\"}";
    vx::Files::instance().setSearchPaths({dir});
    open("target_7x7.json", 9);
    EXPECT_EQ(board->getPieces().documentCount(), 0u);
    std::vector<std::string> animated = playAnimated(3);
    EXPECT_EQ(animated.size(), 3u);
    EXPECT_FALSE(map->hasAnyLine());
}

struct EndCase {
    const char* level;
    int wins, fails;
};

class LevelEnd : public BoardTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnd, PerFrameCheckHandsTheDecidedLevelToTheLevelController) {
    const EndCase& c = GetParam();
    open(c.level);
    BoardMove m = firstValidSwap();
    driver.tap(at(m.a.x, m.a.y));
    driver.tap(at(m.b.x, m.b.y));
    // Decided only once the board is at rest, not while it still clears.
    EXPECT_EQ(level->wins + level->fails, 0);
    settle();
    driver.frames(2);
    EXPECT_TRUE(board->getIsOver());
    EXPECT_EQ(level->wins, c.wins);
    EXPECT_EQ(level->fails, c.fails);
    EXPECT_FALSE(board->isCanTouch());
    // Called once, not every frame after.
    driver.seconds(1);
    EXPECT_EQ(level->wins + level->fails, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEnd,
                         ::testing::Values(EndCase{"one_move_score.json", 1, 0},
                                           EndCase{"one_move_target.json", 0, 1}));

}  // namespace
}  // namespace bc
