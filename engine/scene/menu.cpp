/*
 * Turns touches on a menu into button presses. While the menu is entered, its touch listener is
 * registered; a touch that begins on an item makes it the tracked item, moves switch its selected
 * state off and on, and the end of the touch runs its callback if it is still selected. A sprite
 * item answers each state change by making one of its child pictures visible and hiding the
 * others. Items are looked up among the menu's direct children only, in reverse drawing order.
 */
#include "engine/scene/menu.h"

#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/sprite.h"

namespace vx {

// ------------------------------------------------------------ MenuItem

MenuItem* MenuItem::create(Callback cb) {
    return createWith<MenuItem>(&MenuItem::initWithCallback, std::move(cb));
}

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool MenuItem::initWithCallback(Callback cb) {
    init();
    callback_ = std::move(cb);
    return true;
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        RefPtr<Ref> keep(this);  // the callback may remove the item
        callback_(this);
    }
}

// ------------------------------------------------------------ MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Node* disabled, Callback cb) {
    return createWith<MenuItemSprite>(&MenuItemSprite::initWithNodes, normal, pressed, disabled, std::move(cb));
}

MenuItemSprite* MenuItemSprite::createWithFrameNames(const std::string& normal, const std::string& pressed,
                                                     const std::string& disabled, Callback cb) {
    Node* n = Sprite::createWithSpriteFrameName(normal);
    if (!n) return nullptr;
    // A null pressed or disabled picture is accepted by initWithNodes(); only the normal one is
    // required.
    Node* p = pressed.empty() ? nullptr : Sprite::createWithSpriteFrameName(pressed);
    Node* d = disabled.empty() ? nullptr : Sprite::createWithSpriteFrameName(disabled);
    return create(n, p, d, std::move(cb));
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* pressed, Node* disabled, Callback cb) {
    if (!normal) return false;
    initWithCallback(std::move(cb));
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(Node*& slot, Node* n) {
    if (slot == n) return;
    if (slot) removeChild(slot, true);
    slot = n;
    if (n) {
        n->setAnchorPoint({0, 0});
        n->setPosition(0, 0);
        addChild(n);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* n) {
    replace(normal_, n);
    // The touch area takes its size from the normal picture, so it does not change when another
    // picture shows.
    if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* n) { replace(pressed_, n); }
void MenuItemSprite::setDisabledImage(Node* n) { replace(disabled_, n); }

void MenuItemSprite::updateImages() {
    Node* shown = normal_;
    // A disabled item without a disabled picture shows the normal one even while selected, because
    // the pressed picture also needs enabled_.
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && pressed_)
        shown = pressed_;
    for (Node* n : {normal_, pressed_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    // The base call comes first because updateImages() reads the flag it sets.
    MenuItem::selected();
    updateImages();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}
void MenuItemSprite::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImages();
}

// ------------------------------------------------------------ Menu

Menu* Menu::create() { return createAuto<Menu>(); }

Menu* Menu::createWithItem(MenuItem* item) {
    Menu* m = create();
    if (m && item) m->addChild(item);
    return m;
}

bool Menu::init() {
    // With the anchor ignored, the transform has no anchor offset, so item positions count from
    // the menu's own position.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // The handlers hold a bare pointer to the menu, so the listener must leave the dispatcher
    // before the menu is gone; onExit() removes it.
    listener_->onBegan = [this](Touch* t) { return began(t->location); };
    listener_->onMoved = [this](Touch* t) { moved(t->location); };
    listener_->onEnded = [this](Touch*) { ended(); };
    listener_->onCancelled = [this](Touch*) { cancelled(); };
    return true;
}

void Menu::setSwallowTouches(bool s) { listener_->setSwallowTouches(s); }

void Menu::onEnter() {
    Node::onEnter();
    Director::instance().getTouchDispatcher().addListener(listener_.get(), this);
}

void Menu::onExit() {
    Director::instance().getTouchDispatcher().removeListener(listener_.get());
    // A press still in progress is dropped here without running the callback.
    if (tracking_) tracking_->unselected();
    tracking_ = nullptr;
    Node::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // tracking_ holds no reference, so it is cleared before the base call, which may release the
    // item.
    if (child == tracking_) tracking_ = nullptr;
    Node::removeChild(child, cleanup);
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    Vec2 p = convertToNodeSpace(world);
    // Top-most first.
    const auto& kids = getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::began(const Vec2& world) {
    // One press at a time: a second touch is refused while an item is tracked.
    if (!enabled_ || tracking_) return false;
    for (Node* n = parent_; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // itemAt() takes the last child as the top-most, which holds only for a sorted list; a z order
    // may have changed since the last draw.
    sortAllChildren();
    tracking_ = itemAt(world);
    if (!tracking_) return false;
    tracking_->selected();
    return true;
}

void Menu::moved(const Vec2& world) {
    if (!tracking_) return;
    // Sliding onto another item only unselects the tracked one; sliding back selects it again.
    MenuItem* now = itemAt(world);
    if (now == tracking_) {
        if (!tracking_->isSelected()) tracking_->selected();
    } else if (tracking_->isSelected()) {
        tracking_->unselected();
    }
}

void Menu::ended() {
    if (!tracking_) return;
    MenuItem* item = tracking_;
    // The press is forgotten before activate(), since the callback may remove the item or the
    // menu. The selected flag is read before unselected() resets it.
    tracking_ = nullptr;
    bool over = item->isSelected();
    item->unselected();
    if (over && enabled_) item->activate();
}

void Menu::cancelled() {
    if (tracking_) tracking_->unselected();
    tracking_ = nullptr;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at -padding leaves one gap fewer than there are items. Widths 100 and 50 with
    // padding 10 give 160, so x starts at -80 and the centres land at -30 and 55. Placing centres
    // relies on the items' 0.5 anchor.
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // The same sum, laid out downwards from the top: heights 40 and 20 with padding 10 give 70, so
    // the centres are at 15 and -25.
    float height = -padding;
    for (Node* c : getChildren()) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : getChildren()) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

}  // namespace vx
