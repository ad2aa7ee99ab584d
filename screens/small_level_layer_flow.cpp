// The map's flow: touches on level buttons, the entry sequence with the
// unlock walk, the chapter switch, leaving for the main menu and the shops.
#include "app/game_util.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "level/end_tip_layer.h"
#include "progress/game_data.h"
#include "screens/enter_game_layer.h"
#include "screens/scroll_view_no_swallow.h"
#include "screens/shop_hooks.h"
#include "screens/small_level_dialogs.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_util.h"

using maputil::win;

// Turns a tap on a level button into a dialog, plays the entry steps, swaps one chapter's scroll
// view for another's and puts the shops over the map. A touch goes from touchBegan through
// touchMoved to touchEnded, which share downPoint_, moved_ and pressedTag_. runLayerAction reads
// the entry flags once and turns them into one timed sequence. setTouchEnabled is the common gate:
// it is shut while the boss dialog or a shop is up, and their close callbacks open it again.
// touchOn_ keeps the last state so that parts built later can start with it.
void SmallLevelLayer::setTouchEnabled(bool on) {
    touchOn_ = on;
    if (listener_) listener_->setEnabled(on);
    if (topMenu_) topMenu_->setEnabled(on);
    if (rewardMenu_) rewardMenu_->setEnabled(on);
    if (scroll_) scroll_->setTouchEnabled(on);
}

// --- level touches ---

void SmallLevelLayer::addEventListener() {
    listener_ = vx::TouchListener::create();
    // Leaves the touch for other listeners too, so a drag that begins on a level button can still
    // reach the scroll view.
    listener_->setSwallowTouches(false);
    listener_->onBegan = [this](vx::Touch* t) { return touchBegan(t); };
    listener_->onMoved = [this](vx::Touch* t) { touchMoved(t); };
    listener_->onEnded = [this](vx::Touch* t) { touchEnded(t); };
    // A cancelled touch is treated as a drag: touchEnded then resets the button sizes but opens
    // nothing.
    listener_->onCancelled = [this](vx::Touch* t) {
        moved_ = true;
        touchEnded(t);
    };
    listener_->setEnabled(touchOn_);
    vx::Director::instance().getTouchDispatcher().addListener(listener_.get(), this);
}

// Returning false when no button is hit means the listener gets no move or end for that touch.
bool SmallLevelLayer::touchBegan(vx::Touch* touch) {
    if (!container_) {
        vx::log("containLayer == null error");
        return false;
    }
    downPoint_ = touch->getLocation();
    moved_ = false;
    pressedTag_ = 0;
    // The buttons' boxes are in container_'s space, which moves as the map scrolls, so the screen
    // point is converted before the test.
    vx::Vec2 p = container_->convertToNodeSpace(downPoint_);
    for (vx::Sprite* b : buttons_) {
        if (!b->getBoundingBox().containsPoint(p)) continue;
        // A locked button is remembered as well, without sound or growth, because touchEnded still
        // has to answer a tap on a locked boss level.
        pressedTag_ = b->getTag();
        if (!GameData::getInstance()->getSmallLevelIsLock(pressedTag_)) {
            maputil::sound("small.mp3");
            b->setScale(1.2f);
        }
        return true;
    }
    return false;
}

void SmallLevelLayer::touchMoved(vx::Touch* touch) {
    // Only vertical travel counts. Once past kMoveSlop the press is lost for good: moving the
    // finger back does not clear moved_, only the next touchBegan does.
    if (std::fabs(touch->getLocation().y - downPoint_.y) > kMoveSlop) {
        moved_ = true;
        for (vx::Sprite* b : buttons_) b->setScale(1);
    }
}

