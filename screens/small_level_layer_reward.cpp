// The advert reward float on the map: a swinging parachute that, once its
// cooldown is over, starts a rewarded video or hands out a small reward at
// once; the reward dialog; and the daily reset of the advert counters.
#include <ctime>

#include "app/game_util.h"
#include "app/host_bridge.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/settings.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_util.h"

using maputil::win;

namespace {
// Keeps the parachute's allowance and cooldown in the settings and turns a tap into a reward.
// runDailyAdReset fills the counters, and addRewardFloat hangs the picture and its button in
// container_. videoRewardCB refuses taps during the cooldown, then either asks the host for an
// advert or opens a dialog through addVideoRewardLayer. Taking the dialog's reward runs
// getVideoRewardCB, which closes it and passes the id and count to creditReward to be added, saved
// and shown.
constexpr const char* kAdCount = "userdefault_ad_count_map";
constexpr const char* kFreeHeartBtn = "user_free_heart_btn";
constexpr const char* kSanTime = "user_san_time";
// The float goes when the count falls to 1, so a full day allows 15 taps (16 down to 1). Stopping
// short of 0 matters, because runDailyAdReset takes 0 as not set and fills the count up again.
constexpr int kAdsPerDay = 16;
constexpr int kFreeHeartsPerDay = 21;

// Where the float hangs: near the part of the chapter the bird has reached.
vx::Vec2 floatPoint(int chapter, int birdLevel) {
    struct Band {
        int chapter, from, to;
        float x, y;
    };
    // The first matching row wins, and a row with from 0 takes the rest of its chapter, so it must
    // come last. Chapter 2 with the bird at 45 gives the second row of that chapter; at 53 it
    // falls through to the third.
    static const Band kBands[] = {
        {1, 1, 9, 339.75f, 502.75f},   {1, 10, 19, 297.75f, 1292.25f}, {1, 0, 0, 539.25f, 2140.25f},
        {2, 31, 40, 300.25f, 419.25f}, {2, 41, 52, 522.25f, 1419.75f}, {2, 0, 0, 610.75f, 2125.25f},
        {3, 61, 69, 273.25f, 490.75f}, {3, 70, 83, 348.75f, 1152.75f}, {3, 0, 0, 478.75f, 2076.75f},
    };
    for (const Band& b : kBands) {
        if (b.chapter != chapter) continue;
        if (b.from == 0 || (birdLevel >= b.from && birdLevel <= b.to))
            return win(b.x, b.y, WinResolutionUtil::kEdgeBottom);
    }
    // A chapter without rows gets the same place as the start of chapter 1.
    return win(339.75f, 502.75f, WinResolutionUtil::kEdgeBottom);
}
}  // namespace

void SmallLevelLayer::runDailyAdReset() {
    auto& s = vx::Settings::instance();
    // A stored 0 counts as never set, both here and for the date below. On a first run today's
    // date is stored, so the comparison finds no new day and the fresh counters stand.
    if (s.getInt(kFreeHeartBtn) == 0) s.setInt(kFreeHeartBtn, kFreeHeartsPerDay);
    if (s.getInt(kAdCount) == 0) s.setInt(kAdCount, kAdsPerDay);
    s.flush();

    time_t now = static_cast<time_t>(vx::Clock::now());
    struct tm local {};
    // Local time, so the allowance renews at the player's own midnight. tm_year counts from 1900
    // and tm_mon from 0, hence the two corrections.
    localtime_r(&now, &local);
    int year = local.tm_year + 1900, month = local.tm_mon + 1, day = local.tm_mday;
    if (s.getInt("user_game_time_year") == 0) s.setInt("user_game_time_year", year);
    if (s.getInt("user_game_time_month") == 0) s.setInt("user_game_time_month", month);
    if (s.getInt("user_game_time_day") == 0) s.setInt("user_game_time_day", day);
    int storedYear = s.getInt("user_game_time_year");
    int storedMonth = s.getInt("user_game_time_month");
    int storedDay = s.getInt("user_game_time_day");
    // Only a later date resets; a clock set back (even across a month or a
    // year) must not hand out another day of adverts.
    bool newDay = storedYear < year || (storedYear == year && storedMonth < month) ||
                  (storedYear == year && storedMonth == month && storedDay < day);
    // From day 31 of month 12 to day 1 of month 1 the year alone decides, although month and day
    // have become smaller.
    if (newDay) {
        s.setInt("user_game_time_year", year);
        s.setInt("user_game_time_month", month);
        s.setInt("user_game_time_day", day);
        s.setInt(kAdCount, kAdsPerDay);
        s.setInt(kFreeHeartBtn, kFreeHeartsPerDay);
    }
    s.flush();
}

