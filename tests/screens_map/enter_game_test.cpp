// The pre-level dialog: which boosters a level offers, the level's target,
// choosing boosters from stock or with coins and giving them back, the heart
// cost of starting and the no-hearts dialog.
#include "app/game_util.h"
#include "engine/runtime/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "map_env.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/enter_game_layer.h"
#include "screens/enter_game_layer_dialogs.h"
#include "screens/scroll_view_no_swallow.h"
#include "screens/shop_hooks.h"
#include "screens/small_level_layer.h"

// Each row gives a level type, a chapter, a level and the expected slots. Slots fill in step by
// step in chapter 1: type 2 has nothing at level 3, boosters 1 and 2 by level 6, and booster 3
// only at level 8. The third slot depends on the type: 4 for type 1, 3 for types 2 and 5.
TEST(EnterGameSlots, FirstLevelsKeepBoostersBackAndTheLevelKindPicksTheThird) {
    using Slots = std::array<int, 3>;
    struct Case {
        int levelType, chapter, level;
        // A 0 marks a slot that stays locked; other numbers are booster types, which the dialog
        // puts in the tags of its slot items.
        Slots want;
    } cases[] = {
        {1, 1, 3, {0, 0, 4}},  // only the time booster so early
        {2, 1, 3, {0, 0, 0}},  {1, 1, 5, {1, 0, 4}},
        {2, 1, 6, {1, 2, 0}},  // only booster 3 is still held back
        {2, 1, 7, {1, 2, 0}},  {2, 1, 8, {1, 2, 3}},
        {1, 1, 8, {1, 2, 4}},  {5, 2, 31, {1, 2, 3}},  // later chapters keep nothing back
        {1, 3, 61, {1, 2, 4}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(EnterGameLayer::slotTypes(k.levelType, k.chapter, k.level), k.want)
            << "type " << k.levelType << " level " << k.level;
}

// In these rows the targets refine only mapType 2. Target 2 alone makes type 5, and a target of 0
// counts as absent, so 0 with 2 is also 5. Adding target 5 to target 2 leaves it at 2, while 12
// beside 2 gives 6.
TEST(EnterGameSlots, LevelTypeFromTheLevelFile) {
    struct Case {
        const char* json;
        int want;
    } cases[] = {
        {"{}", 1},
        {"null", 1},
        {R"({"mapType":3})", 3},
        {R"({"mapType":2,"targetType1":2})", 5},
        {R"({"mapType":2,"targetType1":0,"targetType2":2})", 5},
        {R"({"mapType":2,"targetType1":2,"targetType2":5})", 2},
        {R"({"mapType":2,"targetType1":12,"targetType2":2})", 6},
        {R"({"mapType":2,"targetType1":13})", 6},
        {R"({"mapType":2,"targetType1":16})", 2},
        {R"({"mapType":2})", 2},
    };
    for (const Case& k : cases) {
        // A fresh value for each row, so no key of the previous level file carries over. For the
        // text "null" it holds no object at all, and the type must still come out as 1.
        Json::Value v;
        Json::Reader().parse(k.json, v);
        EXPECT_EQ(EnterGameLayer::levelTypeOf(v), k.want) << k.json;
    }
}

// Opens the dialog the way a player does, by tapping a level button on a real map, so the tests
// can also watch what the dialog does to the map's labels and touch state.
class EnterGameTest : public MapEnv {
  protected:
    // The map with levels 1..reached open, and the dialog of `level` popped in.
    EnterGameLayer* openDialog(int level, int reached = 10) {
        // Progress has to be set before the map is built, because the buttons get their locks at
        // that point. Levels past 10 stay locked unless the caller passes a larger `reached`.
        progressTo(reached);
        map = openMap(GameUtil::getBigLevelBySmallLevel(level));
        if (!map) return nullptr;
        // The map first scrolls to the bird when it is out of view.
        for (int i = 0; i < 400 && !map->isTouchEnabled(); ++i) driver.frames(1);
        // The tap goes to a place on the screen, so a button high up in the chapter must be
        // scrolled into view first.
        if (level > 20) map->getScrollView()->jumpToTop();
        driver.frames(1);
        driver.tap(at(map->getLevelButton(level)));
        // Lets the dialog finish popping in; tests tap its items straight after this.
        driver.seconds(0.5);
        return dialog();
    }
    // Looks the dialog up again on each call, so it must still be open: after closing, dialog() is
    // null.
    void tapItem(const char* name) { tapNode(dialog()->getMenu()->getChildByName(name)); }
    SmallLevelLayer* map = nullptr;
};

// The stock count doubles as the purchase mark: buying with none in stock takes it from 0 to -1,
// and taking the booster back returns it to 0 along with the coins.
TEST_F(EnterGameTest, BoosterBoughtWithCoinsIsRefundedWhenTakenBack) {
    GameData* data = GameData::getInstance();
    data->setCoinsCount(1000);
    EnterGameLayer* d = openDialog(8);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isTouchEnabled());
    // Slot index and booster type differ by one here: getSlotItem, getChooseMark and getPriceNode
    // take the slot (0), while the price and stock calls take the type (1).
    ASSERT_EQ(d->getSlotItem(0)->getTag(), 1);
    int price = GameUtil::getCoinItemPrice(1);

    tapNode(d->getSlotItem(0));
    EXPECT_EQ(d->getChosen(), std::vector<int>{1});
    EXPECT_EQ(data->getCoinsCount(), 1000 - price);
    EXPECT_EQ(data->getCoinItemCount(1), -1);  // bought here, not owned
    EXPECT_EQ(map->getCoinLabel()->getString(), std::to_string(1000 - price));
    EXPECT_TRUE(d->getChooseMark(0)->isVisible());
    EXPECT_FALSE(d->getPriceNode(0)->isVisible());

    // The second tap on the same slot undoes the choice.
    tapNode(d->getSlotItem(0));
    EXPECT_TRUE(d->getChosen().empty());
    EXPECT_EQ(data->getCoinsCount(), 1000);
    // The count must end at 0, not 1, or a refunded booster would also stay in stock for free.
    EXPECT_EQ(data->getCoinItemCount(1), 0);
    EXPECT_FALSE(d->getChooseMark(0)->isVisible());
    EXPECT_TRUE(d->getPriceNode(0)->isVisible());

    // Too few coins for the second booster: nothing changes.
    data->setCoinsCount(GameUtil::getCoinItemPrice(2) - 1);
    // One coin under the price is the tightest refusal. A count of -1 afterwards would mark the
    // booster as bought although nothing was paid.
    tapNode(d->getSlotItem(1));
    EXPECT_TRUE(d->getChosen().empty());
    EXPECT_EQ(data->getCoinsCount(), GameUtil::getCoinItemPrice(2) - 1);
    EXPECT_EQ(data->getCoinItemCount(2), 0);
}

// One booster comes from each source, since they are returned differently: stock goes 2, 1, 2,
// while coins go 600, 600 minus the price, 600.
TEST_F(EnterGameTest, ClosingGivesEveryChosenBoosterBack) {
    GameData* data = GameData::getInstance();
    data->setCoinsCount(600);
    // Set before opening, because the stock label is expected to show this count as soon as the
    // dialog is up.
    data->setCoinItemCount(2, 2);
    EnterGameLayer* d = openDialog(8);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->getStockLabel(1), nullptr);
    EXPECT_EQ(d->getStockLabel(1)->getString(), "2");
    tapNode(d->getSlotItem(1));  // from stock
    tapNode(d->getSlotItem(0));  // with coins
    // The list holds booster types in the order they were tapped, not slot numbers: slot 1 and
    // then slot 0 gives {2, 1}.
    EXPECT_EQ(d->getChosen(), (std::vector<int>{2, 1}));
    EXPECT_EQ(data->getCoinItemCount(2), 1);
    EXPECT_EQ(d->getStockLabel(1)->getString(), "1");
    EXPECT_EQ(data->getCoinsCount(), 600 - GameUtil::getCoinItemPrice(1));
    shot("enter_game_boosters");
    EXPECT_FALSE(map->isTouchEnabled());

    tapItem("close");
    // The dialog is looked up again only after a frame has run; `d` must not be used from here on.
    driver.frames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(data->getCoinItemCount(2), 2);
    EXPECT_EQ(data->getCoinItemCount(1), 0);
    EXPECT_EQ(data->getCoinsCount(), 600);
    EXPECT_EQ(map->getCoinLabel()->getString(), "600");
    EXPECT_TRUE(map->isTouchEnabled());
    // What was given back was saved.
    GameData::destroyInstance();
    // With the old instance gone, the counts below must come from storage. The `data` pointer
    // belongs to that old instance, hence the new getInstance() calls.
    GameData::getInstance()->loadMapData();
    EXPECT_EQ(GameData::getInstance()->getCoinItemCount(2), 2);
    EXPECT_EQ(GameData::getInstance()->getCoinsCount(), 600);
}

