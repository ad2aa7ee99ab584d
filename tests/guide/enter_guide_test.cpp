// The pre-level dialog's tutorial on level 5: the dialog, the booster slot
// lit and chosen as a gift, then the start button; seen once.
#include "engine/runtime/settings.h"
#include "level/guide_enter.h"
#include "progress/game_data.h"
#include "screens/enter_game_layer.h"
#include "screens/small_level_layer.h"
#include "screens_map/map_env.h"

namespace {

class EnterGuideTest : public MapEnv {
  protected:
    void SetUp() override {
        MapEnv::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        // Level 5 as the player first meets it.
        vx::Settings::instance().setBool("isEnterGuideOverB1S5", false);
    }
    // Sets the progress before the map opens, then taps the level's button as a player would.
    // Returns null if the map does not open, so callers assert on the result.
    EnterGameLayer* openDialog(int level) {
        progressTo(10);
        SmallLevelLayer* map = openMap(1);
        if (!map) return nullptr;
        // The map takes no taps until its touch is enabled. The limit of 400 frames turns a map
        // that never gets there into a failed expectation instead of an endless loop.
        for (int i = 0; i < 400 && !map->isTouchEnabled(); ++i) driver.frames(1);
        driver.frames(1);
        driver.tap(at(map->getLevelButton(level)));
        driver.seconds(0.6);
        return dialog();
    }
    void tapCentre(const vx::Rect& r) { driver.tap({r.midX(), r.midY()}); }
};

TEST_F(EnterGuideTest, LevelFiveGivesItsBoosterAndStartsOnce) {
    GameData* data = GameData::getInstance();
    // With no coins to spend, the booster picked below cannot have been bought.
    data->setCoinsCount(0);
    EnterGameLayer* d = openDialog(5);
    ASSERT_NE(d, nullptr);
    EnterGuide* g = EnterGuide::of(d);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getCurrentType(), NewGuide::kDialog);
    EXPECT_NE(g->getDialog()->getText().find("Boosters help"), std::string::npos);
    EXPECT_FALSE(d->isTouchEnabled());
    driver.seconds(0.5);  // the dialog's own pop-in
    shot("guide_enter_dialog");

    tapCentre(g->getDialog()->buttonRect());
    driver.frames(2);
    // The slot is lit and the hand waits on it; nothing else can be pressed.
    EXPECT_EQ(g->getCurrentType(), NewGuide::kBoosterPick);
    EXPECT_EQ(g->getMask()->getHighlightCount(), 1u);
    EXPECT_NE(g->getHand(), nullptr);
    shot("guide_enter_booster");
    tapNode(d->getMenu()->getChildByName("close"));
    driver.frames(2);
    EXPECT_EQ(dialog(), d) << "close is held back during the tutorial";
    // Slot 1 is not the one the tutorial lights, so a tap on it must choose nothing.
    tapNode(d->getSlotItem(1));
    EXPECT_TRUE(d->getChosen().empty());

    // Slots count from 0 but items from 1: slot 0 holds item 1, hence the stock of item 1 here and
    // {1} as the choice.
    int stock = data->getCoinItemCount(1);
    tapNode(d->getSlotItem(0));
    driver.frames(2);
    EXPECT_EQ(d->getChosen(), std::vector<int>{1});
    EXPECT_EQ(data->getCoinItemCount(1), stock) << "a gift: no stock";
    EXPECT_EQ(data->getCoinsCount(), 0) << "and no coins";
    EXPECT_FALSE(d->getSlotItem(0)->isEnabled());
    EXPECT_EQ(g->getCurrentType(), NewGuide::kStart);
    EXPECT_EQ(g->getMask()->getHighlightCount(), 0u);

    tapNode(d->getMenu()->getChildByName("start"));
    // Checked before any more time is run: the tutorial is marked as seen by the press of Start,
    // not by the arrival of the level.
    EXPECT_TRUE(vx::Settings::instance().getBool("isEnterGuideOverB1S5", false));
    driver.seconds(3);
    EXPECT_EQ(levelScenes, 1);
    // The gift must also travel from the dialog into the request that opens the level.
    EXPECT_EQ(levelRequest.coinItems, std::vector<int>{1});
}

TEST_F(EnterGuideTest, SeenOnceTheDialogIsThePlayersAtOnce) {
    // Overrides the false that SetUp has just written.
    vx::Settings::instance().setBool("isEnterGuideOverB1S5", true);
    EnterGameLayer* d = openDialog(5);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(EnterGuide::of(d), nullptr);
    EXPECT_TRUE(d->isTouchEnabled());
}

}  // namespace
