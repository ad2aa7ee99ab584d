/*
 * Builds the shop dialog and runs what its offers have in common: drawing, paying, messages and
 * closing. A derived shop calls initShop first, which creates the body node and the diamond label,
 * then addRows, which hangs pictures on the body and buttons on the menu. A tap runs the row's buy
 * function; diamond offers go through payWithDiamonds and then fire, which tells the opener.
 * Opener callbacks may remove the shop, so the code that runs them holds a reference to it
 * meanwhile.
 */
#include "store/shop_base.h"

#include "app/game_util.h"
#include "app/global_schedule.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "level/end_tip_layer.h"
#include "progress/game_data.h"

namespace {
// Rows stand this far apart on the panel, the first one under the diamond count.
constexpr float kRowStep = 56;
// Five rows stand at 112, 56, 0, -56 and -112; a sixth goes to -168.
constexpr float kFirstRowY = 112;
constexpr float kRowScaleY = 0.8f;
constexpr float kDiamondsY = 150;  // under the title ribbon
// The panel's picture is as wide as the design screen; a margin keeps the edge in view.
constexpr float kPanelScale = 0.92f;
}  // namespace

ShopBase::~ShopBase() {
    releaseDelegate();
}

void ShopBase::onExit() {
    // A shop that goes while a billing is pending must not be called afterwards;
    // the host still credits the diamonds.
    releaseDelegate();
    EndDialog::onExit();
}

void ShopBase::releaseDelegate() {
    // Only this shop's own registration is cleared, so a delegate set by someone else since then
    // stays in place.
    if (GameUtil::globalSchedule && GameUtil::globalSchedule->getDelegate() == this)
        GameUtil::globalSchedule->setDelegate(nullptr);
}

bool ShopBase::initShop(const std::string& prefix) {
    if (!EndDialog::init()) return false;
    prefix_ = prefix;
    vx::ColorLayer* dark = vx::ColorLayer::create({0, 0, 0, 160});
    dark->setScale(10);
    addChild(dark, -1);
    // The panel's own scale belongs to the pop-in; the shop's size sits on the body and the menu.
    vx::Node* panel = vx::Node::create();
    panel->setScale(kPanelScale);
    getPanel()->addChild(panel, 0);
    body_ = panel;
    getMenu()->setScale(kPanelScale);
    if (vx::Sprite* back = EndDialog::sprite(prefix + "back.png")) panel->addChild(back, -1);

    if (vx::Sprite* gem = EndDialog::sprite(prefix + "diamonds1.png")) {
        gem->setScale(0.3f);
        gem->setPosition(-22, kDiamondsY);
        panel->addChild(gem, 1);
    }
    diamondLabel_ = EndDialog::label("0", "buyprices.fnt");
    diamondLabel_->setAnchorPoint({0, 0.5f});
    diamondLabel_->setScale(0.6f);
    diamondLabel_->setPosition(-8, kDiamondsY);
    diamondLabel_->setName("shopDiamonds");
    panel->addChild(diamondLabel_, 1);
    refreshDiamondLabel();

    if (vx::MenuItemSprite* close =
            EndDialog::button("shopclose.png", "shopclose2.png", [this] { closeShopCB(nullptr); })) {
        close->setScale(0.8f);
        close->setPosition(146, 200);
        close->setName("shopClose");
        getMenu()->addChild(close);
    }
    GameUtil::runLayerScaleAction(getPanel());
    return true;
}