void SmallLevelLayer::touchEnded(vx::Touch*) {
    for (vx::Sprite* b : buttons_) b->setScale(1);
    if (moved_ || pressedTag_ == 0) return;
    int level = pressedTag_;
    // Zero means no button is pressed, so a finished tap cannot be handled a second time.
    pressedTag_ = 0;
    if (GameData::getInstance()->getSmallLevelIsLock(level)) {
        // A locked boss level explains itself in a dialog; any other locked level ignores the tap.
        // showBossLockDialog does not shut the gate itself, so its caller does that first.
        if (GameUtil::isBossLevel(level)) {
            setTouchEnabled(false);
            showBossLockDialog();
        }
        return;
    }
    openEnterGame(level);
}

void SmallLevelLayer::openEnterGame(int level) {
    if (EnterGameLayer* dialog = EnterGameLayer::create(bigLevel_, level, false)) {
        addChild(dialog, kDialogZ);
        // Touch goes off only once the dialog exists; if create gives null, the gate stays as it
        // was.
        setTouchEnabled(false);
    }
}

// --- entry sequence ---

void SmallLevelLayer::runLayerAction() {
    // The conditions below are tested now, while the list is built; the lambdas run later, when
    // the sequence reaches them. Values such as percent and birdLevel are therefore captured as
    // copies, while scroll_, bird_ and wait_ are looked up through this at run time.
    std::vector<vx::FiniteTimeAction*> steps;
    auto call = [&steps](std::function<void()> fn) { steps.push_back(vx::CallFunc::create(std::move(fn))); };
    auto wait = [&steps](double s) { steps.push_back(vx::DelayTime::create(s)); };
    auto touch = [this, &call](bool on) { call([this, on] { setTouchEnabled(on); }); };
    int birdLevel = GameData::getInstance()->getBirdPosSmallLevel();

    if (GameUtil::getBigLevelBySmallLevel(birdLevel) == bigLevel_) {
        float percent = countPercentBird();
        if (percent != 100) {
            touch(false);
            wait(2.3);
            call([this, percent] { scroll_->scrollToPercentVertical(percent, 0.5f); });
            // Starting the scroll takes no time in the sequence, so this wait has to match the 0.5
            // s scroll; a shorter one would start the next step while the map is still moving.
            wait(0.5);
            touch(true);
        }
        // The unlock walk has four stages, each followed or preceded by half a second: lock out,
        // button in, bird across, dialog. The dialog opens 2 s after this point, or 4.8 s into the
        // sequence when the scroll came first (2.3 + 0.5 + 2).
        if (isNeedMove_) {
            touch(false);
            wait(0.5);
            call([this] { runUnlock(); });
            wait(0.5);
            call([this, birdLevel] {
                if (vx::Sprite* b = getLevelButton(birdLevel)) b->runAction(vx::FadeIn::create(0.5));
            });
            wait(0.5);
            call([this, birdLevel] {
                // Without a bird the walk is skipped, but the steps after it still run and the
                // dialog still opens.
                if (!bird_) return;
                // The bob would pull the bird back to where it started: it waits for the walk.
                bird_->stopAllActions();
                bird_->runAction(vx::Sequence::create({vx::MoveTo::create(0.5, levelPosition(birdLevel)),
                                                       vx::CallFunc::create([this] { bobBird(); })}));
            });
            wait(0.5);
            call([this, birdLevel] {
                playWait();
                openEnterGame(birdLevel);
            });
        } else {
            call([this] { playWait(); });
            touch(true);
        }
    } else {
        touch(true);
    }
    if (nextLevel_ != 0) {
        touch(false);
        // The percentage is worked out now, and 100 needs no scroll. Otherwise the dialog follows
        // 1.8 s after the steps above: 1.3 s of waiting and 0.5 s of scrolling.
        float percent = countPercentNext();
        if (percent != 100) {
            wait(1.3);
            call([this, percent] { scroll_->scrollToPercentVertical(percent, 0.5f); });
            wait(0.5);
        }
        // A local copy, because airLoading sets nextLevel_ back to 0 and the step may run after
        // that.
        int next = nextLevel_;
        call([this, next] { openEnterGame(next); });
    }
    if (isNeedBossLockDialog_) {
        // Shut here because showBossLockDialog only opens the gate, through its close callback or
        // at once if the dialog cannot be made.
        touch(false);
        call([this] { showBossLockDialog(); });
    }
    call([this] { addChallengeCountAddOneLayer(); });
    runAction(vx::Sequence::create(steps));
}

