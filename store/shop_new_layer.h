// The coin and diamond shop: diamond packs bought with money through the
// host's billing, a one-time gift pack and half-price coins bought with diamonds.
#pragma once

#include "store/shop_base.h"

class ShopNewLayer : public ShopBase {
  public:
    // The pages the map opens: coins first, or diamonds first.
    static constexpr int kCoinPage = 1;
    static constexpr int kDiamondPage = 2;
    // Billing products of the diamond packs, smallest first.
    static constexpr PayType kPackPayTypes[] = {8, 9, 10, 11};
    static constexpr int kGiftPrice = 60;  // diamonds
    static constexpr int kGiftCoins = 2000;
    static constexpr int kDiscountPrice = 50;  // diamonds
    static constexpr int kDiscountCoins = 5000;
    static constexpr int kGiftType = 0;  // the player data's first gift flag

    // response: a server answer the shop was opened for ("" = none; not read yet).
    static ShopNewLayer* create(int shopNewType = kDiamondPage, const std::string& response = "");
    bool init(int shopNewType, const std::string& response);

    int getShopNewType() const { return shopNewType_; }
    // Row of each offer on this page.
    int getPackRow(int pack) const;
    int getGiftRow() const { return shopNewType_ == kCoinPage ? 0 : 4; }
    int getDiscountRow() const { return shopNewType_ == kCoinPage ? 1 : 5; }

    void buyPackCB(int pack);
    void buyGiftCB(vx::Ref* sender);
    void buyDiscountCB(vx::Ref* sender);
    // A billing went through: the host has credited the diamonds already.
    void buySuccess(PayType payType) override;

  private:
    void refreshGift();

    int shopNewType_ = kDiamondPage;
};