TEST_F(EnterGameTest, BoosterLeftBoughtByAnInterruptedDialogIsDropped) {
    // A count of -1 with no dialog open is what a purchase leaves behind when the dialog never got
    // to close. Opening the next one resets it to 0.
    GameData::getInstance()->setCoinItemCount(3, -1);
    EnterGameLayer* d = openDialog(9);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(GameData::getInstance()->getCoinItemCount(3), 0);
}

TEST_F(EnterGameTest, LockedSlotsShowTheLockAndCannotBeChosen) {
    // Plenty of coins, so a refused tap can only be due to the lock and not to the price.
    GameData::getInstance()->setCoinsCount(5000);
    // Fixes the level as type 1 before the dialog reads it, which at level 3 gives the slots {0,
    // 0, 4}.
    writeLevel(1, 3, R"({"mapType":1,"levelMasteryScore1":2000})");
    EnterGameLayer* d = openDialog(3);
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d->getSlotItem(i)->getTag(), 0);
        EXPECT_FALSE(d->getSlotItem(i)->isEnabled());
        EXPECT_EQ(d->getIcon(i)->getName(), "item_lock.png");
        tapNode(d->getSlotItem(i));
    }
    EXPECT_TRUE(d->getChosen().empty());
    EXPECT_EQ(d->getSlotItem(2)->getTag(), 4);
    EXPECT_EQ(d->getIcon(2)->getName(), "item_4.png");
    EXPECT_EQ(GameData::getInstance()->getCoinsCount(), 5000);
}

