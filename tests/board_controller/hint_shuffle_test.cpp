// The board at rest: the idle hint after about five seconds without a
// touch and its end at the next touch, and the shuffle sequence of a dead
// board with its timing, its success and its failure.
#include "controller_helpers.h"

namespace bc {
namespace {

class Hint : public BoardTest {};

TEST_F(Hint, IdleHintWigglesAKeptMoveAfterFiveSecondsUntilTheNextTouch) {
    open("target_7x7.json");
    ASSERT_FALSE(board->getHintNodes().empty());
    driver.seconds(4.8);
    EXPECT_FALSE(board->getIsHinting());
    driver.seconds(0.3);
    ASSERT_TRUE(board->getIsHinting());
    GameNode* a = board->getHintShown()[0].get();
    GameNode* b = board->getHintShown()[1].get();
    EXPECT_EQ(a->getHintTargetNode(), b);
    EXPECT_TRUE(map->isValidSwap(a, b)) << "the hint shows a move the board accepts";
    for (GameNode* n : {a, b})
        EXPECT_NE(n->getBody()->getActionByTag(GameContentLayer::kHintActionTag), nullptr);

    driver.seconds(2);
    EXPECT_TRUE(board->getIsHinting()) << "it keeps wiggling while nobody touches";

    // Any touch ends it; both birds are back on their cells.
    driver.tap(at(0, 6));
    EXPECT_FALSE(board->getIsHinting());
    for (GameNode* n : {a, b})
        EXPECT_EQ(n->getBody()->getActionByTag(GameContentLayer::kHintActionTag), nullptr);
    EXPECT_TRUE(bodiesMatchModel());

    // The idle time counts again from that touch.
    driver.seconds(4.5);
    EXPECT_FALSE(board->getIsHinting());
    driver.seconds(0.7);
    EXPECT_TRUE(board->getIsHinting());
}

TEST_F(Hint, NoHintWhileTheLevelKeepsTouchesOff) {
    open("target_7x7.json");
    board->getTouchListener()->setEnabled(false);
    driver.seconds(8);
    EXPECT_FALSE(board->getIsHinting());
    board->getTouchListener()->setEnabled(true);
    driver.seconds(5.1);
    EXPECT_TRUE(board->getIsHinting());
}

TEST_F(Hint, NoHintWhileTheBoardIsBusy) {
    open("target_7x7.json");
    driver.seconds(3);
    BoardMove m = firstValidSwap();
    driver.tap(at(m.a.x, m.a.y));
    driver.tap(at(m.b.x, m.b.y));
    // Three seconds before, then the cascade: the idle time started again at the touch.
    double waited = settle();
    driver.seconds(4.9 - waited);
    EXPECT_FALSE(board->getIsHinting());
}

class Shuffle : public BoardTest {};

TEST_F(Shuffle, DeadBoardIsRearrangedAfterItsDelayAndPlaysOn) {
    open("dead_board_5x5.json", 4);
    ASSERT_TRUE(map->getHintMoveNodeArray().empty());
    const std::string before = snapshot(*map);
    const double d = (5 - 1) * 0.15 + 0.4;
    EXPECT_TRUE(board->getIsShuffleing());
    EXPECT_FALSE(board->isCanTouch());
    driver.seconds(d - 0.05);
    EXPECT_EQ(snapshot(*map), before) << "the birds stay until the banner has shown";
    driver.seconds(0.1);
    EXPECT_NE(snapshot(*map), before);
    EXPECT_TRUE(board->getIsShuffleing());
    driver.seconds(d - 0.1);
    EXPECT_TRUE(board->getIsShuffleing());
    driver.seconds(0.1);
    EXPECT_FALSE(board->getIsShuffleing());
    settle();
    EXPECT_EQ(level->failDialogs, 0);
    EXPECT_TRUE(board->isCanTouch());
    EXPECT_FALSE(map->hasAnyLine());
    EXPECT_FALSE(map->getHintMoveNodeArray().empty());
    EXPECT_TRUE(bodiesMatchModel());
}

TEST_F(Shuffle, BoardThatCannotBeRearrangedLosesTheLevel) {
    open("dead_single_bird.json");
    const double d = (3 - 1) * 0.15 + 0.4;
    EXPECT_TRUE(board->getIsShuffleing());
    // The level's own check at the start of play does not start a second shuffle.
    board->checkHintOrShuffle();
    driver.seconds(2 * d - 0.05);
    EXPECT_EQ(level->failDialogs, 0);
    driver.seconds(0.1);
    EXPECT_EQ(level->failDialogs, 1);
    EXPECT_FALSE(board->getIsShuffleing());
    driver.seconds(3);
    EXPECT_EQ(level->failDialogs, 1) << "the failure is handed over once";
}

TEST_F(Shuffle, RefreshToolRearrangesLikeTheInstantResolver) {
    open("target_7x7.json", 14);
    const std::string before = snapshot(*map);
    board->shuffleByItem();
    EXPECT_TRUE(board->getIsShuffleing());
    EXPECT_FALSE(board->isCanTouch());
    settle();
    EXPECT_TRUE(board->isCanTouch());
    EXPECT_NE(snapshot(*map), before);
    EXPECT_TRUE(bodiesMatchModel());
    EXPECT_EQ(level->delLineCalls, 0);
    const std::string animated = snapshot(*map);
    board->removeFromParent();
    board = nullptr;

    vx::RefPtr<GameMap> m = loadLevel("target_7x7.json", 14);
    BoardResolver resolver(m.get());
    resolver.startPlay();
    resolver.play(BoardMove::tool(BoardMove::Kind::Refresh, {}));
    EXPECT_EQ(animated, snapshot(*m));
}

}  // namespace
}  // namespace bc
