/*
 * Lays out six offers in one of two orders and sends them down two payment paths. Packs go to the
 * host's billing with the shop as listener, and buySuccess later refreshes the balance and tells
 * the opener. The gift and the discounted coins are paid from the diamond balance on the spot. The
 * row getters and the order built in init describe the same layout and have to change together.
 */
#include "store/shop_new_layer.h"

#include "app/host_bridge.h"
#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "progress/game_data.h"

namespace {
// What the packs cost in the store, beside the diamonds the host credits for them.
constexpr const char* kPackPrices[] = {"¥6", "¥30", "¥98", "¥198"};
// Entry i belongs to the same pack as kPackPrices[i] and kPackPayTypes[i]; the two largest packs
// share a picture.
constexpr const char* kPackIcons[] = {"shop_new_diamonds1.png", "shop_new_diamonds2.png",
                                      "shop_new_diamonds3.png", "shop_new_diamonds3.png"};
constexpr int kBoosterTypes = 4;
}  // namespace

ShopNewLayer* ShopNewLayer::create(int shopNewType, const std::string& response) {
    return vx::createAuto<ShopNewLayer>(shopNewType, response);
}

// On the coin page the gift and the discount come first, so pack 0 is row 2 there and row 0 on the
// diamond page.
int ShopNewLayer::getPackRow(int pack) const {
    return (shopNewType_ == kCoinPage ? 2 : 0) + pack;
}

bool ShopNewLayer::init(int shopNewType, const std::string& response) {
    if (!initShop("shop_new_")) return false;
    // Any value other than kCoinPage becomes the diamond page, so the row getters have just two
    // cases to handle.
    shopNewType_ = shopNewType == kCoinPage ? kCoinPage : kDiamondPage;
    if (!response.empty()) vx::log("shop: opened for a server answer of %zu bytes", response.size());

    std::vector<Row> packs;
    for (int i = 0; i < 4; ++i)
        packs.push_back(Row{kPackIcons[i],
                            "+" + std::to_string(HostCallbacks::diamondsForPayType(kPackPayTypes[i])),
                            "diamonds", kPackPrices[i], true, "shop_new_buy.png", "shop_new_buy1.png",
                            [this, i] { buyPackCB(i); }});
    Row gift{"shop_new_gift.png",
             "+" + std::to_string(kGiftCoins),
             "gift: coins + 4 boosters",
             std::to_string(kGiftPrice),
             false,
             "shop_new_buy.png",
             "shop_new_buy1.png",
             [this] { buyGiftCB(nullptr); }};
    Row discount{"shop_new_discount.png",
                 "+" + std::to_string(kDiscountCoins),
                 "coins at half price",
                 std::to_string(kDiscountPrice),
                 false,
                 "shop_new_buy.png",
                 "shop_new_buy1.png",
                 [this] { buyDiscountCB(nullptr); }};

    std::vector<Row> rows;
    if (shopNewType_ == kCoinPage) {
        rows = {gift, discount};
        rows.insert(rows.end(), packs.begin(), packs.end());
    } else {
        rows = packs;
        rows.push_back(gift);
        rows.push_back(discount);
    }
    addRows(rows);
    // Has to follow addRows, which creates the button it greys.
    refreshGift();
    return true;
}

void ShopNewLayer::refreshGift() {
    // The gift is sold once; its button stays greyed afterwards.
    vx::MenuItemSprite* b = getRowButton(getGiftRow());
    if (!b) return;
    bool taken = GameData::getInstance()->getIsGiftGet(kGiftType);
    b->setEnabled(!taken);
    b->setOpacity(taken ? 110 : 255);
}

void ShopNewLayer::buyPackCB(int pack) {
    if (pack < 0 || pack >= 4) return;
    GameUtil::buyItem(kPackPayTypes[pack], this);
}

void ShopNewLayer::buyGiftCB(vx::Ref*) {
    GameData* data = GameData::getInstance();
    if (data->getIsGiftGet(kGiftType)) return;
    bool paid = payWithDiamonds(kGiftPrice, [data] {
        data->setCoinsCount(data->getCoinsCount() + kGiftCoins);
        for (int t = 1; t <= kBoosterTypes; ++t) data->setCoinItemCount(t, data->getCoinItemCount(t) + 1);
        // Set inside the credit so the flag is saved together with the payment; set later, it
        // could be lost and the gift offered again.
        data->setIsGiftGet(kGiftType, true);
    });
    if (!paid) return;
    refreshGift();
    fire(buyGiftCB_);
}

void ShopNewLayer::buyDiscountCB(vx::Ref*) {
    GameData* data = GameData::getInstance();
    bool paid = payWithDiamonds(kDiscountPrice,
                                [data] { data->setCoinsCount(data->getCoinsCount() + kDiscountCoins); });
    if (paid) fire(buyDiscountCB_);
}

void ShopNewLayer::buySuccess(PayType payType) {
    vx::log("shop: product %d bought", payType);
    refreshDiamondLabel();
    // Let go before the callback, which may remove the shop. A later pack purchase hands the shop
    // over again.
    releaseDelegate();
    fire(buyDiamondCB_);
}