TEST_F(EnterGameTest, StartSpendsThreeHeartsAndStartsTheLevelWithTheBoosters) {
    GameData::getInstance()->setCoinItemCount(4, 1);
    EnterGameLayer* d = openDialog(8);
    ASSERT_NE(d, nullptr);
    // Exactly the cost of a start, so this is also the lowest count that may begin a level.
    HeartSystemUtil::getInstance()->setCurHearts(3);
    tapNode(d->getSlotItem(2));
    tapItem("start");
    EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 0);
    EXPECT_EQ(map->getHeartLabel()->getString(), "0");
    EXPECT_FALSE(d->isTouchEnabled());
    driver.seconds(1.1);
    EXPECT_EQ(effectTime("useHeart.mp3"), -1);  // the third heart is still flying
    driver.seconds(0.2);
    EXPECT_GE(effectTime("useHeart.mp3"), 0);
    EXPECT_EQ(levelScenes, 0);
    driver.seconds(1.5);
    ASSERT_EQ(levelScenes, 1);
    EXPECT_EQ(levelRequest.bigLevel, 1);
    EXPECT_EQ(levelRequest.smallLevel, 8);
    EXPECT_EQ(levelRequest.coinItems, std::vector<int>{4});
    EXPECT_FALSE(levelRequest.isChallenge);
}

TEST_F(EnterGameTest, TooFewHeartsOpenTheNoHeartsDialogEvenWhenUnlimited) {
    struct Case {
        int hearts;
        bool unlimited;
    } cases[] = {{2, false}, {0, false}, {2, true}};
    // Two hearts is one short of the cost. The last row shows that the unlimited flag does not
    // replace the count: the start is still refused and nothing is spent.
    for (const Case& k : cases) {
        EnterGameLayer* d = openDialog(5);
        ASSERT_NE(d, nullptr);
        HeartSystemUtil* h = HeartSystemUtil::getInstance();
        h->setCurHearts(k.hearts);
        h->setIsUnlimited(k.unlimited);
        tapItem("start");
        driver.seconds(2);
        EXPECT_EQ(h->getCurHearts(), k.hearts);
        EXPECT_EQ(levelScenes, 0);
        ASSERT_NE(d->getNoHeartLayer(), nullptr);
        EXPECT_TRUE(d->getNoHeartLayer()->isVisible());
        EXPECT_FALSE(d->isTouchEnabled());
        if (!k.unlimited && k.hearts == 2) shot("enter_game_no_hearts");
        // Closing it gives the dialog back.
        tapNode(d->getNoHeartLayer()->getMenu()->getChildByName("noHeartsClose"));
        EXPECT_FALSE(d->getNoHeartLayer()->isVisible());
        EXPECT_TRUE(d->isTouchEnabled());
        // Clears the scene so that the next row opens a new map and dialog.
        vx::Director::instance().reset();
        driver.frames(1);
    }
}

