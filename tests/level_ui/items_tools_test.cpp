// The diamond tools on the bottom bar: which are unlocked, buying when the
// stock is empty, arming and using them on the board, disarming, refresh.
#include <algorithm>

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "level/end_tip_layer.h"
#include "level/items_buy_layer.h"
#include "level/level_ui.h"
#include "level_ui_env.h"
#include "progress/game_data.h"

namespace lu {
namespace {

// Position in the string is the tool number: chapter 1 level 8 expects "xx---", tools 1 and 2 open
// and 3 to 5 locked. The challenge row at level 3 and the chapter 2 row show that either condition
// opens all five.
TEST(ToolUnlock, ChapterOneUnlocksToolsOneByOne) {
    struct Case {
        int big, small;
        bool challenge;
        const char* available;  // tools 1..5
    };
    for (const Case& c : {Case{1, 1, false, "-----"}, Case{1, 5, false, "-----"}, Case{1, 6, false, "x----"},
                          Case{1, 7, false, "x----"}, Case{1, 8, false, "xx---"}, Case{1, 9, false, "xxx--"},
                          Case{1, 10, false, "xxxx-"}, Case{1, 11, false, "xxxxx"}, Case{1, 3, true, "xxxxx"},
                          Case{2, 31, false, "xxxxx"}}) {
        std::string got;
        for (int t = 1; t <= 5; ++t)
            got += LevelItems::isDiamondItemAvailable(c.big, c.small, c.challenge, t) ? 'x' : '-';
        EXPECT_EQ(got, c.available) << "chapter " << c.big << " level " << c.small << " challenge "
                                    << c.challenge;
    }
    // Chapter 2 has all tools open, so a refusal of 0 and 6 can come only from the number being
    // outside 1 to 5.
    EXPECT_FALSE(LevelItems::isDiamondItemAvailable(2, 31, false, 0));
    EXPECT_FALSE(LevelItems::isDiamondItemAvailable(2, 31, false, 6));
}

class Tools : public LevelUITest {};

TEST_F(Tools, LockedButtonsShowTheUnavailablePictureAndDoNothing) {
    level.bigLevel = 1;
    level.smallLevel = 7;
    open("target_7x7.json");
    // Tool 3 gets stock so that its refusal below is due to the lock and not to an empty stock.
    GameData::getInstance()->setDiamondItemCount(3, 2);
    for (int t = 1; t <= 5; ++t) {
        vx::MenuItemSprite* b = items->getItemButton(t);
        ASSERT_TRUE(b) << t;
        EXPECT_EQ(b->isEnabled(), t == 1) << t;
        EXPECT_EQ(items->getItemLabel(t) != nullptr, t == 1) << t;
    }
    EXPECT_FALSE(press("tool3"));
    // press refuses a disabled button before its callback runs, so the callback is called directly
    // to prove that it checks the lock itself.
    items->itemDiamondCB(3);
    EXPECT_EQ(items->getDiamondItemUseingType(), 0);
    EXPECT_FALSE(items->getBuyLayer());
}

TEST_F(Tools, EmptyStockOpensThePurchaseDialogAndNeverArms) {
    open("target_7x7.json");
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(1)), "+");
    ASSERT_TRUE(press("tool1"));
    EXPECT_EQ(items->getDiamondItemUseingType(), 0);
    DiamondItemBuyLayer* buy = items->getBuyLayer();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->getLocalZOrder(), LevelUI::kZDialog);
    // This is the price of one piece; the quantity test relies on it for its total of 3 x 33 = 99.
    EXPECT_EQ(buy->getPrice(), 33);
    // Everything under the dialog is off while it is up.
    EXPECT_FALSE(level.pauseEnabled);
    EXPECT_FALSE(items->getToolMenu()->isEnabled());
    EXPECT_FALSE(board->getTouchListener()->isEnabled());
    // Closing without buying gives it all back.
    ASSERT_TRUE(press("buyClose"));
    // Closing has to undo all three blocks: pause, the tool menu and the board's touch listener.
    // One left off would lock the player out of that part.
    EXPECT_FALSE(items->getBuyLayer());
    EXPECT_TRUE(level.pauseEnabled);
    EXPECT_TRUE(items->getToolMenu()->isEnabled());
    EXPECT_TRUE(board->getTouchListener()->isEnabled());
    EXPECT_EQ(stock(), "0 0 0 0 0 ");
}

