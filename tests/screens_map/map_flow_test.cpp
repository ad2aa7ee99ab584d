// The map in use: taps and drags on level buttons, the boss-lock dialog, the
// unlock walk's timing, opening a level's dialog on arrival, the chapter
// switch and leaving for the main menu.
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "level/end_tip_layer.h"
#include "map_env.h"
#include "progress/game_data.h"
#include "screens/enter_game_layer.h"
#include "screens/scroll_view_no_swallow.h"
#include "screens/shop_hooks.h"
#include "screens/small_level_dialogs.h"
#include "screens/small_level_layer.h"
#include "timeline/aa_object.h"

namespace {
SmallLevelGuideDialog* bossDialog(SmallLevelLayer* map) {
    return dynamic_cast<SmallLevelGuideDialog*>(map->getChildByName("bossLockDialog"));
}
}  // namespace

TEST_F(MapEnv, TapOpensAnUnlockedLevelOnlyAndADragOpensNothing) {
    progressTo(3);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->isTouchEnabled());

    tapNode(map->getLevelButton(4));  // locked, not a boss
    driver.frames(2);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(bossDialog(map), nullptr);
    EXPECT_TRUE(map->isTouchEnabled());

    // A press that travels more than 9 points is a scroll, not a tap.
    vx::Vec2 p = at(map->getLevelButton(2));
    driver.drag(p, p + vx::Vec2(0, 12), 4);
    driver.frames(2);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FLOAT_EQ(map->getLevelButton(2)->getScale(), 1);
    // ...but a small wobble still opens it.
    p = at(map->getLevelButton(2));
    driver.drag(p, p + vx::Vec2(0, 6), 3);
    driver.frames(2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getSmallLevel(), 2);
    EXPECT_FALSE(map->isTouchEnabled());
    EXPECT_FALSE(map->getTopMenu()->isEnabled());
    EXPECT_FALSE(map->getScrollView()->isTouchEnabled());
}

TEST_F(MapEnv, LockedBossAsksForMoreStarsAndItsButtonGivesTheMapBack) {
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    map->getScrollView()->jumpToTop();
    driver.frames(1);
    tapNode(map->getLevelButton(30));
    driver.frames(2);
    SmallLevelGuideDialog* boss = bossDialog(map);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getText(), "Need more stars to challenge me, get more! ");
    EXPECT_EQ(boss->getRole(), 10);
    EXPECT_FALSE(map->isTouchEnabled());
    driver.seconds(0.5);
    shot("map_boss_lock");
    // A touch beside the button does not close it; the button does.
    driver.tap({5, 5});
    driver.frames(1);
    ASSERT_NE(bossDialog(map), nullptr);
    driver.tap(boss->buttonPosition());
    driver.frames(2);
    EXPECT_EQ(bossDialog(map), nullptr);
    EXPECT_TRUE(map->isTouchEnabled());
}

TEST_F(MapEnv, BossLockRequestShowsTheDialogOnArrival) {
    progressTo(29);
    SmallLevelLayer* map = openMap(1, false, 0, true);
    ASSERT_NE(map, nullptr);
    driver.seconds(4);
    ASSERT_NE(bossDialog(map), nullptr);
    EXPECT_FALSE(map->isTouchEnabled());
}

// The unlock walk: the lock fades, the button fades in and the bird walks on,
// half a second per step, after a scroll to the bird only when it is not in view.
TEST_F(MapEnv, UnlockWalkTimingWithAndWithoutTheScrollToTheBird) {
    struct Case {
        int birdLevel;
        double unlockAt;  // when "map_unlock.mp3" plays
    } cases[] = {{2, 0.5}, {20, 2.3 + 0.5 + 0.5}};
    for (const Case& k : cases) {
        progressTo(k.birdLevel);
        SmallLevelLayer* map = openMap(1, true);
        ASSERT_NE(map, nullptr);
        double t0 = vx::Director::instance().getTotalTime() - driver.frameTime();
        vx::Vec2 from = map->getLevelPositions()[k.birdLevel - 2];
        vx::Vec2 to = map->getLevelPositions()[k.birdLevel - 1];
        EXPECT_NEAR(map->getBird()->getPositionX(), from.x, 0.01);
        EXPECT_EQ(map->getLevelButton(k.birdLevel)->getOpacity(), 0);
        ASSERT_NE(map->getLockSprite(), nullptr);
        ASSERT_NE(map->getUnlockObject(), nullptr);
        EXPECT_FALSE(map->getUnlockObject()->getRootNode()->isVisible());
        EXPECT_FALSE(map->isTouchEnabled());

        driver.seconds(k.unlockAt + 0.25);
        if (k.birdLevel == 2) shot("map_unlock_walk");
        driver.seconds(1.85);
        double played = effectTime("map_unlock.mp3");
        ASSERT_GE(played, 0) << k.birdLevel;
        EXPECT_NEAR(played - t0, k.unlockAt, 0.05) << k.birdLevel;
        EXPECT_EQ(map->getLockSprite()->getOpacity(), 0);
        EXPECT_EQ(map->getLevelButton(k.birdLevel)->getOpacity(), 255);
        EXPECT_NEAR(map->getBird()->getPositionX(), to.x, 0.01);
        // The walk ends on the new level's dialog, with the idle marker on it.
        ASSERT_NE(dialog(), nullptr) << k.birdLevel;
        EXPECT_EQ(dialog()->getSmallLevel(), k.birdLevel);
        ASSERT_NE(map->getWaitObject(), nullptr);
        EXPECT_EQ(map->getWaitObject()->getRootNode()->getPosition(), to);
        EXPECT_FALSE(map->isTouchEnabled());
        if (k.birdLevel == 20) {
            EXPECT_LT(map->getScrollView()->getScrolledPercentVertical(), 100);
        }
        vx::Director::instance().reset();
        driver.frames(1);
        audio().clear();
    }
}

