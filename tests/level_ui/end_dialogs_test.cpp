// The end-of-level dialogs: the win dialog's stars, counters and buttons,
// the fail dialog's texts, the three-star offer through the server, and the
// message box. Screenshots of both dialogs go to <build>/shots.
#include "level/end_three_star.h"
#include "level/end_tip_layer.h"
#include "level/fail_layer.h"
#include "level/level_ui.h"
#include "level/win_layer.h"
#include "level_ui_env.h"
#include "progress/game_data.h"

namespace lu {
namespace {

// The message expected after a refused purchase and after a price request that brings no usable
// price.
const char* kNetworkFailed = "网络无法连接,请重试!";

// Dialogs are created directly against the fixture's `level`, without playing to an end. That
// object records what the dialogs ask of it (leaving, loading shown and removed, three-star wins),
// and the tests read those records.
class EndDialogs : public LevelUITest {
  protected:
    WinLayer* win() {
        // The dialog starts hidden and shows itself in runLayerAction, so each test makes that
        // call itself. The layer holds the dialog; the returned pointer is not to be used after
        // removeFromParent.
        WinLayer* w = WinLayer::create(&level);
        layer->addChild(w, LevelUI::kZDialog);
        return w;
    }
    FailLayer* fail() {
        FailLayer* f = FailLayer::create(&level);
        layer->addChild(f, LevelUI::kZDialog);
        return f;
    }
    TipLayer* tip() const {
        // Looks at direct children by type and returns the first match, so a test has to close one
        // box before it can look at the next.
        for (vx::Node* n : layer->getChildren())
            if (auto* t = dynamic_cast<TipLayer*>(n)) return t;
        return nullptr;
    }
    ThreeStarConfirmLayer* confirm() const {
        return dynamic_cast<ThreeStarConfirmLayer*>(layer->getChildByName("threeStarConfirm"));
    }
};

// 200 and 300 are the two-star and three-star thresholds, and both are inclusive: 199 gives one
// star, 200 two, 299 two and 300 three. One star is the floor, even for a score of 0.
TEST(WinStars, StarsFollowTheThresholds) {
    struct Case {
        int score, stars;
    };
    for (Case c :
         {Case{0, 1}, Case{150, 1}, Case{199, 1}, Case{200, 2}, Case{299, 2}, Case{300, 3}, Case{9999, 3}})
        EXPECT_EQ(WinLayer::starsFor(c.score, 200, 300), c.stars) << c.score;
}

TEST_F(EndDialogs, WinDialogLightsItsStarsOneAfterAnother) {
    open("target_7x7.json");
    struct Case {
        int score, stars;
        bool offer;
    };
    // The three-star offer goes with any result below three stars; 300 is exactly enough to lose
    // it.
    for (Case c : {Case{120, 1, true}, Case{250, 2, true}, Case{300, 3, false}}) {
        SCOPED_TRACE(c.score);
        map->setCurScore(c.score);
        WinLayer* w = win();
        EXPECT_FALSE(w->isVisible());
        w->runLayerAction(1, 3);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->getStarCount(), c.stars);
        EXPECT_EQ(w->isThreeStarOffered(), c.offer);
        // 0.8 s before the first star, 0.76 s before the second, 0.72 s before the third.
        const double at[3] = {0.8, 1.56, 2.28};
        // `now` is the time already driven, so each pass stops 0.05 s before a star is due and
        // again 0.05 s after. The first pass drives 0.75 s and then 0.1 s; the second drives 1.56
        // - 0.05 - 0.85 = 0.66 s. The min() caps the count at the stars won: a one-star win must
        // still show one at the times of the second and third.
        double now = 0;
        for (int i = 0; i < 3; ++i) {
            driver.seconds(at[i] - 0.05 - now);
            EXPECT_EQ(w->getLitStarCount(), std::min(i, c.stars)) << "before star " << i + 1;
            driver.seconds(0.1);
            now = at[i] + 0.05;
            EXPECT_EQ(w->getLitStarCount(), std::min(i + 1, c.stars)) << "after star " << i + 1;
        }
        if (c.stars == 3) shot("win_three_stars");
        if (c.stars == 1) shot("win_one_star");
        w->removeFromParent();
    }
}

TEST_F(EndDialogs, WinCountersCountUpInOnePointTwoSeconds) {
    open("target_7x7.json");
    map->setCurScore(5999);
    // The stored best is above the score of 5999, so the best counter has to end on 7000 and not
    // on the new score.
    GameData::getInstance()->setSmallLevelBestScore(level.smallLevel, 7000);
    // The diamond prize is set to 40 in both passes but counted only when the level is a
    // challenge; otherwise the counter ends on 0.
    for (bool challenge : {false, true}) {
        SCOPED_TRACE(challenge);
        level.challenge = challenge;
        level.challengeDiamond = 40;
        WinLayer* w = win();
        w->runLayerAction(0, 13);
        // Half of the 1.2 s: an even count would be near 3000, and the bounds leave room for frame
        // steps. The further 0.7 s makes 1.3 s, just past the end, where the values must be exact.
        driver.seconds(0.6);
        int half = std::stoi(EndDialog::textOf(w->getCounter(WinLayer::kScore).label));
        EXPECT_GT(half, 2000);
        EXPECT_LT(half, 4000);
        driver.seconds(0.7);
        EXPECT_EQ(EndDialog::textOf(w->getCounter(WinLayer::kScore).label), "5999");
        EXPECT_EQ(EndDialog::textOf(w->getCounter(WinLayer::kBest).label), "7000");
        EXPECT_EQ(EndDialog::textOf(w->getCounter(WinLayer::kCoins).label), "13");
        EXPECT_EQ(EndDialog::textOf(w->getCounter(WinLayer::kHearts).label), "0");  // zero stays zero
        EXPECT_EQ(EndDialog::textOf(w->getCounter(WinLayer::kDiamonds).label), challenge ? "40" : "0");
        w->removeFromParent();
    }
}

TEST_F(EndDialogs, WinAndFailButtonsLeadBackThroughTheLevel) {
    open("target_7x7.json");
    map->setCurScore(300);
    WinLayer* w = win();
    w->runLayerAction(0, 3);
    driver.seconds(0.5);
    // Cleared once the dialog is open, so that the list below holds the button sounds alone.
    audio->clear();
    // One dialog takes all three presses: a button reports where to go and leaves the dialog in
    // place, since here nothing acts on the request.
    for (const char* b : {"winNext", "winReplay", "winHome"}) EXPECT_TRUE(press(b)) << b;
    EXPECT_EQ(level.leaving, (std::vector<std::string>{"next", "replay", "home"}));
    EXPECT_EQ(effects(), (std::vector<std::string>{"small.mp3", "small.mp3", "small.mp3"}));
    w->removeFromParent();
    // Emptied so that the fail dialog's requests are compared on their own.
    level.leaving.clear();
    FailLayer* f = fail();
    f->runLayerAction();
    driver.seconds(0.5);
    for (const char* b : {"failReplay", "failHome"}) EXPECT_TRUE(press(b)) << b;
    EXPECT_EQ(level.leaving, (std::vector<std::string>{"replay", "home"}));
}

TEST_F(EndDialogs, FailDialogSaysWhyForEachKindOfLevel) {
    struct Case {
        const char* level;
        int moves, seconds;
        const char* reason;
    };
    // Moves and seconds are 0 in all four cases, so the text can differ only by the kind of level.
    for (const Case& c : {Case{"target_7x7.json", 0, 0, "Targets not cleared!"},
                          Case{"timed_score_7x7.json", 0, 0, "Not enough points!"},
                          Case{"prop_7x7.json", 0, 0, "The treasure did not reach the bottom!"},
                          Case{"boss_7x7.json", 0, 0, "The boss is still standing!"}}) {
        SCOPED_TRACE(c.level);
        open(c.level);
        map->setLine(c.moves);
        map->setTime(c.seconds);
        FailLayer* f = fail();
        f->runLayerAction();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->getReasonText(), c.reason);
        EXPECT_EQ(f->getLevelText(), "35");
        if (std::string(c.level) == "target_7x7.json") {
            driver.seconds(1.0);
            shot("fail_target");
        }
        f->removeFromParent();
        // The next pass opens another level, so this one's items and board are taken out along
        // with the dialog.
        items->removeFromParent();
        board->removeFromParent();
    }
}

