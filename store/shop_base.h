// What the two shops share: a modal panel with the player's diamonds at the
// top and a close button, rows of offers (picture, amount, price, button), the
// opener's callbacks, the switch of the shop's own touch, and purchases paid
// with diamonds. A shop hears billing results as the global message delegate.
#pragma once

#include <functional>
#include <string>

#include "app/global_message.h"
#include "level/end_dialog.h"

namespace vx {
class MenuItemSprite;
}

class ShopBase : public EndDialog, public GlobalMessageDelegate {
  public:
    using Callback = std::function<void()>;

    ~ShopBase() override;
    void onExit() override;

    virtual void setCloseShopCB(Callback cb) { closeCB_ = std::move(cb); }
    virtual void setBuyHeartCB(Callback cb) { buyHeartCB_ = std::move(cb); }
    virtual void setBuyCoinCB(Callback cb) { buyCoinCB_ = std::move(cb); }
    virtual void setBuyDiamondCB(Callback cb) { buyDiamondCB_ = std::move(cb); }
    virtual void setBuyGiftCB(Callback cb) { buyGiftCB_ = std::move(cb); }
    virtual void setBuyDiscountCB(Callback cb) { buyDiscountCB_ = std::move(cb); }

    // The shop's buttons; the opener switches them off while its own tip is up.
    void setShopTouchEnabled(bool on);
    bool isShopTouchEnabled() const;

    // The close button: the opener's close handler, or the shop takes itself away.
    void closeShopCB(vx::Ref* sender);
    void refreshDiamondLabel();
    vx::Node* getDiamondLabel() const { return diamondLabel_; }
    // The buy button of row i (null past the last row).
    vx::MenuItemSprite* getRowButton(int i) const;
    int getRowCount() const;

  protected:
    // One offer of the list.
    struct Row {
        std::string icon;     // sprite frame of the offer
        std::string amount;   // "+5", in the price font
        std::string caption;  // what it is, in the system font
        std::string price;    // diamonds, or a money price when `moneyPrice`
        bool moneyPrice = false;
        std::string button, buttonPressed;
        std::function<void()> buy;
    };

    // `prefix` names the sheet's frames ("shop_" or "shop_new_").
    bool initShop(const std::string& prefix);
    void addRows(const std::vector<Row>& rows);

    // Takes `price` diamonds, runs `credit` and saves; with too few diamonds
    // nothing changes and the player is told. True when paid.
    bool payWithDiamonds(int price, const std::function<void()>& credit);
    // Shows a short message over the shop; the shop's buttons wait for it.
    void showMessage(const std::string& text);
    void fire(const Callback& cb);
    // Lets go of the global message pump if it still points here.
    void releaseDelegate();

    std::string prefix_;
    Callback closeCB_, buyHeartCB_, buyCoinCB_, buyDiamondCB_, buyGiftCB_, buyDiscountCB_;

  private:
    vx::Node* body_ = nullptr;                     // the panel's pictures; child of the panel
    vx::Node* diamondLabel_ = nullptr;             // child of the body
    std::vector<vx::MenuItemSprite*> rowButtons_;  // children of the menu
    bool closing_ = false;
};
