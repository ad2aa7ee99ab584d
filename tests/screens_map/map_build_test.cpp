// The map as built: scroll percentages, level buttons with their locks, stars
// and numbers, boss requirements, chapter exits, the avatar and the top bar.
#include "engine/runtime/director.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "map_env.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/scroll_view_no_swallow.h"
#include "screens/small_level_layer.h"

namespace {

// Compares with the cached frame object itself. A null sprite, or one without a frame, counts as
// not showing it, so a missing button fails the check instead of crashing.
bool shows(vx::Sprite* s, const std::string& frame) {
    return s && s->getSpriteFrame() && s->getSpriteFrame() == vx::SpriteFrameCache::instance().frame(frame);
}

// Looks at direct children only, not deeper ones; each match adds 1.
int countNamed(const vx::Node* n, const std::string& name) {
    int c = 0;
    for (vx::Node* k : n->getChildren()) c += k->getName() == name;
    return c;
}

}  // namespace

// 100 is the bottom and 0 the top. With a window of 480 and a container of 1200 the travel is 720:
// height 420 lies 180 above half a window, a quarter of the travel, which gives 75. Height 100
// would go past 100 and is clamped.
TEST(MapPercent, CentresAHeightAndClampsAtBothEnds) {
    struct Case {
        float y, h, c, want;
    } cases[] = {
        {100, 480, 1200, 100},  // below half a window: the bottom stays in view
        {240, 480, 1200, 100},  // exactly half a window
        {960, 480, 1200, 0},    // half a window below the top
        {1100, 480, 1200, 0},
        {600, 480, 1200, 50},  // the middle of the travel
        {420, 480, 1200, 75},
        {300, 480, 400, 0},  // a container no taller than the window never divides by its travel
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(SmallLevelLayer::countPercent(k.y, k.h, k.c), k.want) << k.y << " in " << k.c;
}

TEST_F(MapEnv, ButtonsShowLocksStarsAndNumbersFromThePlayerData) {
    // Opens levels 1 to 4 without stars, so level 4 below is an open level with three empty stars
    // and level 5 the first locked one.
    progressTo(4, 0);
    GameData* data = GameData::getInstance();
    data->setSmallLevelStar(1, 3);
    data->setSmallLevelStar(2, 1);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    // Positions and types cover all three chapters, 3 x 30 = 90, indexed by level - 1, while
    // buttons exist only for the chapter shown. That is why level 31 has a position but no button
    // here.
    ASSERT_EQ(map->getLevelPositions().size(), 90u);
    ASSERT_EQ(map->getLevelTypes().size(), 90u);
    for (int level = 1; level <= 30; ++level) {
        vx::Sprite* b = map->getLevelButton(level);
        ASSERT_NE(b, nullptr) << level;
        EXPECT_EQ(b->getTag(), level);
        EXPECT_EQ(b->getPosition(), map->getLevelPositions()[level - 1]);
    }
    EXPECT_EQ(map->getLevelButton(31), nullptr);

    struct Case {
        int level, open, closed;
        const char* frame;
    } cases[] = {
        {1, 3, 0, "levelBack1.png"},     {2, 1, 2, "levelBack1.png"},
        {4, 0, 3, "levelBack1.png"},     {5, 0, 0, "levelBackLock.png"},  // locked: no stars
        {10, 0, 0, "levelBackLock.png"},  // a locked small boss looks like any locked level
        {30, 0, 0, "levelBackBoss.png"},  // the boss has its own button, locked or not
    };
    for (const Case& k : cases) {
        vx::Sprite* b = map->getLevelButton(k.level);
        EXPECT_TRUE(shows(b, k.frame)) << k.level;
        // On an open level the filled and empty stars add up to three; a locked level has neither
        // kind.
        EXPECT_EQ(countNamed(b, "starOpen"), k.open) << k.level;
        EXPECT_EQ(countNamed(b, "starClose"), k.closed) << k.level;
    }
    // The numbers: unlocked levels in one font, locked ones in the other.
    auto number = [&](int level) -> vx::LabelBMFont* {
        // Finds the number by its label class, since it is one child among stars and other nodes.
        // A null result means that the button carries no number, as on the boss.
        for (vx::Node* c : map->getLevelButton(level)->getChildren())
            if (auto* l = dynamic_cast<vx::LabelBMFont*>(c)) return l;
        return nullptr;
    };
    ASSERT_NE(number(3), nullptr);
    EXPECT_EQ(number(3)->getString(), "3");
    EXPECT_EQ(number(3)->getFntFile(), "xiaoguanka.fnt");
    EXPECT_EQ(number(7)->getFntFile(), "xiaoguanka1.fnt");
    EXPECT_EQ(number(30), nullptr);
}

// Level 10 is the small boss. The map is built once with it locked and once with it open, and the
// difference in running animations is what the boss adds.
TEST_F(MapEnv, UnlockedSmallBossCarriesItsTwoAnimations) {
    progressTo(9);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    size_t ambient = map->getRunningAnimationCount();  // ships, cloud, one fish
    EXPECT_EQ(ambient, 4u);
    vx::Director::instance().reset();
    driver.frames(1);
    // The change in progress needs a new map, since the buttons are made when the map is built.
    progressTo(11);
    map = openMap(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getRunningAnimationCount(), ambient + 2);
    // Level 11 is open as well but ordinary, so its child count serves as the baseline for the two
    // extra nodes.
    EXPECT_EQ(map->getLevelButton(10)->getChildrenCount(), map->getLevelButton(11)->getChildrenCount() + 2);
}

TEST_F(MapEnv, LockedBossShowsTheChaptersStarsOverItsRequirement) {
    struct Case {
        int chapter, stars;
        const char* text;
    } cases[] = {{1, 12, "12/60"}, {2, 70, "70/129"}, {3, 150, "150/207"}};
    for (const Case& k : cases) {
        // Starts each row from fresh player data, so that no stars or progress from the previous
        // chapter remain.
        GameData::destroyInstance();
        GameData::getInstance()->setBigLevelStar(k.stars);
        SmallLevelLayer* map = openMap(k.chapter);
        ASSERT_NE(map, nullptr);
        // The boss is the last level of its chapter: 30, 60 or 90.
        vx::Node* label = map->getLevelButton(k.chapter * 30)->getChildByName("bossStars");
        ASSERT_NE(label, nullptr) << k.chapter;
        EXPECT_EQ(dynamic_cast<vx::LabelTTF*>(label)->getString(), k.text);
        vx::Director::instance().reset();
        driver.frames(1);
    }
}

TEST_F(MapEnv, ChapterExitsOnlyWhereThereIsAChapter) {
    struct Case {
        int chapter;
        bool next, previous;
    } cases[] = {{1, true, false}, {2, true, true}, {3, false, true}};
    // Switch button 0 leads to the next chapter and 1 to the previous one. The first and last
    // chapters each lack one, so callers must expect null.
    for (const Case& k : cases) {
        SmallLevelLayer* map = openMap(k.chapter);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getSwitchButton(0) != nullptr, k.next) << k.chapter;
        EXPECT_EQ(map->getSwitchButton(1) != nullptr, k.previous) << k.chapter;
        EXPECT_EQ(audio().currentMusic(), "levelbg" + std::to_string(k.chapter) + ".mp3");
        vx::Director::instance().reset();
        driver.frames(1);
    }
}