// Chapter 1 plays the shared animation alone; chapters 2 and 3 add one of their own after it.
TEST_F(EndDialogs, FailAnimationsFollowTheChapter) {
    EXPECT_EQ(FailLayer::animationsFor(1), (std::vector<std::string>{"fail.json"}));
    EXPECT_EQ(FailLayer::animationsFor(2), (std::vector<std::string>{"fail.json", "fail_disert.json"}));
    EXPECT_EQ(FailLayer::animationsFor(3), (std::vector<std::string>{"fail.json", "fail_snow.json"}));
}

// Buying takes two requests: a plain one for the price and an encrypted one for the purchase. The
// diamonds stay at 100 through the price answer and a refused purchase, and drop to 70 with the
// accepted one.
TEST_F(EndDialogs, ThreeStarsArePaidOnlyAfterTheServerAccepts) {
    open("target_7x7.json");
    GameData::getInstance()->setDiamondCount(100);
    FailLayer* f = fail();
    f->runLayerAction();
    driver.seconds(0.5);
    ASSERT_TRUE(press("failThreeStar"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "item_game.php");
    EXPECT_EQ(requests[0].body.size(), 1u);
    EXPECT_EQ(requests[0].body["item_type"].asInt(), 10);
    EXPECT_FALSE(requests[0].encrypted);
    // While the price is awaited the loading sign is up and the dialog's menu is off, so a second
    // press cannot send a second request.
    EXPECT_EQ(level.loadingShown, 1);
    EXPECT_FALSE(f->getMenu()->isEnabled());
    Json::Value price;
    price["price"] = 30;
    answer(true, 200, price);
    EXPECT_EQ(level.loadingRemoved, 1);
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->getPrice(), 30);
    driver.seconds(0.5);
    shot("three_star_confirm");

    ASSERT_TRUE(press("threeStarBuy"));
    // The size is 1 again because an answered request leaves the list; entry 0 is now the
    // purchase.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "item_game_buy.php");
    EXPECT_TRUE(requests[0].encrypted);
    EXPECT_EQ(requests[0].body["item_type"].asInt(), 10);
    EXPECT_EQ(requests[0].body["count"].asInt(), 1);
    EXPECT_TRUE(confirm()->isWaiting());
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 100);  // nothing charged yet
    EXPECT_TRUE(level.threeStarWins.empty());

    // A refused purchase charges nothing and leaves the confirm dialog usable.
    answer(true, 500);
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getText(), kNetworkFailed);
    EXPECT_TRUE(level.threeStarWins.empty());
    tip()->closeCB();
    ASSERT_TRUE(confirm());
    EXPECT_FALSE(confirm()->isWaiting());

    // The same confirm dialog sends the purchase again, without asking for the price a second
    // time. The level is told the price paid, 30, and 100 - 30 leaves 70.
    ASSERT_TRUE(press("threeStarBuy"));
    answer(true, 200);
    EXPECT_EQ(level.threeStarWins, (std::vector<int>{30}));
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 70);
    EXPECT_FALSE(confirm());
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getTitle(), "Tip");
    EXPECT_EQ(tip()->getText(), "Succeed!");

    // After it the win dialog shows three stars and no more offer.
    WinLayer* w = win();
    // No score is set in this test: the three stars follow from the purchase.
    w->runLayerAction(0, 3);
    EXPECT_EQ(w->getStarCount(), 3);
    EXPECT_FALSE(w->isThreeStarOffered());
}

