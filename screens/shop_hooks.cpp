/*
 * Keeps one opener per kind of shop, so a screen can ask for a shop without knowing what builds
 * it.
 */
#include "screens/shop_hooks.h"

#include <map>

#include "engine/base/log.h"

namespace {
std::map<ShopKind, ShopOpener>& openers() {
    static std::map<ShopKind, ShopOpener> o;
    return o;
}
const char* kindName(ShopKind kind) {
    return kind == ShopKind::Hearts ? "heart shop" : "coin and diamond shop";
}
}  // namespace

namespace ShopHooks {

// Registering a kind again replaces its opener.
void registerOpener(ShopKind kind, ShopOpener opener) {
    openers()[kind] = std::move(opener);
}

void unregisterOpener(ShopKind kind) {
    openers().erase(kind);
}

bool hasOpener(ShopKind kind) {
    auto it = openers().find(kind);
    // An empty function may have been registered; it counts as no opener.
    return it != openers().end() && it->second;
}

ShopHandle open(const ShopRequest& request) {
    auto it = openers().find(request.kind);
    if (it == openers().end() || !it->second) {
        vx::log("shop: no %s yet (page %d)", kindName(request.kind), request.type);
        // The empty handle has no layer, the same sign open uses for an opener that failed.
        return {};
    }
    ShopHandle handle = it->second(request);
    if (!handle.layer) vx::log("shop: the %s failed to open (page %d)", kindName(request.kind), request.type);
    return handle;
}

}  // namespace ShopHooks
