// The shops on their own: hearts and coins paid with diamonds, diamond packs
// through the host's billing sandbox, a declined billing, the one-time gift,
// half-price coins, the free-hearts video and the close button.
#include "app/game_util.h"
#include "app/global_message.h"
#include "app/global_schedule.h"
#include "app/host_bridge.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "host/desktop_host.h"
#include "level/end_tip_layer.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "store/shop_layer.h"
#include "store/shop_new_layer.h"
#include "store_env.h"

namespace {

GameData* data() {
    return GameData::getInstance();
}

// Finds the message by its child name, so a null result means that no message is open; the tests
// rely on that to tell a refused purchase from a paid one.
TipLayer* messageOf(ShopBase* shop) {
    return dynamic_cast<TipLayer*>(shop->getChildByName("shopMessage"));
}

class ShopTest : public StoreEnv {
  protected:
    // Makes the shop on a running scene with the shop sheets and lets its panel pop in.
    template <class Make>
    auto show(Make make) {
        // The scene comes first because runShopScene() loads the sprite sheets that the shop needs
        // while make() builds it. The return type follows make(), so a test gets its own shop
        // class back. A null shop is handed back before addChild(), which leaves the check to the
        // caller.
        vx::Scene* scene = runShopScene();
        auto* shop = make();
        if (!shop) return shop;
        scene->addChild(shop, 5);
        driver.seconds(0.5);
        return shop;
    }
    // A failed ASSERT here ends only this helper, not the test that called it. The frames after
    // the tap give the row's action time to finish before the test reads any counts.
    void tapRow(ShopBase* shop, int row) {
        ASSERT_NE(shop->getRowButton(row), nullptr) << "row " << row;
        tapNode(shop->getRowButton(row));
        driver.frames(3);
    }
    std::string diamondText(ShopBase* shop) { return vx::HeadlessDriver::text(shop->getDiamondLabel()); }
};

}  // namespace

TEST_F(ShopTest, HeartShopSellsHeartsAndCoinsForDiamondsOnlyWhenTheyAreThere) {
    struct Case {
        int offer, diamonds;
        bool paid;
        int hearts, coins;  // gained
    } cases[] = {
        {ShopLayer::kHearts5, 25, true, 5, 0},
        {ShopLayer::kHearts5, 10, true, 5, 0},  // the last diamond goes
        {ShopLayer::kHearts5, 9, false, 0, 0},
        {ShopLayer::kCoins1000, 20, true, 0, 1000},
        {ShopLayer::kCoins3000, 49, false, 0, 0},
        {ShopLayer::kCoins8000, 500, true, 0, 8000},
        {ShopLayer::kCoins8000, 0, false, 0, 0},
    };
    // Each pass writes its own starting balance and builds a new shop on a new scene, so the cases
    // don't depend on their order. The 10 and 9 diamond cases sit on both sides of the price of
    // five hearts: 10 pays and leaves 0, while 9 is refused and stays 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offer " << c.offer << " with " << c.diamonds << " diamonds");
        data()->setDiamondCount(c.diamonds);
        // Coins start at 7 and hearts at 4, not at zero, to show that a purchase adds to what is
        // there: five hearts give 4 + 5 = 9, and the 1000 coin offer gives 7 + 1000 = 1007.
        data()->setCoinsCount(7);
        HeartSystemUtil::getInstance()->setCurHearts(4);
        HeartSystemUtil::getInstance()->saveTime();
        int heartCBs = 0, coinCBs = 0;
        ShopLayer* shop = show([&] { return ShopLayer::create(0); });
        ASSERT_NE(shop, nullptr);
        shop->setBuyHeartCB([&] { ++heartCBs; });
        shop->setBuyCoinCB([&] { ++coinCBs; });
        EXPECT_EQ(diamondText(shop), std::to_string(c.diamonds));

        tapRow(shop, c.offer);
        // The price is read from the shop, but the diamonds in the table are fixed numbers. A
        // price change can therefore turn a paid case into a refused one, and the table has to
        // follow it.
        int price = ShopLayer::getOfferPrice(c.offer);
        int left = c.paid ? c.diamonds - price : c.diamonds;
        EXPECT_GE(data()->getDiamondCount(), 0);
        EXPECT_EQ(data()->getDiamondCount(), left);
        EXPECT_EQ(diamondText(shop), std::to_string(left));
        EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 4 + c.hearts);
        EXPECT_EQ(data()->getCoinsCount(), 7 + c.coins);
        // Just the callback that matches the goods may run, and once; a refused purchase runs
        // neither.
        EXPECT_EQ(heartCBs, c.hearts > 0 ? 1 : 0);
        EXPECT_EQ(coinCBs, c.coins > 0 ? 1 : 0);
        // Too few diamonds: the player is told, and the shop waits for the message.
        TipLayer* tip = messageOf(shop);
        EXPECT_EQ(tip != nullptr, !c.paid);
        if (tip) {
            EXPECT_EQ(tip->getText(), "Not enough diamonds!");
            EXPECT_FALSE(shop->isShopTouchEnabled());
            // Calling the message's close handler directly stands in for the player dismissing it,
            // and has to give the shop its touches back.
            tip->closeCB();
            EXPECT_TRUE(shop->isShopTouchEnabled());
        }
        // What the shop did is on disk.
        EXPECT_EQ(savedDiamonds(), left);
        // savedDiamonds() has just reloaded the game data from the save file, so these two getters
        // read saved values and not what the purchase left in memory. They must stay after it.
        EXPECT_EQ(data()->getCoinsCount(), 7 + c.coins);
        EXPECT_EQ(data()->getHeartsCount(), 4 + c.hearts);
    }
}