void SmallLevelLayer::runUnlock() {
    maputil::sound("map_unlock.mp3");
    // The fade lasts as long as the wait that follows runUnlock in runLayerAction, so the lock is
    // gone before the button fades in.
    if (lockSprite_) lockSprite_->runAction(vx::FadeOut::create(0.5));
    if (unlock_) {
        unlock_->getRootNode()->setVisible(true);
        unlock_->runDefaultAction();
    }
}

void SmallLevelLayer::playWait() {
    // The old animation's root node hangs in container_, so it is stopped and detached before
    // wait_ is given a new object.
    if (wait_) {
        wait_->stopDefaultAction();
        wait_->getRootNode()->removeFromParent();
    }
    wait_ = std::make_unique<AAObject>();
    if (!wait_->initWithContentsOfFileAndSheetFileSoundFolderDelegate("Wait.json", "", this)) {
        // A failed load leaves wait_ null, so the next call does not try to stop or detach
        // something that was never set up.
        wait_.reset();
        return;
    }
    wait_->getRootNode()->setPosition(levelPosition(GameData::getInstance()->getBirdPosSmallLevel()));
    wait_->getRootNode()->setScale(1.5f);
    container_->addChild(wait_->getRootNode(), 2);
    wait_->runDefaultAction();
}

void SmallLevelLayer::showBossLockDialog() {
    auto* dialog = SmallLevelGuideDialog::create("Need more stars to challenge me, get more! ", 10, true,
                                                 newLeadingDoc_, [this] { bossCloseDialogOverCB(); });
    if (!dialog) {
        setTouchEnabled(true);
        return;
    }
    // bossCloseDialogOverCB finds the dialog by this name, so the two strings must stay the same.
    dialog->setName("bossLockDialog");
    addChild(dialog, 100);
}

void SmallLevelLayer::bossCloseDialogOverCB() {
    setTouchEnabled(true);
    if (vx::Node* d = getChildByName("bossLockDialog")) d->removeFromParent();
}

void SmallLevelLayer::addChallengeCountAddOneLayer() {
    auto& settings = vx::Settings::instance();
    if (!settings.getBool("isShowChallengeAddCount")) return;
    // The flag is cleared and flushed before the toast is built, so one request shows one toast
    // even if the game stops while it is on screen.
    settings.setBool("isShowChallengeAddCount", false);
    settings.flush();
    vx::Layer* toast = vx::Layer::create();
    toast->setName("challengeToast");
    constexpr int kLeft = WinResolutionUtil::kEdgeLeft;
    struct Pic {
        const char* name;
        float x, y;
    };
    for (const Pic& p :
         {Pic{"challengeMigu.png", 137.75f, 275.25f}, Pic{"challengeDuihuakuang.png", 300, 407.5f},
          Pic{"challengeWenzi.png", 295.75f, 412}}) {
        vx::Sprite* s = maputil::frame(p.name);
        s->setPosition(win(p.x, p.y, kLeft));
        toast->addChild(s);
    }
    maputil::label(toast, "+1", "challengeAddCount.fnt", win(332, 386, kLeft), 1);
    addChild(toast, kDialogZ);
    // The toast stands for 3 s, slides 260 to the left in 1.5 s and then removes itself; no other
    // code has to clean it up.
    toast->runAction(vx::Sequence::create(
        {vx::DelayTime::create(3), vx::MoveBy::create(1.5, {-260, 0}), vx::RemoveSelf::create()}));
}

// --- chapter switch ---

