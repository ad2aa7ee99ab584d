/*
 * Sells a three-star result in two server steps. ThreeStarOffer::start asks the price with the end
 * dialog's menu switched off, then opens a ThreeStarConfirmLayer over the level. Its buy button
 * either asks for diamond offers or sends the purchase, and only an accepted purchase runs the
 * confirm callback that makes the host win the level. Answers may arrive after a layer has been
 * removed, so the callbacks hold a reference and check for a parent before going on.
 */
#include "level/end_three_star.h"

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "level/end_server.h"
#include "level/end_tip_layer.h"
#include "level/items_host.h"
#include "level/level_ui.h"
#include "progress/game_data.h"

namespace {
// Shown both when no usable price arrives and when the purchase is not accepted.
const char* kNetworkFailed = "网络无法连接,请重试!";
}

ThreeStarConfirmLayer* ThreeStarConfirmLayer::create(int price, std::function<void()> confirm,
                                                     std::function<void()> close) {
    return vx::createAuto<ThreeStarConfirmLayer>(price, std::move(confirm), std::move(close));
}

bool ThreeStarConfirmLayer::init(int price, std::function<void()> confirm, std::function<void()> close) {
    // The base must come first: it makes the panel and menu that the lines below fill.
    if (!EndDialog::init()) return false;
    price_ = price;
    confirm_ = std::move(confirm);
    close_ = std::move(close);
    setPanelPicture("buystarback.png");
    vx::Node* priceLabel = label(std::to_string(price), "buyprices.fnt");
    priceLabel->setName("threeStarPrice");
    priceLabel->setPosition(WinResolutionUtil::getPositionScaled({20, -32}));
    if (vx::Sprite* d = sprite("diamond_small.png")) {
        d->setPosition(WinResolutionUtil::getPositionScaled({-70, -32}));
        getPanel()->addChild(d, 1);
    }
    getPanel()->addChild(priceLabel, 1);
    if (vx::MenuItemSprite* buy =
            addButton("diamonds_buy.png", "diamonds_buy1.png", 0, -120, [this] { buyCB(); }))
        buy->setName("threeStarBuy");
    if (vx::MenuItemSprite* c = addButton("shopclose.png", "shopclose2.png", 235, 170, [this] { closeCB(); }))
        c->setName("threeStarClose");
    GameUtil::runLayerScaleAction(getPanel());
    return true;
}

bool ThreeStarConfirmLayer::isWaiting() const {
    return getChildByName("waiting") != nullptr;
}

void ThreeStarConfirmLayer::setWaiting(bool on) {
    busy_ = on;
    getMenu()->setEnabled(!on);
    // Taking the old indicator away first means that switching on twice still leaves one.
    removeChildByName("waiting");
    if (!on) return;
    // The named node is added even without a spinner picture, because isWaiting looks for this
    // child.
    vx::Node* w = vx::Node::create();
    if (vx::Sprite* spin = sprite("waiting_spinner.png")) {
        spin->setPosition(getPanel()->getPosition());
        // One full turn each second, until the node is removed.
        spin->runAction(vx::RepeatForever::create(vx::RotateBy::create(1.0, 360)));
        w->addChild(spin);
    }
    addChild(w, 20, "waiting");
}

void ThreeStarConfirmLayer::showTip(const std::string& title, const std::string& text) {
    // The tip goes on the parent so that it does not depend on this dialog staying open; without a
    // parent it lands on the dialog itself.
    vx::Node* parent = getParent() ? getParent() : this;
    parent->addChild(TipLayer::create(title, text), LevelUI::kZMessageBox);
}