TEST_F(ShopTest, DiamondPackThroughBillingCreditsTheHostAmountAndShowsIt) {
    // Diamonds for packs 0 to 3, written out here and not asked from the shop. Pack 2 on a balance
    // of 100 must end at 1168.
    const int credited[] = {62, 318, 1068, 2258};
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(testing::Message() << "pack " << pack);
        data()->setDiamondCount(100);
        // Puts the starting 100 in the save file, so the saved total at the end shows that the
        // credit was written too.
        data()->saveMapData();
        int diamondCBs = 0;
        ShopNewLayer* shop = show([&] { return ShopNewLayer::create(ShopNewLayer::kDiamondPage); });
        ASSERT_NE(shop, nullptr);
        shop->setBuyDiamondCB([&] { ++diamondCBs; });

        // The touch is sent by hand because tapRow() runs more frames after the tap, and the
        // result could arrive before the test has looked at the state between request and answer.
        vx::Vec2 at = vx::HeadlessDriver::worldPosition(shop->getRowButton(shop->getPackRow(pack)));
        driver.touchDown(at);
        driver.frames(1);
        driver.touchUp(at);
        // Billing is asked at once; the result comes on a later frame.
        EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), shop);
        // Nothing is credited on the strength of the request alone; the balance moves when the
        // host answers.
        EXPECT_EQ(data()->getDiamondCount(), 100);
        driver.frames(4);
        EXPECT_EQ(data()->getDiamondCount(), 100 + credited[pack]);
        EXPECT_EQ(diamondText(shop), std::to_string(100 + credited[pack]));
        EXPECT_EQ(diamondCBs, 1);
        // A delivered result ends the shop's turn as the receiver of messages. After a declined
        // billing it stays the receiver, as the next test shows.
        EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), nullptr);
        EXPECT_EQ(savedDiamonds(), 100 + credited[pack]);
    }
}

