/*
 * Fills the shared shop panel with four diamond offers and a free one earned by watching a video.
 * The table of terms supplies both the price shown and what a purchase credits, and the tap
 * handler finds its entry by the offer's index. The video path bypasses the diamond payment: it
 * keeps its limits in the settings and leaves the reward to the host.
 */
#include "store/shop_layer.h"

#include "app/host_bridge.h"
#include "engine/base/log.h"
#include "engine/runtime/settings.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"

namespace {
struct OfferTerms {
    int price;  // diamonds
    int hearts;
    int coins;
};
// Indexed by Offer, so the order must follow the enum: kCoins1000 is 1 and gives 1000 coins for 20
// diamonds. kFreeHearts has no entry, hence the upper bound in the checks below.
constexpr OfferTerms kOffers[] = {{10, 5, 0}, {20, 0, 1000}, {50, 0, 3000}, {120, 0, 8000}};

// Videos left today and the cooldown between two, shared with the heart system's tick.
constexpr const char* kFreeHeartsLeftKey = "user_free_heart_btn";
constexpr const char* kFreeHeartsTimeKey = "user_free_heart_time";
}  // namespace

ShopLayer* ShopLayer::create(int shopType) {
    return vx::createAuto<ShopLayer>(shopType);
}

int ShopLayer::getOfferPrice(int offer) {
    return offer >= 0 && offer < kFreeHearts ? kOffers[offer].price : 0;
}

bool ShopLayer::init(int shopType) {
    if (!initShop("shop_")) return false;
    shopType_ = shopType;
    // The price text comes from the table, but the amount is a literal that must be changed
    // together with it.
    auto paid = [this](int offer, const char* icon, const char* amount, const char* caption) {
        return Row{icon,  amount,         caption,         std::to_string(kOffers[offer].price),
                   false, "shop_buy.png", "shop_buy1.png", [this, offer] { buyOfferCB(offer); }};
    };
    addRows({
        paid(kHearts5, "shop_hearts.png", "+5", "hearts"),
        paid(kCoins1000, "shop_coins1.png", "+1000", "coins"),
        paid(kCoins3000, "shop_coins2.png", "+3000", "coins"),
        paid(kCoins8000, "shop_coins3.png", "+8000", "coins"),
        Row{"shop_hearts.png", "+2", "free hearts for a video", "Free", true, "gift_buy.png", "gift_buy1.png",
            [this] { freeHeartCB(nullptr); }},
    });
    return true;
}

void ShopLayer::buyOfferCB(int offer) {
    if (offer < 0 || offer >= kFreeHearts) return;
    const OfferTerms& o = kOffers[offer];
    bool paid = payWithDiamonds(o.price, [&o] {
        if (o.hearts > 0) HeartSystemUtil::getInstance()->addHeart(o.hearts);
        GameData* data = GameData::getInstance();
        if (o.coins > 0) data->setCoinsCount(data->getCoinsCount() + o.coins);
    });
    if (!paid) return;
    fire(o.hearts > 0 ? buyHeartCB_ : buyCoinCB_);
}

void ShopLayer::freeHeartCB(vx::Ref*) {
    auto& settings = vx::Settings::instance();
    // A first use finds 21 videos and no wait; starting one stores 20 and a wait of 600.
    int left = settings.getInt(kFreeHeartsLeftKey, 21);
    int wait = settings.getInt(kFreeHeartsTimeKey, 0);
    if (left <= 0 || wait > 0) {
        showMessage(left <= 0 ? "No more free hearts today!"
                              : "Free hearts are on their way, come back later!");
        return;
    }
    // The counters are touched only after the host took the call, so a failed start costs no
    // video.
    if (!HostBridge::callVoid("open360Ad", "(II)V", {kFreeHeartsType, kFreeHeartsCount})) {
        vx::log("shop: no video to show for free hearts");
        return;
    }
    settings.setInt(kFreeHeartsLeftKey, left - 1);
    settings.setInt(kFreeHeartsTimeKey, kFreeHeartsCooldown);
    settings.flush();
}

void ShopLayer::buySuccess(PayType) {
    refreshDiamondLabel();
    releaseDelegate();
}
