/*
 * Sells diamond tools for diamonds. init() fixes the tool type and unit price and builds the
 * panel; the rising and reduce buttons change count_ only, and refresh() then writes the count,
 * total and balance to the screen. buyCB() turns diamonds into tool stock in GameData, saves, and
 * passes the dialog to buyOver_, while closeCB() spends nothing, runs close_ and takes the dialog
 * off its parent.
 */
#include "level/items_buy_layer.h"

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "progress/game_data.h"

DiamondItemBuyLayer* DiamondItemBuyLayer::create(int type, int price, std::function<void()> close) {
    return vx::createAuto<DiamondItemBuyLayer>(type, price, std::move(close));
}

bool DiamondItemBuyLayer::init(int type, int price, std::function<void()> close) {
    // An unknown tool has no price: selling it would give diamonds' worth away.
    if (type < 1 || type > 5) {
        vx::log("tools: no purchase for tool %d", type);
        return false;
    }
    if (!EndDialog::init()) return false;
    type_ = type;
    // A positive price from the caller wins; zero or a negative one falls back to the tool's
    // default.
    price_ = price > 0 ? price : GameUtil::getDiamondItemPrice(type);
    close_ = std::move(close);
    setName("diamondItemBuy");

    setPanelPicture("buyDiamondItem_back.png");
    vx::Node* panel = getPanel();
    std::string t = std::to_string(type);
    if (vx::Sprite* title = sprite("buyDiamondItem_title_" + t + ".png")) {
        title->setPosition(WinResolutionUtil::getPositionScaled({0, 205}));
        panel->addChild(title, 1);
    }
    if (vx::Sprite* picture = sprite("buyDiamondItem_" + t + ".png")) {
        picture->setPosition(WinResolutionUtil::getPositionScaled({-150, 60}));
        panel->addChild(picture, 1);
    }
    if (vx::Sprite* back = sprite("quantity_back.png")) {
        back->setPosition(WinResolutionUtil::getPositionScaled({90, 70}));
        panel->addChild(back, 1);
    }
    countLabel_ = label("x1", "buyprices.fnt");
    countLabel_->setPosition(WinResolutionUtil::getPositionScaled({90, 70}));
    panel->addChild(countLabel_, 2);
    reduce_ = addButton("reduce.png", "", -10, 70, [this] { reduceCB(); });
    rising_ = addButton("rising.png", "", 190, 70, [this] { risingCB(); });
    if (reduce_) reduce_->setName("buyReduce");
    if (rising_) rising_->setName("buyRising");

    totalLabel_ = label("", "buyprices.fnt");
    totalLabel_->setPosition(WinResolutionUtil::getPositionScaled({40, -40}));
    panel->addChild(totalLabel_, 2);
    if (vx::Sprite* d = sprite("diamond_small.png")) {
        d->setPosition(WinResolutionUtil::getPositionScaled({-60, -40}));
        panel->addChild(d, 2);
    }
    // The player's diamonds, in the corner.
    if (vx::Sprite* own = sprite("diamond_small.png")) {
        own->setScale(0.7f);
        own->setPosition(WinResolutionUtil::getPositionScaled({-215, 200}));
        panel->addChild(own, 2);
    }
    diamondLabel_ = label("", "buyprices.fnt");
    diamondLabel_->setScale(0.7f);
    diamondLabel_->setPosition(WinResolutionUtil::getPositionScaled({-160, 200}));
    panel->addChild(diamondLabel_, 2);

    if (vx::MenuItemSprite* buy =
            addButton("diamonds_buy.png", "diamonds_buy1.png", 0, -160, [this] { buyCB(); }))
        buy->setName("buyBuy");
    if (vx::MenuItemSprite* c = addButton("shopclose.png", "shopclose2.png", 250, 225, [this] { closeCB(); }))
        c->setName("buyClose");
    // Needs the labels and buttons made above. With count_ still 1 it fills the empty labels and
    // leaves the reduce button disabled.
    refresh();
    GameUtil::runLayerScaleAction(panel);
    return true;
}

void DiamondItemBuyLayer::refresh() {
    setText(countLabel_, "x" + std::to_string(count_));
    setText(totalLabel_, std::to_string(getTotalPrice()));
    setText(diamondLabel_, std::to_string(GameData::getInstance()->getDiamondCount()));
    if (rising_) rising_->setEnabled(count_ < kMaxCount);
    // Same as count_ > 1, because the handlers keep the count between 1 and kMaxCount.
    if (reduce_) reduce_->setEnabled(count_ != 1);
}

void DiamondItemBuyLayer::risingCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    // The limit is tested here as well as on the button, since this method is public: at 9 the
    // count stays 9.
    if (count_ < kMaxCount) ++count_;
    refresh();
}

void DiamondItemBuyLayer::reduceCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    if (count_ > 1) --count_;
    refresh();
}

void DiamondItemBuyLayer::buyCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    GameData* data = GameData::getInstance();
    int cost = getTotalPrice();
    // Having exactly the cost is enough. At a price of 8 and a count of 3 the cost is 24: 24
    // diamonds buy, 23 return here with nothing changed.
    if (data->getDiamondCount() < cost) return;
    data->setDiamondCount(data->getDiamondCount() - cost);
    data->setDiamondItemCount(type_, data->getDiamondItemCount(type_) + count_);
    // The diamonds and the stock are both updated before this one save, so it never runs with the
    // payment taken and the tools not yet added.
    data->saveMapData();
    refresh();
    // buyOver_ may remove this dialog from its parent, which can drop the last reference; keep
    // holds the object until the method ends.
    vx::RefPtr<DiamondItemBuyLayer> keep(this);
    if (buyOver_) buyOver_(this);
}

void DiamondItemBuyLayer::closeCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    vx::RefPtr<DiamondItemBuyLayer> keep(this);
    if (close_) close_();
    removeFromParent();
}
