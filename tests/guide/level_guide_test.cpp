// A level's tutorial played by touch: its dialog holds the board until the
// button, the guided swap is the only move the board takes, the next step
// comes after the swap's clear, and the tutorial is seen once.
#include "engine/runtime/settings.h"
#include "guide_env.h"
#include "level/items_level.h"
#include "progress/game_data.h"

namespace gt {
namespace {

class LevelGuideTest : public GuideEnv {
  protected:
    // A swap the board would take that is not the tutorial's.
    bool otherSwap(BoardMove& out, const MapCoordinate& a, const MapCoordinate& b) {
        for (const BoardMove& m : map()->getValidSwaps()) {
            bool guided = (m.a == a && m.b == b) || (m.a == b && m.b == a);
            if (!guided) {
                out = m;
                return true;
            }
        }
        return false;
    }
};

TEST_F(LevelGuideTest, LevelOneTeachesTheSwapOnceAndThenPlayStarts) {
    ASSERT_TRUE(open(1));
    LevelGuide* g = waitForGuide();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(vx::Settings::instance().getBool("levelGuideOverB1S1", false)) << "marked seen at its start";
    EXPECT_EQ(layer->getGuideIndex(), 0);
    EXPECT_NE(dialogText().find("Welcome to Vexa"), std::string::npos);
    EXPECT_EQ(layer->getGuideType(), LevelGuide::kBoardHeld);
    EXPECT_FALSE(layer->getPauseMenu()->isEnabled());

    // The board waits for the dialog: a good move is not taken.
    BoardMove other;
    ASSERT_TRUE(otherSwap(other, {3, 4}, {3, 3}));
    driver.drag(at(other.a.x, other.a.y), at(other.b.x, other.b.y), 3);
    driver.seconds(0.5);
    EXPECT_EQ(map()->getLine(), 15);

    // The next button leads to the swap.
    ASSERT_TRUE(g->getDialog()->isButtonShown());
    tapCentre(g->getDialog()->buttonRect());
    driver.frames(2);
    EXPECT_EQ(layer->getGuideIndex(), 1);
    EXPECT_EQ(layer->getGuideType(), LevelGuide::kBoardSwap);
    EXPECT_NE(dialogText().find("Slide this bird"), std::string::npos);
    EXPECT_FALSE(g->getDialog()->isButtonShown());
    EXPECT_EQ(g->getMask()->getHighlightCount(), 4u);
    EXPECT_NE(g->getHand(), nullptr);
    EXPECT_TRUE(layer->isCanGuideTouchBegin(at(3, 4)));
    EXPECT_TRUE(layer->isCanGuideTouchBegin(at(3, 3)));
    EXPECT_FALSE(layer->isCanGuideTouchBegin(at(1, 3)));

    // Only the guided swap is taken: another good move, and the guided bird
    // dragged the wrong way, both leave the moves and the step as they are.
    ASSERT_TRUE(otherSwap(other, {3, 4}, {3, 3}));
    driver.drag(at(other.a.x, other.a.y), at(other.b.x, other.b.y), 3);
    driver.seconds(0.5);
    driver.drag(at(3, 4), at(4, 4), 3);
    driver.seconds(0.5);
    EXPECT_EQ(map()->getLine(), 15);
    EXPECT_EQ(layer->getGuideIndex(), 1);

    driver.drag(at(3, 4), at(3, 3), 3);
    driver.frames(2);
    EXPECT_EQ(map()->getLine(), 14);
    EXPECT_EQ(g->getHand(), nullptr) << "the hand goes with the swap";
    // The next step comes once the clear has settled.
    ASSERT_TRUE(waitFor([this] { return layer->getGuideIndex() == 2; }, 10));
    EXPECT_GT(map()->getCurScore(), 0);
    EXPECT_NE(dialogText().find("Well done"), std::string::npos);
    EXPECT_EQ(layer->getGuideType(), LevelGuide::kBoardHeld);

    tapCentre(g->getDialog()->buttonRect());
    driver.frames(2);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(layer->getGuideType(), 0);
    EXPECT_TRUE(layer->getPauseMenu()->isEnabled());
    EXPECT_TRUE(board()->getTouchListener()->isEnabled());
    ASSERT_TRUE(waitFor([this] { return board()->isCanTouch(); }, 10));
    ASSERT_TRUE(otherSwap(other, {-1, -1}, {-1, -1}));
    driver.drag(at(other.a.x, other.a.y), at(other.b.x, other.b.y), 3);
    driver.frames(2);
    EXPECT_EQ(map()->getLine(), 13) << "play is the player's now";

    // Played again, the level starts without its tutorial.
    close();
    ASSERT_TRUE(open(1));
    waitForGuide();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(layer->getGuideType(), 0);
    ASSERT_TRUE(otherSwap(other, {-1, -1}, {-1, -1}));
    driver.drag(at(other.a.x, other.a.y), at(other.b.x, other.b.y), 3);
    driver.frames(2);
    EXPECT_EQ(map()->getLine(), 14);
}

}  // namespace
}  // namespace gt

