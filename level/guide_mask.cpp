/*
 * Covers the screen with a dark sheet that has holes, and separately stops touches that start
 * outside a list of rectangles. The holes are children of the stencil and the rectangles live in
 * allowed_, so a lit place takes no touches until allowTouchIn() is called for it, and hiding the
 * darkness does not open the gate.
 */
#include "level/guide_mask.h"

#include "engine/runtime/director.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/sprite.h"

WhiteLayer* WhiteLayer::create() {
    return vx::createAuto<WhiteLayer>();
}

bool WhiteLayer::init() {
    if (!vx::Layer::init()) return false;
    stencil_ = vx::RefPtr<vx::Node>(vx::Node::create());
    clip_ = vx::ClippingNode::create(stencil_.get());
    // Inverted, the sheet is drawn only where the stencil is not; the threshold keeps a picture's
    // transparent pixels from cutting a hole.
    clip_->setInverted(true);
    clip_->setAlphaThreshold(0.5f);
    // Larger than any screen, so a layer placed anywhere still covers it.
    vx::ColorLayer* dark = vx::ColorLayer::create({0, 0, 0, kDarkAlpha});
    dark->setScale(4);
    clip_->addChild(dark);
    addChild(clip_);

    listener_ = vx::RefPtr<vx::TouchListener>(vx::TouchListener::create());
    listener_->setSwallowTouches(true);
    // Claiming the touch swallows it; a touch let through is left for the others.
    listener_->onBegan = [this](vx::Touch* t) {
        // A mask that is not in the running scene claims nothing, even while its listener is still
        // registered.
        return gateOn_ && isRunning() && !isTouchAllowed(t->getLocation());
    };
    vx::Director::instance().getTouchDispatcher().addListenerWithFixedPriority(listener_.get(),
                                                                               kTouchPriority);
    return true;
}

WhiteLayer::~WhiteLayer() {
    // The listener's callback holds a bare `this`, so it must not outlive the mask.
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
}

void WhiteLayer::addHighlight(const vx::Rect& world) {
    vx::ColorLayer* hole = vx::ColorLayer::create({255, 255, 255, 255}, world.size.width, world.size.height);
    hole->setPosition(convertToNodeSpace(world.origin));
    stencil_->addChild(hole);
}

void WhiteLayer::addHighlightSprite(const std::string& frameName, const vx::Vec2& world) {
    // An unknown picture cuts no hole, and the darkness stays whole there.
    if (!vx::SpriteFrameCache::instance().hasFrame(frameName)) return;
    vx::Sprite* hole = vx::Sprite::createWithSpriteFrameName(frameName);
    if (!hole) return;
    hole->setPosition(convertToNodeSpace(world));
    stencil_->addChild(hole);
}

void WhiteLayer::clearHighlights() {
    stencil_->removeAllChildren();
}

size_t WhiteLayer::getHighlightCount() const {
    return stencil_->getChildrenCount();
}

void WhiteLayer::setDarkShown(bool shown) {
    clip_->setVisible(shown);
}

bool WhiteLayer::isDarkShown() const {
    return clip_->isVisible();
}

void WhiteLayer::setGateEnabled(bool on) {
    gateOn_ = on;
}

// Rectangles add up until clearAllowed(); a swap step opens two.
void WhiteLayer::allowTouchIn(const vx::Rect& world) {
    allowed_.push_back(world);
}

// With no rectangles the answer is false everywhere, so a gate that is on then stops every touch.
bool WhiteLayer::isTouchAllowed(const vx::Vec2& world) const {
    for (const vx::Rect& r : allowed_)
        if (r.containsPoint(world)) return true;
    return false;
}
