/*
 * Builds the shared frame of the dialogs: a panel at the centre, a menu on it for the buttons, and
 * a touch listener that stops what the buttons leave. A subclass calls init first, since
 * setPanelPicture and addButton use the panel and menu made there. The listener is registered only
 * while the dialog is on stage. The static builders fall back step by step when a picture or font
 * is missing.
 */
#include "level/end_dialog.h"

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"

EndDialog::~EndDialog() = default;

bool EndDialog::init() {
    if (!vx::Layer::init()) return false;
    panel_ = vx::Node::create();
    panel_->setPosition(fromWin(384, 512));
    addChild(panel_, 0);
    menu_ = vx::Menu::create();
    menu_->setPosition(0, 0);
    // The menu sits at the panel's origin, so button positions are panel positions. Order 10 puts
    // it above the picture at -1.
    panel_->addChild(menu_, 10);
    // A dialog is modal: touches that none of its buttons take stop here.
    blocker_ = vx::TouchListener::create();
    blocker_->setSwallowTouches(true);
    // A hidden dialog claims nothing, so touches pass through to what lies below.
    blocker_->onBegan = [this](vx::Touch*) { return isVisibleInTree(); };
    return true;
}

void EndDialog::onEnter() {
    vx::Layer::onEnter();
    vx::Director::instance().getTouchDispatcher().addListener(blocker_.get(), this);
}

void EndDialog::onExit() {
    // Paired with onEnter. The callback holds a bare this, so the listener must not stay
    // registered once the dialog has left the stage.
    vx::Director::instance().getTouchDispatcher().removeListener(blocker_.get());
    vx::Layer::onExit();
}

vx::Vec2 EndDialog::fromWin(float x, float y) {
    return WinResolutionUtil::getPositionFromWin({x, y});
}

vx::Sprite* EndDialog::sprite(const std::string& name) {
    if (vx::SpriteFrameCache::instance().hasFrame(name)) return vx::Sprite::createWithSpriteFrameName(name);
    if (vx::Files::instance().exists(name)) return vx::Sprite::create(name);
    vx::log("dialog: no picture %s", name.c_str());
    return nullptr;
}

vx::MenuItemSprite* EndDialog::button(const std::string& normal, const std::string& pressed,
                                      std::function<void()> pressedFn) {
    vx::Sprite* n = sprite(normal);
    if (!n) return nullptr;
    // A pressed picture that is unnamed or not found leaves a button with only its normal look.
    vx::Sprite* p = pressed.empty() ? nullptr : sprite(pressed);
    return vx::MenuItemSprite::create(n, p, nullptr, [fn = std::move(pressedFn)](vx::Ref*) {
        if (fn) fn();
    });
}

// The result may be a bitmap label, a system-font label or a plain node, so callers should change
// and read it through setText and textOf.
vx::Node* EndDialog::label(const std::string& text, const std::string& fnt) {
    if (vx::LabelBMFont* l = vx::LabelBMFont::create(text, fnt, 0, vx::TextAlign::Center)) return l;
    return EndDialog::text(text, 14);
}

vx::Node* EndDialog::text(const std::string& s, float size) {
    vx::Node* l = vx::LabelTTF::create(s, "", size);
    if (l) return l;
    // No font at all: an empty node that still remembers the text.
    vx::Node* n = vx::Node::create();
    n->setName(s);
    return n;
}

void EndDialog::setText(vx::Node* label, const std::string& s) {
    // Real labels take the string themselves. A plain node from text() keeps it as its name, and a
    // null label is ignored.
    if (auto* holder = dynamic_cast<vx::TextHolder*>(label))
        holder->setString(s);
    else if (label)
        label->setName(s);
}

std::string EndDialog::textOf(const vx::Node* label) {
    if (auto* holder = dynamic_cast<const vx::TextHolder*>(label)) return holder->getString();
    return label ? label->getName() : std::string();
}

void EndDialog::setPanelPicture(const std::string& name) {
    // Removing by name first keeps a single picture on the panel. If the new one is not found, the
    // panel is left without any.
    panel_->removeChildByName("panelPicture");
    if (vx::Sprite* s = sprite(name)) panel_->addChild(s, -1, "panelPicture");
}

vx::MenuItemSprite* EndDialog::addButton(const std::string& normal, const std::string& pressed, float x,
                                         float y, std::function<void()> pressedFn) {
    vx::MenuItemSprite* item = button(normal, pressed, std::move(pressedFn));
    // Callers must check for null before naming or moving the button.
    if (!item) return nullptr;
    item->setPosition(WinResolutionUtil::getPositionScaled({x, y}));
    menu_->addChild(item);
    return item;
}