namespace gt {
namespace {

class LevelGuideEdges : public GuideEnv {};

TEST_F(LevelGuideEdges, AStepTheBoardCannotPlayIsSkippedAndPlayStarts) {
    // Level 4 has no tutorial of its own; give it a swap that makes no line.
    ASSERT_TRUE(open(4));
    Json::Value steps(Json::arrayValue);
    Json::Value swap;
    swap["type"] = 2;
    swap["isNeedButton"] = false;
    swap["dialog"] = "stuck?";
    swap["role"] = 1;
    swap["index"] = -1;
    swap["node"] = Json::Value(Json::arrayValue);
    for (int c : {0, 1}) {
        Json::Value cell(Json::arrayValue);
        cell.append(0);
        cell.append(c * 6);  // not neighbours
        swap["node"].append(cell);
    }
    steps.append(swap);
    layer->setGuideArray(steps);
    waitForGuide();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(layer->getGuideType(), 0);
    EXPECT_TRUE(layer->getPauseMenu()->isEnabled());
    EXPECT_TRUE(board()->getTouchListener()->isEnabled());
}

TEST_F(LevelGuideEdges, ToolStepsLeadFromTheButtonToTheOneCell) {
    ASSERT_TRUE(open(6));
    LevelGuide* g = waitForGuide();
    ASSERT_NE(g, nullptr);
    tapCentre(g->getDialog()->buttonRect());
    driver.frames(2);
    ASSERT_EQ(g->getGuide()->getType(), NewGuide::kToolButton);
    EXPECT_GE(GameData::getInstance()->getDiamondItemCount(1), 1) << "the first hammer is a gift";
    // The board is held: a touch on a bird reaches nothing.
    driver.tap(at(3, 4));
    driver.frames(2);
    EXPECT_EQ(layer->getDiamondItemUseingType(), 0);
    vx::Node* hammer = LevelItems::of(layer)->getItemButton(1);
    driver.tap(hammer->getParent()->convertToWorldSpace(hammer->getPosition()));
    driver.frames(2);
    EXPECT_EQ(layer->getDiamondItemUseingType(), 1);
    ASSERT_EQ(g->getGuide()->getType(), NewGuide::kToolTarget);
    // Only the step's cell takes the hammer.
    int before = GameData::getInstance()->getDiamondItemCount(1);
    driver.tap(at(1, 1));
    driver.frames(2);
    EXPECT_EQ(layer->getDiamondItemUseingType(), 1);
    driver.tap(at(3, 4));
    ASSERT_TRUE(waitFor([this] { return guide() == nullptr; }, 10));
    EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(1), before - 1);
    EXPECT_TRUE(layer->getPauseMenu()->isEnabled());
}

}  // namespace
}  // namespace gt

namespace gt {
namespace {

class BossGuide : public GuideEnv {};

TEST_F(BossGuide, TheBossSpeaksOnceThenTheWinGoesOn) {
    ASSERT_TRUE(open(4));
    waitForGuide();
    int after = 0;
    ASSERT_TRUE(LevelGuide::startBossGuide(layer, [&after] { ++after; }));
    driver.seconds(0.5);
    LevelGuide* g = guide();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getGuide()->getRole(), 10);
    EXPECT_NE(dialogText().find("You beat me"), std::string::npos);
    tapCentre(g->getDialog()->buttonRect());
    driver.frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(g->getGuide()->getRole(), 1);
    tapCentre(g->getDialog()->buttonRect());
    driver.frames(2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(vx::Settings::instance().getBool("isBossGuideOver", false));
    EXPECT_FALSE(LevelGuide::startBossGuide(layer, [&after] { ++after; })) << "once only";
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace gt
