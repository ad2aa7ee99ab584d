// Buying a three-star result for diamonds from the win or fail dialog: the
// price asked of the server, the confirm dialog, and the purchase the server
// must accept before anything is charged.
#pragma once

#include <json/json.h>

#include "level/end_dialog.h"

class LevelUIHost;

class ThreeStarConfirmLayer : public EndDialog {
  public:
    // The server's item number of a three-star result.
    static constexpr int kThreeStarItem = 10;

    static ThreeStarConfirmLayer* create(int price, std::function<void()> confirm,
                                         std::function<void()> close);
    bool init(int price, std::function<void()> confirm, std::function<void()> close);

    void setConfirmCallBack(std::function<void()> fn) { confirm_ = std::move(fn); }
    void setCloseCallBack(std::function<void()> fn) { close_ = std::move(fn); }
    // What opens the diamond offers when the player has too few diamonds; it
    // receives the server's offers (null without an answer).
    void setDiamondOffersCallBack(std::function<void(const Json::Value&)> fn) { offers_ = std::move(fn); }

    int getPrice() const { return price_; }
    bool isWaiting() const;
    void buyCB();
    void closeCB();

  private:
    void setWaiting(bool on);
    void showTip(const std::string& title, const std::string& text);

    int price_ = 0;
    std::function<void()> confirm_, close_;
    std::function<void(const Json::Value&)> offers_;
    bool busy_ = false;
};

// The offer as the end dialogs make it: asks the price, opens the confirm
// dialog over the level and turns the level into a three-star win.
namespace ThreeStarOffer {
// Starts the offer from `dialog` (its menu is off while the offer is open).
void start(LevelUIHost* host, EndDialog* dialog);
// What shows the diamond offers over the level when the player has too few
// diamonds (the shops register it; the level does not know them). It gets the
// level layer and the server's offers.
using DiamondOffersOpener = std::function<void(vx::Node* level, const Json::Value& offers)>;
void setDiamondOffersOpener(DiamondOffersOpener opener);
}  // namespace ThreeStarOffer
