// The shops as the level map opens them: its top-bar buttons reach the shops
// through the shop hooks, a purchase shows on the map's counters, and the
// map's tip and touch come back as the map's handlers decide.
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "level/end_tip_layer.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/enter_game_layer.h"
#include "screens/enter_game_layer_dialogs.h"
#include "screens/small_level_layer.h"
#include "store/shop_layer.h"
#include "store/shop_new_layer.h"
#include "store_env.h"

namespace {

// Looks at the map's direct children only and gives the first tip, or null when none is up.
TipLayer* mapTip(SmallLevelLayer* map) {
    for (vx::Node* c : map->getChildren())
        if (auto* tip = dynamic_cast<TipLayer*>(c)) return tip;
    return nullptr;
}

}  // namespace

TEST_F(StoreEnv, MapHeartButtonOpensTheHeartShopAndAPurchaseShowsOnTheMap) {
    GameData::getInstance()->setDiamondCount(30);
    // The numbers to follow: 6 hearts and 5 bought make 11, and the price of 10 takes the diamonds
    // from 30 to 20.
    HeartSystemUtil::getInstance()->setCurHearts(6);
    SmallLevelLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getTopMenu()->getChildByName("hearts"));
    driver.seconds(0.5);
    auto* shop = dynamic_cast<ShopLayer*>(map->getOpenShop());
    ASSERT_NE(shop, nullptr);
    // The open shop takes the map's touch away. It stays off through the purchase until the tip is
    // closed.
    EXPECT_FALSE(map->isTouchEnabled());
    EXPECT_EQ(vx::HeadlessDriver::text(shop->getDiamondLabel()), "30");
    shot("heart_shop");

    tapNode(shop->getRowButton(ShopLayer::kHearts5));
    driver.frames(2);
    EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 11);
    // The label is read as well as the stored count, since the purchase is made in the shop and
    // the map has to refresh its own counter.
    EXPECT_EQ(vx::HeadlessDriver::text(map->getHeartLabel()), "11");
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 20);
    // The map takes the shop away and says so; its tip gives the map back.
    EXPECT_EQ(map->getOpenShop(), nullptr);
    TipLayer* tip = mapTip(map);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getText(), "Succeed!");
    // Closing the tip is what turns the map's touch on again. The callback is called directly,
    // without a tap on the tip.
    tip->closeCB();
    EXPECT_TRUE(map->isTouchEnabled());
}

TEST_F(StoreEnv, MapDiamondButtonOpensThePackShopAndABillingShowsOnTheMap) {
    GameData::getInstance()->setDiamondCount(5);
    SmallLevelLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getTopMenu()->getChildByName("diamonds"));
    driver.seconds(0.5);
    auto* shop = dynamic_cast<ShopNewLayer*>(map->getOpenShop());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getShopNewType(), ShopNewLayer::kDiamondPage);
    shot("diamond_shop");

    // The pack is turned into its row first, because the buttons are looked up by row and not by
    // pack.
    tapNode(shop->getRowButton(shop->getPackRow(1)));
    driver.frames(4);
    // The pack brings 318 diamonds, so 5 becomes 323, and the shop's label and the map's must both
    // show it.
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 5 + 318);
    EXPECT_EQ(vx::HeadlessDriver::text(shop->getDiamondLabel()), "323");
    EXPECT_EQ(vx::HeadlessDriver::text(map->getDiamondLabel()), "323");
    // The shop stays; its buttons wait for the map's tip.
    EXPECT_EQ(map->getOpenShop(), shop);
    EXPECT_FALSE(shop->isShopTouchEnabled());
    TipLayer* tip = mapTip(map);
    ASSERT_NE(tip, nullptr);
    tip->closeCB();
    // Unlike in the heart shop, closing the tip gives touch back to the shop, which is still open.
    // The map gets its own back when the shop is closed.
    EXPECT_TRUE(shop->isShopTouchEnabled());

    tapNode(shop->getMenu()->getChildByName("shopClose"));
    driver.frames(2);
    EXPECT_EQ(map->getOpenShop(), nullptr);
    EXPECT_TRUE(map->isTouchEnabled());
}

