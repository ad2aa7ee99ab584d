// The pre-level dialog's booster slots: which boosters a level offers, their
// pictures, and choosing one from stock or with coins.
#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "level/guide_enter.h"
#include "progress/game_data.h"
#include "screens/enter_game_layer.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_util.h"

using maputil::win;

namespace {
// Window x positions of the slots' parts, indexed by slot number in addSlots. Each table needs one
// entry per slot, so kSlots cannot grow without extending them.
constexpr float kSlotX[3] = {234, 387, 539.5f};
constexpr float kIconX[3] = {233.25f, 386.25f, 542.5f};
constexpr vx::Vec2 kNameAt[3] = {{235, 490.25f}, {389, 490.75f}, {538, 490.75f}};
constexpr float kClickX[3] = {233.25f, 385.75f, 538.25f};
constexpr float kCoinX[3] = {201.25f, 353.75f, 506.25f};
constexpr float kPriceX[3] = {241.25f, 393.75f, 546.25f};

// The first levels of the first chapter keep some boosters back until the
// player has met what they are for.
bool boosterLocked(int type, int bigLevel, int smallLevel) {
    // Locks apply in chapter 1 only. The limits are inclusive: type 1 opens at level 5, type 2 at
    // level 6 and type 3 at level 8. Type 4 has no lock.
    if (bigLevel != 1) return false;
    switch (type) {
        case 1:
            return smallLevel <= 4;
        case 2:
            return smallLevel <= 5;
        case 3:
            return smallLevel <= 7;
        default:
            return false;
    }
}
}  // namespace

// Picks the three types by level type, then sets the locked ones to 0 while keeping their places.
// In chapter 1, level 5, level type 1 gives {1, 0, 4}, and any other level type gives {1, 0, 0}.
std::array<int, EnterGameLayer::kSlots> EnterGameLayer::slotTypes(int levelType, int bigLevel,
                                                                  int smallLevel) {
    std::array<int, kSlots> types =
        levelType == 1 ? std::array<int, kSlots>{1, 2, 4} : std::array<int, kSlots>{1, 2, 3};
    for (int& t : types)
        if (boosterLocked(t, bigLevel, smallLevel)) t = 0;
    return types;
}

// Types 3 and 4 share the last slot, which works because a level offers one or the other. This
// must agree with the order used in slotTypes.
int EnterGameLayer::slotOf(int type) const {
    return type <= 1 ? 0 : type == 2 ? 1 : 2;
}

// Fills the slots from left to right and needs menu_ to exist already. The button goes into the
// menu, while the pictures and labels are children of the dialog itself, drawn above it by their z
// values.
void EnterGameLayer::addSlots() {
    std::array<int, kSlots> offered =
        levelType_ == 1 ? std::array<int, kSlots>{1, 2, 4} : std::array<int, kSlots>{1, 2, 3};
    std::array<int, kSlots> types = slotTypes(levelType_, bigLevel_, smallLevel_);
    GameData* data = GameData::getInstance();
    float step = WinResolutionUtil::getfScaled(152.5f);
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[i];
        int type = types[i];
        slot.item =
            maputil::button("Signinback.png", "Signinback1.png", [this](vx::Ref* s) { coinItemCB(s); });
        slot.item->setPosition(win(kSlotX[i], 414.25f));
        // The tag carries the booster type to coinItemCB, which turns it back into a slot with
        // slotOf.
        slot.item->setTag(type);
        slot.item->setName(vx::format("slot%d", i));
        menu_->addChild(slot.item);
        // A locked slot gets only a disabled button and a lock. Its other pointers stay null,
        // which is why showStock and showChosen test them.
        if (type == 0) {
            slot.item->setEnabled(false);
            slot.icon = maputil::frame("item_lock.png");
            slot.icon->setName("item_lock.png");
            slot.icon->setPosition(win(kIconX[i], 430.25f));
            addChild(slot.icon, 3);
            continue;
        }
        slot.icon = maputil::frame(vx::format("item_%d.png", offered[i]));
        slot.icon->setName(vx::format("item_%d.png", offered[i]));
        slot.icon->setPosition(win(kIconX[i], 430.25f));
        addChild(slot.icon, 3);
        vx::Sprite* name = maputil::frame(vx::format("item_font_%d.png", type));
        name->setPosition(win(kNameAt[i].x, kNameAt[i].y));
        addChild(name, 3);

        int stock = data->getCoinItemCount(type);
        // With stock the slot invites a tap, and without it shows a coin and the price. This is
        // decided once here; later changes only show or hide what was built.
        if (stock > 0) {
            vx::Sprite* click = maputil::frame("click.png");
            click->setPosition(win(kClickX[i], 368.25f));
            addChild(click, 3);
            slot.priceOrStock = click;
        } else {
            slot.coin = maputil::frame("jinbidaoju.png");
            slot.coin->setPosition(win(kCoinX[i], 368.25f));
            slot.coin->setTag(100 + i);
            addChild(slot.coin, 3);
            slot.priceOrStock = maputil::label(this, std::to_string(GameUtil::getCoinItemPrice(type)),
                                               "jinbijiage.fnt", win(kPriceX[i], 368.25f), 3);
        }
        // The badge is built even for an empty stock, and showStock hides it.
        slot.badge = maputil::frame("number.png");
        slot.badge->setPosition(win(288.75f, 468.25f) + vx::Vec2(i * step, 0));
        addChild(slot.badge, 4);
        slot.count =
            maputil::label(this, "", "propnumber.fnt", win(293.75f, 466.25f) + vx::Vec2(i * step, 0), 5);
        showStock(i, stock);

        slot.inuse = maputil::frame("inuse.png");
        slot.inuse->setPosition(win(kClickX[i], 368.25f));
        slot.inuse->setVisible(false);
        addChild(slot.inuse, 3);
        slot.choose = maputil::frame("choose.png");
        slot.choose->setPosition(win(286, 368.5f) + vx::Vec2(i * step, 0));
        slot.choose->setVisible(false);
        addChild(slot.choose, 4);
    }
}