TEST_F(Tools, PurchaseQuantityStaysWithinOneToNineAndCharges) {
    open("target_7x7.json");
    GameData* data = GameData::getInstance();
    // 98 is one diamond short of the 99 that three pieces cost, which puts the refusal right at
    // the limit.
    data->setDiamondCount(98);
    ASSERT_TRUE(press("tool1"));
    DiamondItemBuyLayer* buy = items->getBuyLayer();
    ASSERT_TRUE(buy);
    EXPECT_FALSE(press("buyReduce"));  // already 1
    // The disabled button stops a tap, and this direct call shows that the callback also holds the
    // lower limit.
    buy->reduceCB();
    EXPECT_EQ(buy->getCount(), 1);
    // Twelve steps up from 1 would reach 13, so the count must stop at 9.
    for (int i = 0; i < 12; ++i) buy->risingCB();
    EXPECT_EQ(buy->getCount(), 9);
    EXPECT_EQ(buy->getCountText(), "x9");
    EXPECT_FALSE(press("buyRising"));
    // Six steps down lead from 9 to 3, and press succeeds on each since the count is still above
    // 1.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(press("buyReduce"));
    EXPECT_EQ(buy->getCountText(), "x3");
    EXPECT_EQ(buy->getTotalText(), "99");
    driver.seconds(0.5);
    shot("diamond_item_buy");

    // 98 diamonds do not pay 99: nothing happens and the dialog stays.
    ASSERT_TRUE(press("buyBuy"));
    EXPECT_EQ(data->getDiamondCount(), 98);
    EXPECT_EQ(stock(), "0 0 0 0 0 ");
    // The same pointer shows that the dialog was kept open, not closed and built again.
    EXPECT_EQ(items->getBuyLayer(), buy);

    data->setDiamondCount(100);
    // 100 - 99 leaves 1 diamond, and the three pieces go to tool 1 alone.
    ASSERT_TRUE(press("buyBuy"));
    EXPECT_EQ(data->getDiamondCount(), 1);
    EXPECT_EQ(stock(), "3 0 0 0 0 ");
    EXPECT_FALSE(items->getBuyLayer());
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(1)), "3");
    // The tip is reached from its close button, which sits three levels below the layer.
    auto* tip = dynamic_cast<TipLayer*>(scene->findByName("tipClose")->getParent()->getParent()->getParent());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTitle(), "Tip");
    EXPECT_EQ(tip->getText(), "Succeed!");
    EXPECT_EQ(tip->getLocalZOrder(), LevelUI::kZMessageBox);
    // The purchase dialog is gone, but the tip now keeps the board off; touches come back only
    // when the tip closes.
    EXPECT_FALSE(board->getTouchListener()->isEnabled());
    ASSERT_TRUE(press("tipClose"));
    EXPECT_TRUE(board->getTouchListener()->isEnabled());
    EXPECT_TRUE(level.pauseEnabled);

    // The purchase is in the save.
    GameData::destroyInstance();
    // The earlier data pointer belonged to the destroyed instance, so the checks fetch the new
    // one. Its values come from loading, not from memory.
    GameData::getInstance()->loadMapData();
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 1);
    EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(1), 3);
}