TEST_F(EnterGameTest, TargetPictureFollowsTheLevelFile) {
    struct Case {
        const char* json;
        const char* picture;
        float scale;
    } cases[] = {
        {R"({"mapType":1,"levelMasteryScore1":3000})", "target1.png", 1},
        {R"({"mapType":2,"targetType1":2})", "target2.png", 1},
        {R"({"mapType":2,"targetType1":12})", "target14.png", 1},
        {R"({"mapType":2,"targetType1":16})", "target16.png", 1},
        {R"({"mapType":2,"targetType1":17})", "target17.png", 2},
        {R"({"mapType":2,"targetType1":5,"targetType2":6})", "target12.png", 1},
        {R"({"mapType":3,"propType":2})", "prop2.png", 1},
        {R"({"mapType":4})", "target13.png", 1},
    };
    // Puts a dialog on screen for the final shot. The ones made in the loop are only created and
    // inspected, never added to a scene here.
    EnterGameLayer* first = openDialog(5);
    ASSERT_NE(first, nullptr);
    for (const Case& k : cases) {
        // The same level file is rewritten for each row, so it must be written before create()
        // reads it.
        writeLevel(1, 9, k.json);
        EnterGameLayer* d = EnterGameLayer::create(1, 9, false);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->getTargetSprite(), nullptr) << k.json;
        EXPECT_EQ(d->getTargetSprite()->getName(), k.picture) << k.json;
        EXPECT_FLOAT_EQ(d->getTargetSprite()->getScale(), k.scale) << k.json;
        // The caption follows the level type, not the target: target 2 shows target2.png, but its
        // level type is 5, so the caption is targettext5.png.
        EXPECT_EQ(d->getTargetText()->getName(), "targettext" + std::to_string(d->getLevelType()) + ".png");
    }
    shot("enter_game_level5");
}

TEST_F(EnterGameTest, NoHeartsDialogLeadsToTheHeartShopAndBack) {
    ShopCallbacks got;
    int opened = 0;
    // Stands in for the heart shop: it counts the openings and keeps the callbacks so that the
    // test can report a purchase itself. The lambda refers to locals, so it must not run after
    // this test ends.
    ShopHooks::registerOpener(ShopKind::Hearts, [&](const ShopRequest& r) {
        ++opened;
        got = r.callbacks;
        return ShopHandle{vx::Layer::create(), nullptr};
    });
    EnterGameLayer* d = openDialog(5);
    ASSERT_NE(d, nullptr);
    HeartSystemUtil::getInstance()->setCurHearts(1);
    tapItem("start");
    driver.seconds(0.5);
    NoHeartLayer* none = d->getNoHeartLayer();
    ASSERT_TRUE(none->isVisible());
    tapNode(none->getMenu()->getChildByName("noHeartsBuy"));
    ASSERT_EQ(opened, 1);
    EXPECT_FALSE(none->getMenu()->isEnabled());
    // Hearts bought: the shop goes, the dialog shows the new count and can start.
    HeartSystemUtil::getInstance()->addHeart(14);
    // The hearts are added first, then the callback reports the purchase; it closes the shop and
    // gives the no-hearts menu back.
    got.buyHeart();
    driver.frames(1);
    EXPECT_TRUE(none->getMenu()->isEnabled());
    tapNode(none->getMenu()->getChildByName("noHeartsClose"));
    tapItem("start");
    driver.seconds(3);
    EXPECT_EQ(levelScenes, 1);
    // 1 heart plus 14 bought makes 15, and the start takes 3, leaving 12.
    EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 12);
}