TEST_F(StoreEnv, MapCoinButtonOpensTheCoinPage) {
    // The offer costs 50 diamonds, so 80 leaves the 30 checked at the end.
    GameData::getInstance()->setDiamondCount(80);
    SmallLevelLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getTopMenu()->getChildByName("coins"));
    driver.seconds(0.5);
    auto* shop = dynamic_cast<ShopNewLayer*>(map->getOpenShop());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getShopNewType(), ShopNewLayer::kCoinPage);
    shot("coin_shop");
    tapNode(shop->getRowButton(shop->getDiscountRow()));
    driver.frames(2);
    // Equal to the offer's amount and not merely raised by it, so this also relies on the player
    // starting with no coins.
    EXPECT_EQ(GameData::getInstance()->getCoinsCount(), ShopNewLayer::kDiscountCoins);
    EXPECT_EQ(vx::HeadlessDriver::text(map->getCoinLabel()), std::to_string(ShopNewLayer::kDiscountCoins));
    EXPECT_EQ(vx::HeadlessDriver::text(map->getDiamondLabel()), "30");
}

TEST_F(StoreEnv, FreeHeartsVideoFromTheMapsShopEndsInTheMapsReward) {
    HeartSystemUtil::getInstance()->setCurHearts(6);
    SmallLevelLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    tapNode(map->getTopMenu()->getChildByName("hearts"));
    driver.seconds(0.5);
    auto* shop = dynamic_cast<ShopLayer*>(map->getOpenShop());
    ASSERT_NE(shop, nullptr);
    tapNode(shop->getRowButton(ShopLayer::kFreeHearts));
    // The tap alone must not bring the reward; it appears only once the video has run.
    EXPECT_EQ(map->getVideoRewardLayer(), nullptr);
    // The stand-in video plays, then the map shows what it brought, over the shop.
    driver.seconds(3.5);
    vx::Node* reward = map->getVideoRewardLayer();
    ASSERT_NE(reward, nullptr);
    shot("heart_shop_video_reward");
    vx::Node* take = nullptr;
    for (vx::Node* c : reward->getChildren())
        if (auto* menu = dynamic_cast<vx::Menu*>(c)) take = menu->getChildByName("takeReward");
    ASSERT_NE(take, nullptr);
    tapNode(take);
    driver.frames(2);
    // Read after the reward is taken: two hearts on top of the 6 make 8.
    EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 8);
    // The reward was shown over the shop, so the same shop must still be open beneath it.
    EXPECT_EQ(map->getOpenShop(), shop);
}

TEST_F(StoreEnv, NoHeartsNoticeOfTheLevelDialogBuysHeartsInTheHeartShop) {
    GameData::getInstance()->setDiamondCount(12);
    SmallLevelLayer* map = openMap();
    ASSERT_NE(map, nullptr);
    // Waits for the map to accept touches, as a tap before that would be lost. The limit of 400
    // frames keeps a map that never gets ready from hanging the test; the dialog check below fails
    // instead.
    for (int i = 0; i < 400 && !map->isTouchEnabled(); ++i) driver.frames(1);
    // One heart is too few for the start button, which therefore brings up the notice and not the
    // level.
    HeartSystemUtil::getInstance()->setCurHearts(1);
    tapNode(map->getLevelButton(1));
    driver.seconds(0.5);
    EnterGameLayer* dialog = nullptr;
    for (vx::Node* c : map->getChildren())
        if (auto* d = dynamic_cast<EnterGameLayer*>(c)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog->getMenu()->getChildByName("start"));
    driver.seconds(0.5);
    NoHeartLayer* none = dialog->getNoHeartLayer();
    ASSERT_NE(none, nullptr);
    ASSERT_TRUE(none->isVisible());
    tapNode(none->getMenu()->getChildByName("noHeartsBuy"));
    driver.seconds(0.5);
    ShopLayer* shop = nullptr;
    // This shop hangs under the notice, not under the map, so it is searched for among the
    // notice's children and not asked of getOpenShop.
    for (vx::Node* c : none->getChildren())
        if (auto* s = dynamic_cast<ShopLayer*>(c)) shop = s;
    ASSERT_NE(shop, nullptr);
    shot("heart_shop_from_level_dialog");

    tapNode(shop->getRowButton(ShopLayer::kHearts5));
    driver.frames(2);
    // The same row as in the map's heart shop: 1 and 5 make 6 hearts, and 12 diamonds less 10
    // leave 2.
    EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 6);
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 2);
    EXPECT_EQ(shop->getParent(), nullptr);
    // After the purchase the shop is off the notice, and the notice's own buttons must work again.
    EXPECT_TRUE(none->getMenu()->isEnabled());
}