TEST_F(Tools, ArmedToolIsUsedOnTheBoard) {
    // The hammer and the blast take the touched cell; one from stock each, recorded.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        open("target_7x7.json", 5);
        GameData::getInstance()->setDiamondItemCount(type, 2);
        // The stock was changed directly in GameData, so the labels are brought up to date by
        // hand.
        items->refreshItemLabels();
        ASSERT_TRUE(press("tool" + std::to_string(type)));
        EXPECT_EQ(items->getDiamondItemUseingType(), type);
        ASSERT_TRUE(items->getArmedEffect());
        EXPECT_TRUE(items->getHintElement()->isVisible());
        int moves = map->getLine();
        driver.tap(cell(3, 3));
        // Using the tool sets off board animations; the checks wait until the board rests again.
        settle();
        EXPECT_EQ(items->getDiamondItemUseingType(), 0);
        EXPECT_FALSE(items->getArmedEffect());
        EXPECT_FALSE(items->getHintElement()->isVisible());
        EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(type), 1);
        EXPECT_EQ(EndDialog::textOf(items->getItemLabel(type)), "1");
        // The move count from before the tap must still stand, as a tool is paid from stock.
        EXPECT_EQ(map->getLine(), moves);
        ASSERT_EQ(confirms.size(), 1u);
        // The record holds the item number that the server side uses for this tool, then 0, then
        // the one piece used.
        EXPECT_EQ(confirms[0], (std::vector<int>{GameUtil::diamondItemToNewItem(type), 0, 1}));
        // Records gather over the whole test, so without clearing, the second pass would find two.
        // The old items and board leave too, as open builds new ones in the same layer.
        confirms.clear();
        items->removeFromParent();
        board->removeFromParent();
    }
}

TEST_F(Tools, SwapToolExchangesAPairWithoutSpendingAMove) {
    open("target_7x7.json", 5);
    GameData::getInstance()->setDiamondItemCount(3, 1);
    items->refreshItemLabels();
    ASSERT_TRUE(press("tool3"));
    EXPECT_EQ(items->getDiamondItemUseingType(), 3);
    int moves = map->getLine();
    // The cells are direct neighbours in the first row, the pair that the armed tool is to
    // exchange.
    driver.drag(cell(0, 0), cell(1, 0), 3);
    settle();
    EXPECT_EQ(items->getDiamondItemUseingType(), 0);
    EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(3), 0);
    // That was the last piece, so the label goes back to the plus sign that offers a purchase.
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(3)), "+");
    EXPECT_EQ(map->getLine(), moves);
}

TEST_F(Tools, PressingTheArmedButtonAgainDisarmsWithoutUsingStock) {
    open("target_7x7.json");
    GameData::getInstance()->setDiamondItemCount(2, 1);
    // The labels were not refreshed after the stock was set, so this press shows that arming goes
    // by the stock and not by the label text.
    ASSERT_TRUE(press("tool2"));
    EXPECT_EQ(items->getDiamondItemUseingType(), 2);
    // Sounds of the first press are dropped so that front() below is the first sound of the
    // disarming press.
    audio->clear();
    ASSERT_TRUE(press("tool2"));
    EXPECT_EQ(items->getDiamondItemUseingType(), 0);
    EXPECT_FALSE(items->getArmedEffect());
    EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(2), 1);
    EXPECT_TRUE(confirms.empty());
    EXPECT_FALSE(effects().empty());
    EXPECT_EQ(effects().front(), "small.mp3");
    // A touch on the board now is an ordinary touch: nothing is hammered.
    std::string before = stock();
    driver.tap(cell(3, 3));
    settle();
    EXPECT_EQ(stock(), before);
}

TEST_F(Tools, RefreshActsAtOnceAndLeavesPlusWhenTheLastIsUsed) {
    open("target_7x7.json");
    GameData::getInstance()->setDiamondItemCount(5, 1);
    items->refreshItemLabels();
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(5)), "1");
    ASSERT_TRUE(press("tool5"));
    // Unlike the other tools, this one needs no touch on the board: it is spent inside the press,
    // without passing through an armed state.
    EXPECT_EQ(items->getDiamondItemUseingType(), 0);
    EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(5), 0);
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(5)), "+");
    // No frames are run by hand in between, so the shuffle has to be under way as soon as the
    // press returns.
    EXPECT_TRUE(board->getIsShuffleing());
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0], (std::vector<int>{GameUtil::diamondItemToNewItem(5), 0, 1}));
}