void SmallLevelLayer::airLoading(vx::Ref* sender, int type) {
    if (auto* item = dynamic_cast<vx::MenuItem*>(sender)) item->setEnabled(false);
    maputil::sound("small.mp3");
    // Type 0 goes forward and any other type goes back: from chapter 2, type 0 gives 3 and type 1
    // gives 1. A target outside 1 to the chapter count leaves the map as it is.
    int target = bigLevel_ + (type == 0 ? 1 : -1);
    if (target < 1 || target > GameUtil::getBigLevelCount()) return;
    bigLevel_ = target;
    scroll_->scrollToPercentVertical(type == 0 ? 0 : 100, 0.01f);
    // The sign of all the vertical moves below: forward slides everything down by one screen
    // height, back slides it up.
    float d = type == 0 ? -1 : 1;
    // Both flags were meant for the chapter the map was entered with, so they must not carry over
    // to the next one.
    isNeedMove_ = false;
    nextLevel_ = 0;
    playChapterMusic();

    float h = vx::Director::instance().getWinSize().height;
    vx::Layer* curtain = vx::Layer::create();
    curtain->setName("cloudCurtain");
    vx::Sprite* low = maputil::file("cloud3.png");
    low->setAnchorPoint({0, 0});
    curtain->addChild(low);
    vx::Sprite* high = maputil::file("cloud2.png");
    high->setAnchorPoint({0, 0});
    high->setPosition(0, low->getContentSize().height);
    curtain->addChild(high);
    // The curtain starts off screen on the side it comes from. Going forward it starts at h, is at
    // 0 after the first move, and ends at -h after the second.
    curtain->setPosition(0, type == 0 ? h : -2 * low->getContentSize().height);
    addChild(curtain, kDialogZ - 1);
    curtain->runAction(vx::MoveBy::create(0.5, {0, d * h}));

    scroll_->runAction(vx::MoveBy::create(0.5, {0, d * h}));
    // The old scroll view goes in this step, so the step runs on the layer, not on it.
    runAction(vx::Sequence::create(
        {vx::DelayTime::create(0.5), vx::CallFunc::create([this, type, d, h, curtain] {
             // The swap happens after the curtain's first move. The rebuild has to leave scroll_
             // set again, since the lines after it use scroll_ without a check.
             clearChapter();
             scroll_->removeFromParent();
             scroll_ = nullptr;
             container_ = nullptr;
             addBack();
             addAni();
             addItems();
             addScrollLayer();
             addBird();
             if (type == 1) scroll_->jumpToTop();
             // Placed one screen away on the side the curtain came from, so the later move by d *
             // h ends exactly at 0. With the half second of waiting, the whole switch takes 1.5 s.
             scroll_->setPosition(0, -d * h);
             scroll_->runAction(
                 vx::Sequence::create({vx::DelayTime::create(0.5), vx::MoveBy::create(0.5, {0, d * h})}));
             curtain->runAction(
                 vx::Sequence::create({vx::DelayTime::create(0.5), vx::MoveBy::create(0.5, {0, d * h}),
                                       vx::RemoveSelf::create()}));
         })}));
}

// --- back and shops ---

void SmallLevelLayer::itemBackCB(vx::Ref*) {
    maputil::sound("small.mp3");
    // Stops a second tap on the back button from asking for the main menu twice.
    if (topMenu_) topMenu_->setEnabled(false);
    vx::AudioEngine::instance().stopMusic();
    Navigation::replaceScene("mainMenu");
}

void SmallLevelLayer::addHeartItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    addShopLayer(0);
}

void SmallLevelLayer::addMoneyItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    setTouchEnabled(false);
    addShopNewLayer(1);
}

void SmallLevelLayer::addDiamondItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    addShopNewLayer(2);
}

void SmallLevelLayer::showSucceedTip(std::function<void()> closed) {
    if (TipLayer* tip = TipLayer::create("Tip", "Succeed!", std::move(closed))) addChild(tip, 100);
}

void SmallLevelLayer::dropShop() {
    if (!shop_) return;
    // The shop is usually the one calling: it stays alive until the end of the frame.
    shop_->retain();
    shop_->autorelease();
    shop_->removeFromParent();
    shop_ = nullptr;
    // Cleared together with shop_, so a tip that closes later finds no function to call instead of
    // one belonging to a shop that has gone.
    shopTouch_ = nullptr;
}