void EnterGameLayer::showStock(int slot, int stock) {
    Slot& s = slots_[slot];
    // Zero and the -1 that marks a purchase both hide the badge, so -1 never appears on screen.
    bool shown = stock >= 1;
    if (s.badge) s.badge->setVisible(shown);
    if (s.count) {
        s.count->setVisible(shown);
        s.count->setString(std::to_string(stock));
    }
}

// The chosen marks and the price or tap picture take the same place, so one set is always hidden
// when the other shows.
void EnterGameLayer::showChosen(int slot, bool chosen) {
    Slot& s = slots_[slot];
    if (s.choose) s.choose->setVisible(chosen);
    if (s.inuse) s.inuse->setVisible(chosen);
    if (s.priceOrStock) s.priceOrStock->setVisible(!chosen);
    if (s.coin) s.coin->setVisible(!chosen);
}

// Toggles a booster and settles the payment at once, saving after each change. Outside the
// tutorial the stored stock also remembers how the booster was paid for: 0 or more means from
// stock, -1 means with coins.
void EnterGameLayer::coinItemCB(vx::Ref* sender) {
    maputil::sound("checkbox_selectitem.mp3");
    maputil::sound("small.mp3");
    auto* item = dynamic_cast<vx::Node*>(sender);
    int t = item ? item->getTag() : 0;
    // Locked slots have tag 0 and stop here, as does a sender that is not a node.
    if (t < 1 || t > 4) return;
    int slot = slotOf(t);
    EnterGuide* guide = EnterGuide::of(this);
    if (guide && guide->getCurrentType() == NewGuide::kBoosterPick) {
        // The tutorial's booster is a gift: no stock or coins change, and it stays chosen.
        if (std::find(chosen_.begin(), chosen_.end(), t) == chosen_.end()) chosen_.push_back(t);
        showChosen(slot, true);
        // Once the guide has advanced, a second tap would reach the ordinary path below, deselect
        // the gift and add it to the stock although nothing was paid. The disabled button prevents
        // that.
        if (auto* button = dynamic_cast<vx::MenuItem*>(sender)) button->setEnabled(false);
        guide->removeHandAndHighlight();
        guide->advance();
        return;
    }
    GameData* data = GameData::getInstance();
    int stock = data->getCoinItemCount(t);
    int price = GameUtil::getCoinItemPrice(t);
    auto it = std::find(chosen_.begin(), chosen_.end(), t);
    if (it == chosen_.end()) {
        if (stock > 0) {
            chosen_.push_back(t);
            data->setCoinItemCount(t, stock - 1);
            data->saveMapData();
            showStock(slot, stock - 1);
        } else if (data->getCoinsCount() >= price) {
            chosen_.push_back(t);
            data->setCoinsCount(data->getCoinsCount() - price);
            if (SmallLevelLayer* m = map()) m->refreshCoinCount();
            // Marks the booster as bought with coins, so that deselecting it returns coins and not
            // stock.
            data->setCoinItemCount(t, -1);
            data->saveMapData();
        } else {
            return;
        }
        showChosen(slot, true);
        return;
    }
    chosen_.erase(it);
    showChosen(slot, false);
    // The last one from stock leaves 0, not -1, so the two cases stay apart. Taking 1 down to 0
    // and deselecting gives 1 again, while a purchase goes from 0 to -1 and back to 0 with the
    // price refunded.
    if (stock != -1) {
        data->setCoinItemCount(t, stock + 1);
        data->saveMapData();
        showStock(slot, stock + 1);
    } else {
        data->setCoinsCount(data->getCoinsCount() + price);
        if (SmallLevelLayer* m = map()) m->refreshCoinCount();
        data->setCoinItemCount(t, 0);
        data->saveMapData();
    }
}