TEST_F(Tools, ToolsWaitForABoardAtRest) {
    open("target_7x7.json");
    GameData::getInstance()->setDiamondItemCount(1, 1);
    GameData::getInstance()->setDiamondItemCount(5, 1);
    level.vexaTime = true;  // the board takes no touches during the end bonus
    // Both kinds are tried: tool 1, which would arm, and tool 5, which would act at once. Neither
    // may cost a piece while the board is busy.
    items->useDiamondItem(1);
    items->useDiamondItem(5);
    EXPECT_EQ(items->getDiamondItemUseingType(), 0);
    EXPECT_EQ(stock(), "1 0 0 0 1 ");
    // With the bonus running, opening a dialog and closing it leaves the board off.
    items->setAllTouchEnabled(true);
    EXPECT_FALSE(board->getTouchListener()->isEnabled());
    EXPECT_TRUE(level.pauseEnabled);
}

TEST_F(Tools, StockNeverGoesBelowZero) {
    open("target_7x7.json");
    // Tool 1 has nothing left and 9 is no tool. Both calls must leave the stock alone and send no
    // record, or the server would count a use that did not happen.
    items->useDiamondItemStock(1);
    items->useDiamondItemStock(9);
    EXPECT_EQ(stock(), "0 0 0 0 0 ");
    EXPECT_TRUE(confirms.empty());
    // 7 is outside the tool numbers, so create returns null instead of a dialog with nothing to
    // sell.
    EXPECT_FALSE(DiamondItemBuyLayer::create(7, 0, nullptr));
}

}  // namespace
}  // namespace lu

namespace lu {
namespace {

class SpecialBird : public LevelUITest {
  protected:
    // The centre of the charge square, placed relative to the bottom edge as the square belongs to
    // the bottom bar. The tests measure their touches from here.
    vx::Vec2 square() const {
        return WinResolutionUtil::getPositionWithRelative(
            WinResolutionUtil::getPositionFromWin({577.5f, 43.5f}), WinResolutionUtil::kEdgeBottom);
    }
};

TEST_F(SpecialBird, AFullChargeIsArmedInItsSquareAndUsedWhenTheBoardRests) {
    open("target_7x7.json", 3);
    // Half the side of the square, scaled to the screen; the touches below lie one unit outside or
    // inside it.
    float half = WinResolutionUtil::getfScaled(45);
    // Not charged: the square is an ordinary place.
    level.special = 4999;
    EXPECT_FALSE(items->isUseSpecialBird(square()));
    level.special = 5000;
    // The charge is now full, so these two misses, past the right edge and below the lower one,
    // can only be due to the place.
    EXPECT_FALSE(items->isUseSpecialBird(square() + vx::Vec2(half + 1, 0)));
    EXPECT_FALSE(items->isUseSpecialBird(square() + vx::Vec2(0, -half - 1)));
    EXPECT_FALSE(level.usingSpecial);
    // The bar is filled here so that its zero width at the end proves that using the bird emptied
    // it.
    items->setSpecialPercent(1.0f);

    // Armed while the board is busy: it waits.
    level.vexaTime = true;
    // A point near the corner is far out on both axes at once, so the area has to be a square and
    // not a circle.
    EXPECT_TRUE(items->isUseSpecialBird(square() + vx::Vec2(half - 1, half - 1)));
    EXPECT_TRUE(level.usingSpecial);
    driver.frames(3);
    // Waiting must not cost anything: the charge stays whole until the bird is really used.
    EXPECT_EQ(level.special, 5000);

    level.vexaTime = false;
    // A single frame is enough, since the waiting bird looks at the board as frames go by.
    driver.frames(1);
    EXPECT_FALSE(level.usingSpecial);
    EXPECT_EQ(level.special, 0);
    int lines = 0;
    for (const auto& node : map->getNodeArray())
        lines += node && (node->getEffectType() == NodeEffectType::Row ||
                          node->getEffectType() == NodeEffectType::Col);
    EXPECT_EQ(lines, 3);
    std::vector<std::string> played = effects();
    // Other sounds may have played as well, so the list is searched instead of compared.
    EXPECT_NE(std::find(played.begin(), played.end(), "specialUse.mp3"), played.end());
    EXPECT_FLOAT_EQ(scene->findByName("specialCharge")->getScaleX(), 0.0f);
}

}  // namespace
}  // namespace lu