TEST_F(ShopTest, DeclinedBillingChangesNothingAndAClosedShopHearsNoLateResult) {
    vx::Settings::instance().setBool(DesktopHost::kBillingFailsKey, true);
    data()->setDiamondCount(40);
    data()->saveMapData();
    int diamondCBs = 0, closes = 0;
    ShopNewLayer* shop = show([&] { return ShopNewLayer::create(ShopNewLayer::kDiamondPage); });
    ASSERT_NE(shop, nullptr);
    // The close handler below takes the shop off the scene. This reference keeps the object alive
    // through that call and for the rest of the test.
    vx::RefPtr<ShopNewLayer> keep(shop);
    shop->setBuyDiamondCB([&] { ++diamondCBs; });
    shop->setCloseShopCB([&] {
        ++closes;
        shop->removeFromParent();
    });

    tapNode(shop->getRowButton(shop->getPackRow(2)));
    // Ten frames are more than the four in which a successful billing arrives above, so a wrong
    // credit would have shown up by now.
    driver.frames(10);
    EXPECT_EQ(data()->getDiamondCount(), 40);
    EXPECT_EQ(diamondText(shop), "40");
    EXPECT_EQ(diamondCBs, 0);
    EXPECT_EQ(savedDiamonds(), 40);
    EXPECT_TRUE(shop->isShopTouchEnabled());

    // The purchase stays open with the host; once the shop is gone a result
    // that still arrives reaches nobody.
    EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), shop);
    tapNode(shop->getMenu()->getChildByName("shopClose"));
    driver.frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), nullptr);
    // Posts a result by hand after the shop has gone. The pump must use it up without a receiver:
    // the callback count stays 0 and nothing is left pending for a later shop to pick up.
    GameUtil::globalSchedule->pushMsg(GlobalMessage::create(10));
    driver.frames(2);
    EXPECT_EQ(diamondCBs, 0);
    EXPECT_EQ(GameUtil::globalSchedule->pendingCount(), 0u);
}

TEST_F(ShopTest, CloseButtonCallsTheOpenersHandlerOrTakesTheShopAway) {
    for (bool withHandler : {true, false}) {
        for (bool premium : {false, true}) {
            SCOPED_TRACE(testing::Message() << (premium ? "coin and diamond shop" : "heart shop")
                                            << (withHandler ? " with" : " without") << " a close handler");
            // The two shops have different types, so both branches are cast to their common base
            // to give the conditional one type.
            ShopBase* shop = premium ? static_cast<ShopBase*>(show([&] { return ShopNewLayer::create(1); }))
                                     : static_cast<ShopBase*>(show([&] { return ShopLayer::create(0); }));
            ASSERT_NE(shop, nullptr);
            // Without a handler the shop removes itself from the scene, and getParent() is still
            // called on it afterwards.
            vx::RefPtr<ShopBase> keep(shop);
            int closes = 0;
            if (withHandler) shop->setCloseShopCB([&] { ++closes; });
            vx::Node* close = shop->getMenu()->getChildByName("shopClose");
            ASSERT_NE(close, nullptr);
            tapNode(close);
            driver.frames(1);
            EXPECT_EQ(closes, withHandler ? 1 : 0);
            // With a handler the opener decides when the shop goes.
            EXPECT_EQ(shop->getParent() != nullptr, withHandler);
        }
    }
}

