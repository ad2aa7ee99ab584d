// The heart shop: hearts and coins bought with the player's diamonds, and two
// free hearts for watching a video once the cooldown is over.
#pragma once

#include "store/shop_base.h"

class ShopLayer : public ShopBase {
  public:
    // Offers, top to bottom.
    enum Offer { kHearts5, kCoins1000, kCoins3000, kCoins8000, kFreeHearts, kOfferCount };
    static constexpr int kFreeHeartsType = 12;  // reward of the free-hearts video
    static constexpr int kFreeHeartsCount = 2;
    static constexpr int kFreeHeartsCooldown = 600;  // seconds between two videos

    // shopType: the page the opener asked for (the heart shop has one).
    static ShopLayer* create(int shopType = 0);
    bool init(int shopType);

    int getShopType() const { return shopType_; }
    static int getOfferPrice(int offer);

    void buyOfferCB(int offer);
    // Starts the rewarded video; the reward comes back through the host.
    void freeHeartCB(vx::Ref* sender);
    void buySuccess(PayType payType) override;

  private:
    int shopType_ = 0;
};
