// Touch and swap through injected touches: the swing back of a swap that
// makes no line, a valid swap that spends one move and cascades until the
// board takes touches again, diagonal taps, drags, timed score levels, and
// touches refused while the board is busy.
#include <cmath>

#include "controller_helpers.h"

namespace bc {
namespace {

class TouchSwap : public BoardTest {};

TEST_F(TouchSwap, SwapWithoutALineSwingsBackInFourTenthsAndSpendsNothing) {
    open("target_7x7.json");
    BoardMove m = firstInvalidSwap();
    ASSERT_NE(m.a, m.b);
    const std::string before = snapshot(*map);
    GameNode* a = map->getNode(m.a);
    GameNode* b = map->getNode(m.b);

    driver.tap(at(m.a.x, m.a.y));
    EXPECT_EQ(board->getSelectedNode(), a);
    driver.touchDown(at(m.b.x, m.b.y));
    EXPECT_TRUE(board->getIsSwapping());
    EXPECT_FALSE(board->isCanTouch());

    // Halfway, the two bodies are on their way to each other's cell.
    driver.seconds(0.15);
    EXPECT_NEAR(a->getBody()->getPosition().x, grid->layerPositionFromMapCoordinate(m.b).x, 0.5f);
    driver.seconds(0.22);
    EXPECT_TRUE(board->getIsSwapping()) << "still swinging back at 0.37 s";
    driver.seconds(0.05);
    EXPECT_FALSE(board->getIsSwapping()) << "done by 0.42 s";
    driver.touchUp(at(m.b.x, m.b.y));

    EXPECT_EQ(level->delLineCalls, 0);
    EXPECT_EQ(snapshot(*map), before);
    EXPECT_EQ(map->getNode(m.a), a);
    EXPECT_EQ(map->getNode(m.b), b);
    EXPECT_TRUE(bodiesMatchModel());
    EXPECT_TRUE(board->isCanTouch());
    EXPECT_EQ(board->getSelectedNode(), nullptr);
}

TEST_F(TouchSwap, ValidTapTapSwapSpendsOneMoveCascadesAndHandsBackTheBoard) {
    open("target_7x7.json");
    BoardMove m = firstValidSwap();
    ASSERT_NE(m.a, m.b);
    const int lineBefore = map->getLine();

    driver.tap(at(m.a.x, m.a.y));
    driver.touchDown(at(m.b.x, m.b.y));
    // The move is spent before the swap animation starts.
    EXPECT_EQ(level->delLineCalls, 1);
    EXPECT_EQ(map->getLine(), lineBefore - 1);
    EXPECT_TRUE(board->getIsSwapping());
    driver.touchUp(at(m.b.x, m.b.y));

    // 0.15 s swap, at least one 0.48 s clear delay and one 0.12 s fall step.
    double waited = settle();
    EXPECT_GE(waited, 0.15 + 0.48 + 0.12 - 0.05);
    EXPECT_TRUE(board->isCanTouch());
    EXPECT_GT(map->getCurScore(), 0);
    EXPECT_FALSE(map->hasAnyLine());
    EXPECT_TRUE(bodiesMatchModel());
    EXPECT_EQ(level->delLineCalls, 1);
    EXPECT_TRUE(board->getCascade().pending.empty());
}

TEST_F(TouchSwap, DragOntoANeighbourSwapsLikeTwoTaps) {
    open("target_7x7.json");
    BoardMove m = firstValidSwap();
    driver.drag(at(m.a.x, m.a.y), at(m.b.x, m.b.y), 4);
    EXPECT_EQ(level->delLineCalls, 1);
    settle();
    EXPECT_TRUE(board->isCanTouch());
    EXPECT_FALSE(map->hasAnyLine());
    EXPECT_TRUE(bodiesMatchModel());
}

TEST_F(TouchSwap, DiagonalTapsMoveTheSelectionAndSwapNothing) {
    open("target_7x7.json");
    const std::string before = snapshot(*map);
    driver.tap(at(2, 2));
    EXPECT_EQ(board->getSelectedNode(), map->getNode({2, 2}));
    driver.tap(at(3, 3));
    EXPECT_EQ(board->getSelectedNode(), map->getNode({3, 3}));
    EXPECT_FALSE(board->getIsSwapping());
    driver.tap(at(2, 4));
    EXPECT_EQ(board->getSelectedNode(), map->getNode({2, 4}));
    driver.seconds(1);
    EXPECT_EQ(level->delLineCalls, 0);
    EXPECT_EQ(snapshot(*map), before);
}

TEST_F(TouchSwap, TimedScoreLevelSpendsNoMove) {
    open("timed_score_7x7.json");
    BoardMove m = firstValidSwap();
    driver.tap(at(m.a.x, m.a.y));
    driver.tap(at(m.b.x, m.b.y));
    EXPECT_EQ(level->delLineCalls, 0);
    settle();
    EXPECT_GT(map->getCurScore(), 0);
    EXPECT_EQ(level->delLineCalls, 0);
}

TEST_F(TouchSwap, TouchesAreRefusedWhileTheBoardClears) {
    open("target_7x7.json");
    BoardMove m = firstValidSwap();
    driver.tap(at(m.a.x, m.a.y));
    driver.tap(at(m.b.x, m.b.y));
    driver.seconds(0.3);  // the swap is over, the clear is under way
    ASSERT_TRUE(board->getIsClearing() || board->getIsFixingMap());
    ASSERT_FALSE(board->isCanTouch());
    for (int x = 0; x < 7; ++x) driver.tap(at(x, 3));
    EXPECT_EQ(board->getSelectedNode(), nullptr);
    EXPECT_EQ(level->delLineCalls, 1);
}

TEST_F(TouchSwap, TutorialDragStepSwapsOnlyByDragOntoItsCell) {
    open("target_7x7.json");
    BoardMove m = firstValidSwap();
    level->guideType = 3;
    const vx::Vec2 a = at(m.a.x, m.a.y), b = at(m.b.x, m.b.y);
    level->guideCell = [&](const vx::Vec2& p) {
        auto near = [&](const vx::Vec2& q) { return std::abs(p.x - q.x) < 21 && std::abs(p.y - q.y) < 21; };
        return near(a) || near(b);
    };
    // Taps only select during the tutorial, even on a neighbour.
    driver.tap(a);
    driver.tap(b);
    EXPECT_EQ(board->getSelectedNode(), map->getNode(m.b));
    EXPECT_FALSE(board->getIsSwapping());
    // A cell the step does not name is refused.
    GameNode* selected = board->getSelectedNode();
    driver.tap(at(m.a.x == 0 ? 6 : 0, 6));
    EXPECT_EQ(board->getSelectedNode(), selected);
    EXPECT_EQ(level->delLineCalls, 0);

    driver.drag(a, b, 3);
    EXPECT_EQ(level->delLineCalls, 1);
    EXPECT_EQ(level->guideHandsRemoved, 1);
    settle();
    EXPECT_EQ(level->guideSteps, 1) << "the step is over once the board has settled";
}

TEST_F(TouchSwap, TouchOffTheBoardSelectsNothing) {
    open("target_7x7.json");
    vx::Vec2 below = at(3, 0) - vx::Vec2(0, 60);
    driver.tap(below);
    driver.tap(at(0, 0) - vx::Vec2(60, 0));
    EXPECT_EQ(board->getSelectedNode(), nullptr);
}

}  // namespace
}  // namespace bc
