/*
 * Builds two dialogs that sit over the pre-level dialog: a scrolling picture explaining the
 * boosters, and a notice with the heart count and the countdown, from which a heart shop can be
 * opened. Both register a touch listener that blocks what lies beneath while they are visible, and
 * their destructors take it out again. The explanation removes itself when closed, so it is used
 * once. The notice only hides itself, so runNoHeartLayer can show it again. While its shop is open
 * the notice's own menu is off, and one shared callback ends that state whether the shop was
 * closed or hearts were bought.
 */
#include "screens/enter_game_layer_dialogs.h"

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "progress/heart_system_util.h"
#include "screens/scroll_view_no_swallow.h"
#include "screens/shop_hooks.h"
#include "screens/small_level_util.h"

using maputil::win;

namespace {
vx::TouchListener* swallowAll(vx::Node* owner) {
    vx::TouchListener* l = vx::TouchListener::create();
    l->setSwallowTouches(true);
    // A hidden owner answers false, so the listener claims touches only while its dialog shows.
    // The owner is captured as a plain pointer, which is why the destructors remove the listener.
    l->onBegan = [owner](vx::Touch*) { return owner->isVisibleInTree(); };
    vx::Director::instance().getTouchDispatcher().addListener(l, owner);
    return l;
}
}  // namespace

// --- booster explanation ---

CoinItemInfoLayer* CoinItemInfoLayer::create(std::function<void()> closed) {
    return vx::createAuto<CoinItemInfoLayer>(std::move(closed));
}

bool CoinItemInfoLayer::init(std::function<void()> closed) {
    if (!vx::Layer::init()) return false;
    closed_ = std::move(closed);
    vx::Sprite* back = maputil::frame("props_background.png");
    back->setPosition(win(385, 517));
    addChild(back);
    vx::Sprite* title = maputil::frame("explain_prop.png");
    title->setPosition(win(384, 868.25f));
    addChild(title, 1);

    vx::ScrollView* view = vx::ScrollView::create();
    vx::Size size(WinResolutionUtil::getfScaled(510), WinResolutionUtil::getfScaled(648));
    view->setContentSize(size);
    vx::Vec2 centre = win(385, 485);
    // The view is placed by its lower left corner, so half its size is taken off the wanted
    // centre.
    view->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
    view->setInertiaScrollEnabled(true);
    view->setBounceEnabled(true);
    vx::Sprite* text = maputil::frame("daojushuoming.png");
    // The inner area is never lower than the view, and the picture hangs from its top edge. At
    // scale 1 the view is 648 high: a 1000 high picture gets its centre at 500, while a 400 high
    // one leaves the inner height at 648 and sits at 448.
    vx::Size inner(size.width, std::max(size.height, text->getContentSize().height));
    view->setInnerContainerSize(inner);
    text->setPosition(inner.width / 2, inner.height - text->getContentSize().height / 2);
    view->getInnerContainer()->addChild(text);
    view->jumpToTop();
    addChild(view, 1);

    vx::Menu* menu = vx::Menu::create();
    vx::MenuItemSprite* close =
        maputil::button("shopclose.png", "shopclose2.png", [this](vx::Ref* s) { closeItemCB(s); });
    close->setName("infoClose");
    close->setPosition(win(658, 880.75f));
    menu->addChild(close);
    addChild(menu, 2);
    listener_ = swallowAll(this);
    maputil::sound("panel_popup.mp3");
    return true;
}

CoinItemInfoLayer::~CoinItemInfoLayer() {
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
}

void CoinItemInfoLayer::closeItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    // Moved out first, so the callback can run only once. It also runs before removeFromParent,
    // which may free this layer.
    auto closed = std::move(closed_);
    if (closed) closed();
    removeFromParent();
}

// --- no hearts ---

NoHeartLayer* NoHeartLayer::create(std::function<void()> closed) {
    return vx::createAuto<NoHeartLayer>(std::move(closed));
}

bool NoHeartLayer::init(std::function<void()> closed) {
    if (!vx::Layer::init()) return false;
    closed_ = std::move(closed);
    vx::ColorLayer* dark = vx::ColorLayer::create({0, 0, 0, 120});
    dark->setScale(10);
    addChild(dark, -1);
    vx::Sprite* back = maputil::frame("noHearts_back.png");
    back->setPosition(win(384, 540));
    addChild(back);
    vx::Sprite* title = maputil::frame("noHearts_title.png");
    title->setPosition(win(384, 700));
    addChild(title, 1);
    vx::Sprite* heart = maputil::frame("noHearts_heart.png");
    heart->setPosition(win(384, 580));
    addChild(heart, 1);
    hearts_ = maputil::label(this, "", "daguanka1.fnt", win(384, 580), 2);
    time_ = maputil::label(this, "", "daguanka1.fnt", win(384, 490), 2);

    menu_ = vx::Menu::create();
    vx::MenuItemSprite* buy =
        maputil::button("noHearts_buy.png", "noHearts_buy1.png", [this](vx::Ref* s) { buyItemCB(s); });
    buy->setName("noHeartsBuy");
    buy->setPosition(win(384, 400));
    menu_->addChild(buy);
    vx::MenuItemSprite* close =
        maputil::button("shopclose.png", "shopclose2.png", [this](vx::Ref* s) { closeItemCB(s); });
    close->setName("noHeartsClose");
    close->setPosition(win(600, 730));
    menu_->addChild(close);
    addChild(menu_, 3);
    listener_ = swallowAll(this);
    return true;
}

NoHeartLayer::~NoHeartLayer() {
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
}

void NoHeartLayer::refresh() {
    HeartSystemUtil* h = HeartSystemUtil::getInstance();
    // A negative time is shown as zero. Minutes are not wrapped into hours: 125 gives "02:05" and
    // 3725 gives "62:05".
    int t = std::max(0, h->getCurTime());
    if (hearts_) hearts_->setString(std::to_string(h->getCurHearts()));
    if (time_) time_->setString(vx::format("%02d:%02d", t / 60, t % 60));
}

void NoHeartLayer::runNoHeartLayer() {
    // The labels are filled before the layer appears. From then on update refreshes them until
    // closeItemCB stops it.
    refresh();
    setVisible(true);
    menu_->setEnabled(true);
    scheduleUpdate();
    maputil::sound("panel_popup.mp3");
    GameUtil::runLayerScaleAction(this);
}

void NoHeartLayer::update(float) {
    if (isVisible()) refresh();
}

void NoHeartLayer::closeItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    // An open shop has to be finished first; otherwise it would be hidden along with this layer,
    // its parent.
    if (shop_) return;
    setVisible(false);
    unscheduleUpdate();
    // Called without being moved out, because the layer can be shown and closed many times.
    if (closed_) closed_();
}

void NoHeartLayer::buyItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    if (shop_) return;
    ShopRequest req;
    req.kind = ShopKind::Hearts;
    req.type = 0;
    auto done = [this] {
        if (shop_) {
            // The shop is the one calling: it stays alive until the end of the frame.
            shop_->retain();
            shop_->autorelease();
            shop_->removeFromParent();
        }
        // Clearing this lets the close and buy buttons work again. If the shop calls back twice,
        // the second call finds no shop and only refreshes.
        shop_ = nullptr;
        menu_->setEnabled(true);
        refresh();
    };
    req.callbacks.close = done;
    req.callbacks.buyHeart = done;
    ShopHandle shop = ShopHooks::open(req);
    // Without a shop layer nothing has changed yet, so the notice stays usable.
    if (!shop.layer) return;
    shop_ = shop.layer;
    menu_->setEnabled(false);
    addChild(shop_.get(), 10);
}