void SmallLevelLayer::addShopLayer(int shopType) {
    setTouchEnabled(false);
    ShopRequest req;
    req.kind = ShopKind::Hearts;
    req.type = shopType;
    auto closeShop = [this] { dropShop(); };
    // After a purchase the shop goes and a tip says so; closing the tip gives the map back.
    auto bought = [this, closeShop](std::function<void()> refresh) {
        return [this, closeShop, refresh] {
            refresh();
            playChapterMusic();
            showSucceedTip([this] {
                if (topMenu_) topMenu_->setEnabled(true);
                setTouchEnabled(true);
            });
            closeShop();
        };
    };
    req.callbacks.close = [this, closeShop] {
        setTouchEnabled(true);
        playChapterMusic();
        closeShop();
    };
    req.callbacks.buyHeart = bought([this] {
        refreshAddHeartLabel();
        refreshHeartTimeLabel();
    });
    req.callbacks.buyCoin = bought([this] { refreshCoinCount(); });
    req.callbacks.buyDiamond = bought([this] { refreshDiamondCount(); });
    ShopHandle shop = ShopHooks::open(req);
    // With no shop on screen nothing would ever call close, so touch is given back here.
    if (!shop.layer) {
        setTouchEnabled(true);
        return;
    }
    shop_ = shop.layer;
    shopTouch_ = shop.setTouchEnabled;
    addChild(shop_.get(), kDialogZ);
}

void SmallLevelLayer::addShopNewLayer(int shopNewType, const std::string& response) {
    setTouchEnabled(false);
    ShopRequest req;
    req.kind = ShopKind::Premium;
    req.type = shopNewType;
    req.response = response;
    // The shop stays open after a purchase; only its own touch waits for the tip.
    auto bought = [this](std::function<void()> refresh) {
        return [this, refresh] {
            // The map's own gate stays shut throughout; only the close callback opens it.
            // shopTouch_ may be empty, hence the checks.
            if (shopTouch_) shopTouch_(false);
            playChapterMusic();
            showSucceedTip([this] {
                if (shopTouch_) shopTouch_(true);
            });
            refresh();
        };
    };
    req.callbacks.close = [this] {
        setTouchEnabled(true);
        playChapterMusic();
        dropShop();
    };
    auto both = [this] {
        refreshDiamondCount();
        refreshCoinCount();
    };
    req.callbacks.buyGift = bought(both);
    req.callbacks.buyDiamond = bought([this] { refreshDiamondCount(); });
    req.callbacks.buyDiscount = bought(both);
    ShopHandle shop = ShopHooks::open(req);
    if (!shop.layer) {
        setTouchEnabled(true);
        return;
    }
    shop_ = shop.layer;
    // The callbacks above read shopTouch_ when they run, not when they are made, so it can be set
    // after open returns.
    shopTouch_ = shop.setTouchEnabled;
    addChild(shop_.get(), kDialogZ);
}

void SmallLevelLayer::update(float dt) {
    secondAcc_ += dt;
    if (secondAcc_ < 1) return;
    // Taking off 1 instead of clearing keeps the remainder: 0.98 + 0.05 fires and leaves 0.03.
    // After a 3 s frame the backlog is worked off one tick per call.
    secondAcc_ -= 1;
    // Shows the stored cooldown without counting it down. The two keys are the ones behind
    // kAdCount and kSanTime in the reward code and must change with them; the limit of 1 matches
    // the one at which videoRewardCB removes the float.
    if (rewardMenu_ && vx::Settings::instance().getInt("userdefault_ad_count_map") > 1)
        refreshSanTimeLabel(vx::Settings::instance().getInt("user_san_time"));
    refreshAddHeartLabel();
    refreshHeartTimeLabel();
    refreshDiamondCount();
}
