// How the level map opens the shops without knowing them: a shop registers an
// opener for its kind; the map hands it the handlers it wants called and adds
// the layer it gets back. With no shop registered the map logs a line and
// carries on as if the shop had been closed at once.
#pragma once

#include <functional>
#include <string>

namespace vx {
class Node;
}

enum class ShopKind {
    Hearts,   // the heart shop (ShopLayer), by shop type
    Premium,  // the coin, diamond and gift shop (ShopNewLayer), by shop type
};

// Set by the opener of a shop; each is empty when the opener has nothing to do.
struct ShopCallbacks {
    std::function<void()> close;
    std::function<void()> buyHeart;
    std::function<void()> buyCoin;
    std::function<void()> buyDiamond;
    std::function<void()> buyGift;
    std::function<void()> buyDiscount;
};

struct ShopRequest {
    ShopKind kind = ShopKind::Hearts;
    int type = 0;          // which page the shop opens on
    std::string response;  // a server answer the shop was opened for ("" = none)
    ShopCallbacks callbacks;
};

// What an opener gives back: the layer (not yet added anywhere, autoreleased)
// and the switch of its own touch.
struct ShopHandle {
    vx::Node* layer = nullptr;
    std::function<void(bool)> setTouchEnabled;
};

using ShopOpener = std::function<ShopHandle(const ShopRequest&)>;

namespace ShopHooks {
void registerOpener(ShopKind kind, ShopOpener opener);
void unregisterOpener(ShopKind kind);
bool hasOpener(ShopKind kind);
// The shop's layer, or an empty handle (and a log line) when no shop of that kind exists.
ShopHandle open(const ShopRequest& request);
}  // namespace ShopHooks