TEST_F(MapEnv, UnlockOverlayOnlyWhenTheWalkIsAsked) {
    progressTo(5);
    SmallLevelLayer* map = openMap(1, false);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLockSprite(), nullptr);
    EXPECT_EQ(map->getUnlockObject(), nullptr);
    EXPECT_EQ(map->getLevelButton(5)->getOpacity(), 255);
    EXPECT_TRUE(map->isTouchEnabled());
    driver.seconds(3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(effectTime("map_unlock.mp3"), -1);
}

TEST_F(MapEnv, NextLevelScrollsToItAndOpensItsDialog) {
    progressTo(3);
    SmallLevelLayer* map = openMap(1, false, 22);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isTouchEnabled());
    driver.seconds(1.2);
    EXPECT_EQ(dialog(), nullptr);  // waits 1.3 s, then scrolls for 0.5 s
    driver.seconds(0.7);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getSmallLevel(), 22);
    EXPECT_NEAR(map->getScrollView()->getScrolledPercentVertical(), map->countPercentNext(), 0.5);
    EXPECT_FALSE(map->isTouchEnabled());
}

TEST_F(MapEnv, ChapterSwitchRebuildsTheMapForTheNextAndBackAgain) {
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    map->getScrollView()->jumpToTop();
    driver.frames(1);
    tapNode(map->getSwitchButton(0));
    driver.frames(1);
    EXPECT_EQ(map->getBigLevel(), 2);
    EXPECT_EQ(audio().currentMusic(), "levelbg2.mp3");
    ASSERT_NE(map->getChildByName("cloudCurtain"), nullptr);
    driver.seconds(0.5);
    shot("map_switch_curtain");
    driver.seconds(1.1);
    EXPECT_EQ(map->getChildByName("cloudCurtain"), nullptr);
    EXPECT_EQ(map->getLevelButton(1), nullptr);
    ASSERT_NE(map->getLevelButton(31), nullptr);
    EXPECT_EQ(map->getLevelButton(31)->getTag(), 31);
    EXPECT_EQ(map->getBird(), nullptr);  // the bird is still in chapter 1
    EXPECT_EQ(map->getScrollView()->getPosition(), vx::Vec2(0, 0));
    EXPECT_FLOAT_EQ(map->getScrollView()->getScrolledPercentVertical(), 100);
    // Chapter 2's ambience replaced chapter 1's: frog, three leaves, a ship.
    EXPECT_EQ(map->getRunningAnimationCount(), 5u);
    shot("map_switch_chapter2");

    // Back down: the new map opens on the top of chapter 1, where the exit was.
    tapNode(map->getSwitchButton(1));
    driver.seconds(1.6);
    EXPECT_EQ(map->getBigLevel(), 1);
    EXPECT_FLOAT_EQ(map->getScrollView()->getScrolledPercentVertical(), 0);
    ASSERT_NE(map->getBird(), nullptr);
    EXPECT_EQ(audio().currentMusic(), "levelbg1.mp3");
}

TEST_F(MapEnv, BackLeavesForTheMainMenu) {
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    vx::Node* back = map->getTopMenu()->getChildByName("back");
    tapNode(back);
    driver.frames(2);
    EXPECT_EQ(mainMenus, 1);
    EXPECT_EQ(audio().currentMusic(), "");
}

TEST_F(MapEnv, ShopButtonsWithoutAShopGiveTheMapBack) {
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    for (const char* name : {"hearts", "coins", "diamonds"}) {
        tapNode(map->getTopMenu()->getChildByName(name));
        driver.frames(1);
        EXPECT_TRUE(map->isTouchEnabled()) << name;
        EXPECT_EQ(map->getOpenShop(), nullptr);
    }
}

TEST_F(MapEnv, ShopOpenedFromTheMapIsClosedThroughItsHandlers) {
    ShopCallbacks got;
    ShopHooks::registerOpener(ShopKind::Hearts, [&got](const ShopRequest& r) {
        got = r.callbacks;
        return ShopHandle{vx::Layer::create(), nullptr};
    });
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    tapNode(map->getTopMenu()->getChildByName("hearts"));
    driver.frames(1);
    ASSERT_NE(map->getOpenShop(), nullptr);
    EXPECT_FALSE(map->isTouchEnabled());
    ASSERT_TRUE(got.buyHeart && got.close);
    // A purchase removes the shop and says so; the tip's button gives the map back.
    got.buyHeart();
    driver.frames(1);
    EXPECT_EQ(map->getOpenShop(), nullptr);
    auto* tip = dynamic_cast<TipLayer*>(map->getChildren().back());
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(map->isTouchEnabled());
    tip->closeCB();
    EXPECT_TRUE(map->isTouchEnabled());
}