void SmallLevelLayer::addRewardFloat() {
    vx::Vec2 at = floatPoint(bigLevel_, GameData::getInstance()->getBirdPosSmallLevel());
    rewardSprite_ = maputil::frame("san1.png");
    rewardSprite_->setPosition(at);
    vx::Vec2 sway = maputil::scaled(-30, 0);
    // The second half undoes the first, so the float returns to its starting point on each round
    // and does not drift.
    rewardSprite_->runAction(vx::RepeatForever::create(vx::Sequence::create(
        {vx::Spawn::create({vx::RotateTo::create(1.5, 8), vx::MoveBy::create(1.5, sway)}),
         vx::Spawn::create({vx::RotateTo::create(1.5, -8), vx::MoveBy::create(1.5, {-sway.x, -sway.y})})})));
    container_->addChild(rewardSprite_, 6);

    rewardMenu_ = vx::Menu::create();
    vx::MenuItemSprite* item =
        maputil::button("san1.png", "san1.png", [this](vx::Ref* s) { videoRewardCB(s); });
    // The button uses the same picture only for its size and place; what the player sees is
    // rewardSprite_. It does not sway, so the touch area stays at the starting point.
    item->setOpacity(0);
    item->setCascadeOpacityEnabled(true);
    item->setPosition(at);
    item->setName("videoReward");
    rewardMenu_->addChild(item);
    // Takes over the current gate, so a float built while touch is off cannot be tapped through a
    // dialog.
    rewardMenu_->setEnabled(touchOn_);
    container_->addChild(rewardMenu_, 6);

    // A child of the sprite, so the countdown swings along with it.
    sanLabel_ = maputil::label(rewardSprite_, "", "daguanka1.fnt", {30, -6}, 1);
    if (sanLabel_) sanLabel_->setScale(1.5f);
    refreshSanTimeLabel(vx::Settings::instance().getInt(kSanTime));
}

// The pointers are cleared because update, setTouchEnabled and refreshSanTimeLabel test them
// before use. The label needs no removal of its own, as it goes with the sprite.
void SmallLevelLayer::removeRewardFloat() {
    if (rewardMenu_) rewardMenu_->removeFromParent();
    if (rewardSprite_) rewardSprite_->removeFromParent();
    rewardMenu_ = nullptr;
    rewardSprite_ = nullptr;
    sanLabel_ = nullptr;
}

void SmallLevelLayer::refreshSanTimeLabel(int seconds) {
    if (!sanLabel_) return;
    if (seconds < 1) {
        sanLabel_->setVisible(false);
        return;
    }
    sanLabel_->setVisible(true);
    // Minutes and seconds: 125 becomes 02:05. Anything below 1 hides the label instead.
    sanLabel_->setString(vx::format("%02d:%02d", seconds / 60, seconds % 60));
}

void SmallLevelLayer::videoRewardCB(vx::Ref*) {
    auto& s = vx::Settings::instance();
    if (s.getInt(kSanTime) > 0) return;
    maputil::sound("small.mp3");
    vx::randomSeed(static_cast<long>(vx::Clock::now()));
    // One outcome in three leads to an advert with a 180 s cooldown; the others set 60 s. Every id
    // used in either branch has a case in creditReward.
    if (vx::randomBelow(3) + 1 == 3) {
        // Repeats act as weights: 12 and 16 each fill three of the ten places, while 4, 5, 7 and 8
        // have one each.
        static const int kVideoRewards[10] = {7, 5, 8, 4, 12, 12, 12, 16, 16, 16};
        s.setInt(kSanTime, 180);
        int p = vx::randomBelow(10) + 1;
        HostBridge::callVoid("open360Ad", "(II)V", {kVideoRewards[p - 1], 1});
    } else {
        s.setInt(kSanTime, 60);
        // 10 is one value in ten, 7 to 9 are three and 1 to 6 are six; only those last six give
        // the small reward at once, without the host.
        int c = vx::randomBelow(10) + 1;
        if (c == 10)
            HostBridge::callVoid("open360Ad", "(II)V", {13, 100});
        else if (c >= 7)
            HostBridge::callVoid("open360Ad", "(II)V", {11, 50});
        else
            addVideoRewardLayer(11, 10);
    }
    // Each accepted tap uses up one, whichever branch it took.
    int left = s.getInt(kAdCount) - 1;
    s.setInt(kAdCount, left);
    s.flush();
    refreshSanTimeLabel(s.getInt(kSanTime));
    if (left <= 1) removeRewardFloat();
}