void ThreeStarConfirmLayer::buyCB() {
    // The menu is off while waiting, but buyCB is public and can be called directly; this keeps a
    // second request from being sent.
    if (busy_) return;
    vx::AudioEngine::instance().playEffect("small.mp3");
    setWaiting(true);
    // Each callback copies this reference, so the layer outlives its removal from the tree until
    // the answer has been handled.
    vx::RefPtr<ThreeStarConfirmLayer> self(this);
    // Compared with the local count, before the server is asked. With a price of 30, 29 diamonds
    // lead to the offers and 30 to the purchase.
    if (GameData::getInstance()->getDiamondCount() < price_) {
        // Not enough diamonds: the diamond offers instead, and nothing is charged.
        EndServer::request("shop_diamond.php", Json::Value(Json::objectValue), false,
                           [self](const EndServer::Answer& a) {
                               self->setWaiting(false);
                               // The dialog was closed while waiting, so nothing may open over the
                               // level any more.
                               if (!self->getParent()) return;
                               if (self->offers_)
                                   self->offers_(a.responded ? a.body : Json::Value());
                               else
                                   vx::log("three stars: diamond offers wanted, no shop to show them");
                           });
        return;
    }
    Json::Value body(Json::objectValue);
    body["item_type"] = kThreeStarItem;
    body["count"] = 1;
    EndServer::request("item_game_buy.php", body, true, [self](const EndServer::Answer& a) {
        self->setWaiting(false);
        if (!self->getParent()) return;
        if (!a.responded || a.status != 200) {
            self->showTip("Tip", kNetworkFailed);
            return;
        }
        // The parent is fetched before the removal, as the layer has none afterwards and the
        // success tip still needs it.
        vx::Node* parent = self->getParent();
        auto confirm = self->confirm_;
        self->removeFromParent();
        // Runs with the dialog already gone. The close callback is not called on this path.
        if (confirm) confirm();
        parent->addChild(TipLayer::create("Tip", "Succeed!"), LevelUI::kZMessageBox);
    });
}

void ThreeStarConfirmLayer::closeCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    // Holds the layer until the function ends, since the callback or the removal could drop the
    // last other reference.
    vx::RefPtr<ThreeStarConfirmLayer> keep(this);
    if (close_) close_();
    removeFromParent();
}

namespace ThreeStarOffer {

namespace {
// Kept outside any dialog, so one registration serves every later offer. It stays empty until a
// shop registers.
DiamondOffersOpener& offersOpener() {
    static DiamondOffersOpener opener;
    return opener;
}
}  // namespace

void setDiamondOffersOpener(DiamondOffersOpener opener) {
    offersOpener() = std::move(opener);
}

void start(LevelUIHost* host, EndDialog* dialog) {
    if (!host || !dialog) return;
    vx::AudioEngine::instance().playEffect("small.mp3");
    // The loading sign and the disabled menu go up before the request, so the answer always finds
    // them in place to undo.
    host->addHttpLoading();
    dialog->getMenu()->setEnabled(false);
    vx::RefPtr<EndDialog> keep(dialog);
    Json::Value body(Json::objectValue);
    body["item_type"] = ThreeStarConfirmLayer::kThreeStarItem;
    EndServer::request("item_game.php", body, false, [host, keep](const EndServer::Answer& a) {
        // The level went away while the server thought.
        if (!keep->getParent()) return;
        host->removeHttpLoading();
        vx::Node* layer = host->getLayer();
        int price = 0;
        // A price of nothing or less is no offer: it would give the stars away.
        if (!EndServer::readInt(a, "price", price) || price <= 0) {
            layer->addChild(TipLayer::create("提示", kNetworkFailed), LevelUI::kZMessageBox);
            keep->getMenu()->setEnabled(true);
            return;
        }
        ThreeStarConfirmLayer* confirm = ThreeStarConfirmLayer::create(
            price,
            [host, price] {
                vx::log("three stars bought for %d diamonds", price);
                host->threeStarGameWin(price);
            },
            [keep] { keep->getMenu()->setEnabled(true); });
        if (!confirm) return;
        confirm->setDiamondOffersCallBack([layer](const Json::Value& offers) {
            // Looked up when the offers are wanted, so a shop registered after this dialog opened
            // is still found.
            if (offersOpener())
                offersOpener()(layer, offers);
            else
                vx::log("three stars: diamond offers wanted, no shop to show them");
        });
        confirm->setName("threeStarConfirm");
        // One above the dialogs' own level, so it covers the end dialog it was started from.
        layer->addChild(confirm, LevelUI::kZDialog + 1);
    });
}

}  // namespace ThreeStarOffer