TEST_F(EndDialogs, TooFewDiamondsOpenTheDiamondOffersAndChargeNothing) {
    open("target_7x7.json");
    // Less than the price of 30 answered below, so pressing buy asks for the diamond offers
    // instead of sending the purchase.
    GameData::getInstance()->setDiamondCount(10);
    map->setCurScore(120);
    WinLayer* w = win();
    w->runLayerAction(0, 3);
    driver.seconds(0.5);
    ASSERT_TRUE(press("winThreeStar"));
    Json::Value price;
    price["price"] = 30;
    answer(true, 200, price);
    ASSERT_TRUE(confirm());
    bool offersOpened = false;
    // Checks both arguments: the level's layer, and the server's answer with its 60 diamonds. The
    // opener is shared by the whole program and captures locals by reference, so it is cleared
    // below before they go out of scope.
    ThreeStarOffer::setDiamondOffersOpener([&](vx::Node* level, const Json::Value& offers) {
        offersOpened = level == layer.get() && offers["diamond"].asInt() == 60;
    });
    ASSERT_TRUE(press("threeStarBuy"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "shop_diamond.php");
    Json::Value offers;
    offers["diamond"] = 60;
    answer(true, 200, offers);
    ThreeStarOffer::setDiamondOffersOpener(nullptr);
    EXPECT_TRUE(offersOpened);
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 10);
    EXPECT_TRUE(level.threeStarWins.empty());
    // Closing gives the win dialog its buttons back.
    ASSERT_TRUE(press("threeStarClose"));
    EXPECT_FALSE(confirm());
    EXPECT_TRUE(w->getMenu()->isEnabled());
}