TEST_F(MapEnv, AvatarStandsOnTheBirdsLevelOfItsOwnChapterOnly) {
    progressTo(7);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getBird(), nullptr);
    // Level 7 is at index 6.
    vx::Vec2 want = map->getLevelPositions()[6];
    EXPECT_NEAR(map->getBird()->getPositionX(), want.x, 0.01);
    // It bobs up to 20 authored units above its level, never below.
    for (int i = 0; i < 80; ++i) {
        driver.frames(1);
        float dy = map->getBird()->getPositionY() - want.y;
        EXPECT_GE(dy, -0.01f);
        // Authored units are divided by 2.133 on the map, so 20 of them come to about 9.38; the
        // 0.01 allows for rounding.
        EXPECT_LE(dy, 20 / 2.133f + 0.01f);
    }
    vx::Director::instance().reset();
    driver.frames(1);
    // The player is still on level 7, and chapter 2 holds levels 31 to 60, so there is no avatar
    // to place.
    map = openMap(2);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getBird(), nullptr);
}

TEST_F(MapEnv, TopBarCountsAndScrollStartAtTheBottom) {
    // Set before the map opens, so the labels must pick the counts up while being built.
    GameData::getInstance()->setCoinsCount(1234);
    GameData::getInstance()->setDiamondCount(56);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getCoinLabel(), nullptr);
    EXPECT_EQ(map->getCoinLabel()->getString(), "1234");
    EXPECT_EQ(map->getDiamondLabel()->getString(), "56");
    EXPECT_EQ(map->getHeartLabel()->getString(), "15");
    EXPECT_EQ(map->getHeartTimeLabel()->getString(), "10:00");
    // The chapter is three pictures high; the map opens on its bottom.
    EXPECT_NEAR(map->getContainLayer()->getContentSize().height, 1200, 0.5);
    // 100 percent is the bottom of the scroll range, where level 1 is.
    EXPECT_FLOAT_EQ(map->getScrollView()->getScrolledPercentVertical(), 100);
    EXPECT_FALSE(map->getScrollView()->isSwallowTouches());

    // Unlimited hearts swap the count for the animated panel on the next tick.
    HeartSystemUtil::getInstance()->useUnlimited(3600);
    // Just over one second, enough for a single tick: 3600 seconds become 59:59. The heart count
    // is hidden, not removed, so its label can still be queried.
    driver.seconds(1.1);
    EXPECT_FALSE(map->getHeartLabel()->isVisible());
    EXPECT_TRUE(map->getUnlimitedSprite()->isVisible());
    EXPECT_EQ(map->getHeartTimeLabel()->getString(), "59:59");
    shot("map_chapter1_bottom");
}

// Only takes pictures, two for each chapter, because the container is taller than the window and
// one shot cannot show it all.
TEST_F(MapEnv, ShotsOfEveryChapter) {
    // Progress ends at level 12, so chapter 1 shows open and locked buttons side by side, and the
    // later chapters show locked ones.
    progressTo(12, 2);
    GameData::getInstance()->setSmallLevelStar(3, 3);
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SmallLevelLayer* map = openMap(chapter);
        ASSERT_NE(map, nullptr);
        driver.seconds(0.5);
        shot("map_chapter" + std::to_string(chapter));
        map->getScrollView()->jumpToTop();
        // Frames have to run after the jump so that the shot shows the new scroll position.
        driver.frames(2);
        shot("map_chapter" + std::to_string(chapter) + "_top");
        vx::Director::instance().reset();
        driver.frames(1);
    }
}