void SmallLevelLayer::addVideoRewardLayer(int rewardId, int count) {
    vx::Layer* layer = vx::Layer::create();
    // The layer's tag carries the reward id and the tag of its "count" child carries the amount;
    // getVideoRewardCB reads both back from there.
    layer->setTag(rewardId);
    vx::ColorLayer* dark = vx::ColorLayer::create({0, 0, 0, 160});
    dark->setScale(10);
    layer->addChild(dark, -1);
    vx::Sprite* back = maputil::frame("videoReward.png");
    back->setPosition(win(387.25f, 525));
    layer->addChild(back);
    vx::Sprite* prize = maputil::frame(vx::format("prop_%d.png", rewardId));
    prize->setPosition(win(383.5f, 542.25f));
    layer->addChild(prize, 1);
    vx::Node* amount =
        maputil::label(layer, "×" + std::to_string(count), "buyprices.fnt", win(385.5f, 490.75f), 1);
    // Even without a label there must be a node named "count": getVideoRewardCB gives up when it
    // is missing, and the dialog could not be closed.
    if (!amount) {
        amount = vx::Node::create();
        layer->addChild(amount);
    }
    amount->setName("count");
    amount->setTag(count);
    vx::Menu* menu = vx::Menu::create();
    vx::MenuItemSprite* take =
        maputil::button("san1Signin.png", "san1Signin.png", [this](vx::Ref* s) { getVideoRewardCB(s); });
    take->setName("takeReward");
    take->setPosition(win(386.25f, 387));
    menu->addChild(take);
    layer->addChild(menu, 2);
    addChild(layer, kDialogZ);
    videoReward_ = layer;
    // The map waits behind the dialog until the reward is taken.
    setTouchEnabled(false);
    GameUtil::runLayerScaleAction(layer);
}

void SmallLevelLayer::getVideoRewardCB(vx::Ref* sender) {
    // Each dialog keeps its own reward (a second advert may finish while one is shown).
    auto* item = dynamic_cast<vx::Node*>(sender);
    // The button sits in a menu and the menu in the dialog, so the dialog is two parents up.
    // Without a usable sender the newest dialog is taken.
    vx::Node* layer = item && item->getParent() ? item->getParent()->getParent() : videoReward_;
    if (!layer || !layer->getChildByName("count")) return;
    maputil::sound("small.mp3");
    // Both values are read before the layer is removed, since removal may free it.
    int id = layer->getTag();
    int count = layer->getChildByName("count")->getTag();
    if (layer == videoReward_) videoReward_ = nullptr;
    layer->removeFromParent();
    // Taking an older dialog leaves videoReward_ on the newer one, so the map stays shut behind
    // it.
    if (!videoReward_) setTouchEnabled(true);
    creditReward(id, count);
}

void SmallLevelLayer::creditReward(int rewardId, int count) {
    GameData* data = GameData::getInstance();
    auto coinItem = [data, count](int t) { data->setCoinItemCount(t, data->getCoinItemCount(t) + count); };
    auto diamondItem = [data, count](int t) {
        data->setDiamondItemCount(t, data->getDiamondItemCount(t) + count);
    };
    // Reward ids and item slots are numbered differently: ids 0 to 3 are diamond items 1 to 4 and
    // id 6 is diamond item 5, while ids 4, 8, 5 and 7 are coin items 1 to 4. Id 7 with count 1
    // thus adds one to coin item 4.
    switch (rewardId) {
        case 0:
        case 1:
        case 2:
        case 3:
            diamondItem(rewardId + 1);
            break;
        case 4:
            coinItem(1);
            break;
        case 5:
            coinItem(3);
            break;
        case 6:
            diamondItem(5);
            break;
        case 7:
            coinItem(4);
            break;
        case 8:
            coinItem(2);
            break;
        case 11:
        case 13:
            data->setCoinsCount(data->getCoinsCount() + count);
            break;
        case 12:
            HeartSystemUtil::getInstance()->addHeart(count);
            break;
        case 14:
            HeartSystemUtil::getInstance()->useUnlimited(count);
            break;
        case 16:
            data->setDiamondCount(data->getDiamondCount() + count);
            break;
        default:
            vx::log("map: reward %d is not known; nothing credited", rewardId);
            break;
    }
    // Runs after every case, the unknown id included, so a new case needs no saving or label
    // refresh of its own.
    data->saveMapData();
    refreshAddHeartLabel();
    refreshHeartTimeLabel();
    refreshCoinCount();
    refreshDiamondCount();
}