// Needs initShop to have run, because the rows go on body_. Positions start from the top on each
// call, so a second call would draw over the first rows.
void ShopBase::addRows(const std::vector<Row>& rows) {
    vx::Node* panel = body_;
    float y = kFirstRowY;
    for (const Row& row : rows) {
        if (vx::Sprite* back = EndDialog::sprite(prefix_ + "item.png")) {
            back->setScaleY(kRowScaleY);
            back->setPosition(0, y);
            panel->addChild(back, 0);
        }
        if (vx::Sprite* icon = EndDialog::sprite(row.icon)) {
            icon->setScale(0.8f);
            icon->setPosition(-108, y);
            panel->addChild(icon, 1);
        }
        vx::Node* amount = EndDialog::label(row.amount, "buyprices.fnt");
        amount->setScale(0.7f);
        amount->setPosition(-38, y + 8);
        panel->addChild(amount, 1);
        vx::Node* caption = EndDialog::text(row.caption, 9);
        caption->setColor({110, 70, 40});
        caption->setPosition(-38, y - 14);
        panel->addChild(caption, 1);

        // Money prices, and words such as "Free", are drawn as system text without a gem; a
        // diamond price gets the gem and the price font, and an empty one draws nothing.
        if (row.moneyPrice) {
            vx::Node* price = EndDialog::text(row.price, 14);
            price->setColor({150, 40, 40});
            price->setPosition(30, y);
            panel->addChild(price, 1);
        } else if (!row.price.empty()) {
            if (vx::Sprite* gem = EndDialog::sprite(prefix_ + "diamonds1.png")) {
                gem->setScale(0.25f);
                gem->setPosition(16, y);
                panel->addChild(gem, 1);
            }
            vx::Node* price = EndDialog::label(row.price, "buyprices.fnt");
            price->setAnchorPoint({0, 0.5f});
            price->setScale(0.55f);
            price->setPosition(28, y);
            panel->addChild(price, 1);
        }

        // Copied because the button outlives the caller's row list.
        auto buy = row.buy;
        vx::MenuItemSprite* item = EndDialog::button(row.button, row.buttonPressed, [this, buy] {
            vx::AudioEngine::instance().playEffect("small.mp3");
            // The purchase may end in an opener callback that removes the shop; this reference
            // keeps it alive until buy returns.
            vx::RefPtr<ShopBase> keep(this);
            if (buy) buy();
        });
        if (item) {
            item->setScale(0.7f);
            item->setPosition(98, y);
            getMenu()->addChild(item);
        }
        // Stored even when null, so index i stays the number of the row.
        rowButtons_.push_back(item);
        y -= kRowStep;
    }
}

vx::MenuItemSprite* ShopBase::getRowButton(int i) const {
    return i >= 0 && i < getRowCount() ? rowButtons_[i] : nullptr;
}

int ShopBase::getRowCount() const {
    return static_cast<int>(rowButtons_.size());
}

void ShopBase::setShopTouchEnabled(bool on) {
    getMenu()->setEnabled(on);
}

bool ShopBase::isShopTouchEnabled() const {
    return getMenu()->isEnabled();
}

void ShopBase::refreshDiamondLabel() {
    EndDialog::setText(diamondLabel_, std::to_string(GameData::getInstance()->getDiamondCount()));
}

void ShopBase::closeShopCB(vx::Ref*) {
    if (closing_) return;
    // Never reset, so a double tap closes once; an opener with its own handler has to remove the
    // shop itself.
    closing_ = true;
    vx::AudioEngine::instance().playEffect("small.mp3");
    vx::RefPtr<ShopBase> keep(this);
    releaseDelegate();
    if (closeCB_) {
        closeCB_();
    } else {
        removeFromParent();
    }
}

// A price equal to the balance passes: 50 held and 50 asked leaves 0. A negative price is refused,
// since subtracting it would add diamonds.
bool ShopBase::payWithDiamonds(int price, const std::function<void()>& credit) {
    GameData* data = GameData::getInstance();
    int diamonds = data->getDiamondCount();
    if (price < 0 || diamonds < price) {
        vx::log("shop: %d diamonds held, %d needed", diamonds, price);
        showMessage("Not enough diamonds!");
        return false;
    }
    data->setDiamondCount(diamonds - price);
    // The credit runs between the deduction and the save, so one save stores both the payment and
    // the goods.
    if (credit) credit();
    data->saveMapData();
    refreshDiamondLabel();
    return true;
}

void ShopBase::showMessage(const std::string& text) {
    setShopTouchEnabled(false);
    TipLayer* tip = TipLayer::create("Tip", text, [this] { setShopTouchEnabled(true); });
    // With no tip nothing would switch the buttons back on, so that is done here.
    if (!tip) {
        setShopTouchEnabled(true);
        return;
    }
    tip->setName("shopMessage");
    addChild(tip, 100);
}

void ShopBase::fire(const Callback& cb) {
    // The opener may take the shop away from inside its handler.
    vx::RefPtr<ShopBase> keep(this);
    if (cb) cb();
}