TEST_F(EndDialogs, NoUsablePriceShowsTheNetworkMessage) {
    open("target_7x7.json");
    struct Case {
        bool responded;
        int status;
        const char* body;
    };
    // In turn: no response, a good price under a failing status, then status 200 with the price
    // missing, zero, negative, or in a body that is not an object. The 404 case shows that the
    // status counts even when the body could be used.
    for (const Case& c :
         {Case{false, 0, ""}, Case{true, 404, "{\"price\": 30}"}, Case{true, 200, "{}"},
          Case{true, 200, "{\"price\": 0}"}, Case{true, 200, "{\"price\": -5}"}, Case{true, 200, "[1, 2]"}}) {
        SCOPED_TRACE(c.body);
        FailLayer* f = fail();
        f->runLayerAction();
        driver.seconds(0.5);
        ASSERT_TRUE(press("failThreeStar"));
        Json::Value body;
        // An empty text leaves the body a null value, as when nothing came back.
        if (*c.body) Json::Reader().parse(c.body, body);
        answer(c.responded, c.status, body);
        EXPECT_FALSE(confirm());
        ASSERT_TRUE(tip());
        EXPECT_EQ(tip()->getTitle(), "提示");
        EXPECT_EQ(tip()->getText(), kNetworkFailed);
        EXPECT_TRUE(f->getMenu()->isEnabled());
        // The level is opened once for all cases, so the two counts are compared with each other
        // and not with 1.
        EXPECT_EQ(level.loadingShown, level.loadingRemoved);
        // Closed before the next case, because tip() would otherwise find this box again.
        tip()->closeCB();
        f->removeFromParent();
    }
}

TEST_F(EndDialogs, WithoutAServerThePriceRequestFailsOnTheNextFrame) {
    open("target_7x7.json");
    EndServer::setTransport(nullptr);
    FailLayer* f = fail();
    f->runLayerAction();
    driver.seconds(0.5);
    // Called directly, so no frame passes before the check that nothing is shown yet. The failure
    // has to arrive later, as a real answer would, and not from inside the call.
    f->threeStarCB();
    EXPECT_FALSE(tip());
    driver.frames(2);
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getText(), kNetworkFailed);
    EXPECT_EQ(level.loadingShown, 1);
    EXPECT_EQ(level.loadingRemoved, 1);
}

TEST_F(EndDialogs, MessageBoxIsModalAndCallsBackOnClose) {
    open("target_7x7.json");
    int closed = 0;
    // The callback counts its calls, so closing twice over would be noticed. The popup sound is
    // already played when the box is added, before any frame has run.
    TipLayer* t = TipLayer::create("Tip", "Succeed!", [&] { ++closed; });
    layer->addChild(t, LevelUI::kZMessageBox);
    EXPECT_EQ(effects(), (std::vector<std::string>{"panel_popup.mp3"}));
    driver.seconds(0.5);
    // A touch on the board under the box reaches no bird.
    driver.tap(cell(3, 3));
    EXPECT_FALSE(board->getSelectedNode());
    ASSERT_TRUE(press("tipClose"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tip());
}

}  // namespace
}  // namespace lu