TEST_F(ShopTest, GiftIsSoldOnceAndHalfPriceCoinsNeedTheirDiamonds) {
    // Exactly one diamond short of both offers: once the gift is paid, what is left is one too few
    // for the half-price coins.
    data()->setDiamondCount(ShopNewLayer::kGiftPrice + ShopNewLayer::kDiscountPrice - 1);
    int gifts = 0, discounts = 0;
    ShopNewLayer* shop = show([&] { return ShopNewLayer::create(ShopNewLayer::kCoinPage); });
    ASSERT_NE(shop, nullptr);
    shop->setBuyGiftCB([&] { ++gifts; });
    shop->setBuyDiscountCB([&] { ++discounts; });
    EXPECT_EQ(shop->getGiftRow(), 0);  // the coin page starts with the coin offers

    tapRow(shop, shop->getGiftRow());
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(data()->getDiamondCount(), ShopNewLayer::kDiscountPrice - 1);
    EXPECT_EQ(data()->getCoinsCount(), ShopNewLayer::kGiftCoins);
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(data()->getCoinItemCount(t), 1) << "booster " << t;
    EXPECT_TRUE(data()->getIsGiftGet(ShopNewLayer::kGiftType));
    EXPECT_FALSE(shop->getRowButton(shop->getGiftRow())->isEnabled());

    // With 500 diamonds the price can't be the reason for a refusal, so the unchanged count shows
    // that the gift's taken state blocks the second sale.
    data()->setDiamondCount(500);
    tapRow(shop, shop->getGiftRow());
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(data()->getDiamondCount(), 500);

    data()->setDiamondCount(ShopNewLayer::kDiscountPrice - 1);
    tapRow(shop, shop->getDiscountRow());
    EXPECT_EQ(discounts, 0);
    ASSERT_NE(messageOf(shop), nullptr);
    messageOf(shop)->closeCB();
    // The exact price is enough and leaves 0. The coin total below then holds one gift and one
    // discount, with nothing from the refused try.
    data()->setDiamondCount(ShopNewLayer::kDiscountPrice);
    tapRow(shop, shop->getDiscountRow());
    EXPECT_EQ(discounts, 1);
    EXPECT_EQ(data()->getDiamondCount(), 0);
    EXPECT_EQ(data()->getCoinsCount(), ShopNewLayer::kGiftCoins + ShopNewLayer::kDiscountCoins);

    // A gift taken in an earlier session stays taken in a new shop.
    ShopNewLayer* again = ShopNewLayer::create(ShopNewLayer::kDiamondPage);
    ASSERT_NE(again, nullptr);
    // The gift's row depends on the page: 4 here, 0 on the coin page. This shop is never put on a
    // scene, so the button must already be disabled when create() returns.
    EXPECT_EQ(again->getGiftRow(), 4);
    EXPECT_FALSE(again->getRowButton(again->getGiftRow())->isEnabled());
}

TEST_F(ShopTest, FreeHeartsVideoAsksTheHostOnceThenWaitsForTheCooldown) {
    std::vector<std::vector<int>> adverts;
    // The recorder keeps a reference to the local list and stays registered until TearDown()
    // clears the bridge, so nothing may ask for an advert once the test body has ended.
    HostBridge::registerMethod(HostBridge::hostClass(), "open360Ad", "(II)V", [&](const std::vector<int>& a) {
        adverts.push_back(a);
        return std::string();
    });
    auto& settings = vx::Settings::instance();
    // One video is used up by the tap, 21 to 20, and the same tap starts the cooldown. The balance
    // of 0 diamonds shows that this row costs nothing.
    settings.setInt("user_free_heart_btn", 21);
    data()->setDiamondCount(0);
    ShopLayer* shop = show([&] { return ShopLayer::create(0); });
    ASSERT_NE(shop, nullptr);

    tapRow(shop, ShopLayer::kFreeHearts);
    ASSERT_EQ(adverts.size(), 1u);
    EXPECT_EQ(adverts[0], (std::vector<int>{12, 2}));
    EXPECT_EQ(settings.getInt("user_free_heart_btn"), 20);
    EXPECT_EQ(settings.getInt("user_free_heart_time"), ShopLayer::kFreeHeartsCooldown);
    EXPECT_EQ(messageOf(shop), nullptr);

    // During the cooldown, and when the day's videos are used up, the player is told instead.
    for (auto [left, wait] : {std::pair{20, 5}, std::pair{0, 0}}) {
        // Each pass leaves one obstacle: 20 videos left but a wait of 5, then no wait but 0 videos
        // left. Either alone must stop the request, so the advert count stays at 1.
        settings.setInt("user_free_heart_btn", left);
        settings.setInt("user_free_heart_time", wait);
        tapRow(shop, ShopLayer::kFreeHearts);
        EXPECT_EQ(adverts.size(), 1u);
        ASSERT_NE(messageOf(shop), nullptr);
        messageOf(shop)->closeCB();
        driver.frames(1);
    }
    EXPECT_EQ(data()->getDiamondCount(), 0);
}
