/*
 * Connects the shop hooks to the two shop classes: an opener builds the shop, copies the request's
 * callbacks into it and returns it with a touch switch. A shop that fails to build yields an empty
 * handle. Adding the shop to a scene is left to whoever asked for it.
 */
#include "store/store_screens.h"

#include "screens/shop_hooks.h"
#include "store/shop_layer.h"
#include "store/shop_new_layer.h"

namespace {

void giveCallbacks(ShopBase* shop, const ShopCallbacks& cb) {
    shop->setCloseShopCB(cb.close);
    shop->setBuyHeartCB(cb.buyHeart);
    shop->setBuyCoinCB(cb.buyCoin);
    shop->setBuyDiamondCB(cb.buyDiamond);
    shop->setBuyGiftCB(cb.buyGift);
    shop->setBuyDiscountCB(cb.buyDiscount);
}

ShopHandle handleOf(ShopBase* shop) {
    // The switch holds this reference, so it can still be called after the shop has left the
    // scene.
    vx::RefPtr<ShopBase> keep(shop);
    return {shop, [keep](bool on) { keep->setShopTouchEnabled(on); }};
}

}  // namespace

void registerShops() {
    ShopHooks::registerOpener(ShopKind::Hearts, [](const ShopRequest& r) -> ShopHandle {
        ShopLayer* shop = ShopLayer::create(r.type);
        if (!shop) return {};
        giveCallbacks(shop, r.callbacks);
        return handleOf(shop);
    });
    ShopHooks::registerOpener(ShopKind::Premium, [](const ShopRequest& r) -> ShopHandle {
        ShopNewLayer* shop = ShopNewLayer::create(r.type, r.response);
        if (!shop) return {};
        giveCallbacks(shop, r.callbacks);
        return handleOf(shop);
    });
}
