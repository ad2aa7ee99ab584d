/*
 * Scrolls by changing the y of one inner container, which is 0 at the bottom end and negative
 * above it. Touch handlers, timed scrolls, jumps, gliding and spring-back share that y and move it
 * through moveContainerTo(), which tells the scroll listener. update() runs one motion at a time,
 * in order of priority: a drag, a timed scroll, a glide, then the spring-back. The touch listener
 * is made in init() but receives touches only between onEnter() and onExit().
 */
#include "engine/scene/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"

namespace vx {

ScrollView* ScrollView::create() { return createAuto<ScrollView>(); }

bool ScrollView::init() {
    // This already calls the overridden setContentSize() while container_ is still null, which is
    // why that method checks it.
    Layer::init();
    auto* c = Layer::create();
    c->setContentSize(getContentSize());
    container_ = c;
    addChild(c);
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](Touch* t) { return touchBegan(t->location); };
    listener_->onMoved = [this](Touch* t) { touchMoved(t->location, t->previousLocation); };
    listener_->onEnded = [this](Touch*) { touchEnded(); };
    listener_->onCancelled = [this](Touch*) { touchEnded(); };
    return true;
}

void ScrollView::setContentSize(const Size& s) {
    Layer::setContentSize(s);
    if (container_ && container_->getContentSize().height < s.height)
        container_->setContentSize({std::max(s.width, container_->getContentSize().width), s.height});
}

void ScrollView::setInnerContainerSize(const Size& s) {
    Size v = getContentSize();
    container_->setContentSize({std::max(s.width, v.width), std::max(s.height, v.height)});
    // Runs after the resize because the limits depend on the new height. In a 400 high view,
    // shrinking the container from 1000 to 700 moves a y of -600 up to -300.
    moveContainerTo(clampOffset(container_->getPositionY()));
}

Size ScrollView::getInnerContainerSize() const { return container_->getContentSize(); }
Vec2 ScrollView::getInnerContainerPosition() const { return container_->getPosition(); }
// Only y is used, and it is not clamped: a position past an end is pulled back later by update().
void ScrollView::setInnerContainerPosition(const Vec2& p) { moveContainerTo(p.y); }

float ScrollView::minOffset() const {
    return std::min(0.0f, getContentSize().height - container_->getContentSize().height);
}

float ScrollView::clampOffset(float y) const { return std::clamp(y, minOffset(), maxOffset()); }

bool ScrollView::outOfBounds() const {
    float y = container_->getPositionY();
    return y < minOffset() - 1e-3f || y > maxOffset() + 1e-3f;
}

void ScrollView::moveContainerTo(float y) {
    // No move means no callback, so the listener is not called for each idle frame.
    if (container_->getPositionY() == y) return;
    container_->setPosition(container_->getPositionX(), y);
    if (onScroll_) onScroll_(this);
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->setEnabled(on);
    // Ends the drag as a lifted finger would, so a glide may still follow.
    if (!on && dragging_) touchEnded();
}

void ScrollView::setSwallowTouches(bool on) { listener_->setSwallowTouches(on); }
bool ScrollView::isSwallowTouches() const { return listener_->isSwallowTouches(); }

void ScrollView::onEnter() {
    Layer::onEnter();
    Director::instance().getTouchDispatcher().addListener(listener_.get(), this);
    scheduleUpdate();
}

void ScrollView::onExit() {
    Director::instance().getTouchDispatcher().removeListener(listener_.get());
    unscheduleUpdate();
    // Cleared directly, not through touchEnded(), so leaving the stage does not turn the drag into
    // a flick.
    dragging_ = false;
    Layer::onExit();
}

// Returning false leaves the touch unclaimed. An accepted touch also stops a running glide or
// timed scroll, so the content halts under the finger.
bool ScrollView::touchBegan(const Vec2& world) {
    if (!touchEnabled_) return false;
    Vec2 p = convertToNodeSpace(world);
    if (!Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p)) return false;
    dragging_ = true;
    autoScrolling_ = false;
    velocity_ = 0;
    dragDistance_ = 0;
    dragTime_ = 0;
    return true;
}

void ScrollView::touchMoved(const Vec2& world, const Vec2& previous) {
    if (!dragging_) return;
    // Both points are converted before subtracting, so the content keeps pace with the finger even
    // in a scaled view.
    float dy = convertToNodeSpace(world).y - convertToNodeSpace(previous).y;
    float y = container_->getPositionY() + dy;
    if (bounce_) {
        // Past an end the container follows the finger at half speed, up to a limit.
        float limit = getContentSize().height * kMaxOvershootFraction;
        // The whole step is halved once it would cross the end: from -10, a drag of 20 stops at 0,
        // not 10. A 400 high view stretches at most 120.
        if (y > maxOffset()) y = std::min(container_->getPositionY() + dy * 0.5f, maxOffset() + limit);
        if (y < minOffset()) y = std::max(container_->getPositionY() + dy * 0.5f, minOffset() - limit);
    } else {
        y = clampOffset(y);
    }
    moveContainerTo(y);
    dragDistance_ += dy;
}

void ScrollView::touchEnded() {
    if (!dragging_) return;
    dragging_ = false;
    // The flick speed is what the finger moved over the last frames.
    float t = std::max(dragTime_, 1.0f / 60);
    // 30 points in 0.05 seconds gives 600 per second. The 1/60 floor avoids dividing by zero when
    // the finger lifts before any update.
    velocity_ = inertia_ ? dragDistance_ / t : 0;
}

void ScrollView::update(float dt) {
    if (dragging_) {
        // Forget motion older than about a tenth of a second.
        dragTime_ += dt;
        if (dragTime_ > 0.1f) {
            // Scales distance along with time, so the speed is kept: 12 points in 0.12 seconds
            // become 10 in 0.1. A finger held still adds time but no distance, so its flick speed
            // fades.
            dragDistance_ *= 0.1f / dragTime_;
            dragTime_ = 0.1f;
        }
        return;
    }
    float y = container_->getPositionY();
    if (autoScrolling_) {
        autoTime_ += dt;
        float k = autoDuration_ > 0 ? std::min(1.0f, autoTime_ / autoDuration_) : 1.0f;
        // Half of the time covers 0.875 of the way.
        if (autoAttenuated_) k = 1 - (1 - k) * (1 - k) * (1 - k);  // eases out
        moveContainerTo(autoFrom_ + (autoTo_ - autoFrom_) * k);
        if (autoTime_ >= autoDuration_ - 1e-6f) {
            autoScrolling_ = false;
            moveContainerTo(autoTo_);
        }
        return;
    }
    if (velocity_ != 0) {
        y += velocity_ * dt;
        // A flick of 900 per second stops after half a second, about 225 points on. Past an end it
        // slows four times as fast.
        float slow = kDeceleration * dt * (outOfBounds() ? 4.0f : 1.0f);
        // Stops exactly at 0 instead of changing sign, which is what lets the spring-back below
        // take over.
        velocity_ = velocity_ > 0 ? std::max(0.0f, velocity_ - slow) : std::min(0.0f, velocity_ + slow);
        if (!bounce_) {
            float c = clampOffset(y);
            if (c != y) velocity_ = 0;
            y = c;
        } else {
            float limit = getContentSize().height * kMaxOvershootFraction;
            y = std::clamp(y, minOffset() - limit, maxOffset() + limit);
        }
        moveContainerTo(y);
        return;
    }
    if (outOfBounds()) {
        // Spring back to the nearest end.
        float target = clampOffset(y);
        // At 60 frames per second k is 0.2, so each frame covers a fifth of what is left. Such
        // steps never quite arrive, hence the snap within half a point.
        float k = std::min(1.0f, dt / kBounceReturnSeconds * 3.0f);
        float next = y + (target - y) * k;
        if (std::fabs(next - target) < 0.5f) next = target;
        moveContainerTo(next);
    }
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    float p = std::clamp(percent, 0.0f, 100.0f);
    autoFrom_ = container_->getPositionY();
    // With a lowest y of -600, 25 percent gives -450 and 100 percent gives 0.
    autoTo_ = minOffset() * (1 - p / 100.0f);
    autoTime_ = 0;
    autoDuration_ = std::max(0.0f, seconds);
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    velocity_ = 0;
    if (autoDuration_ == 0) {
        autoScrolling_ = false;
        moveContainerTo(autoTo_);
    }
}

void ScrollView::jumpToPercentVertical(float percent) {
    // Both motions are cancelled first, or the next update() would carry the container away from
    // the new place.
    autoScrolling_ = false;
    velocity_ = 0;
    moveContainerTo(minOffset() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100.0f));
}

float ScrollView::getScrolledPercentVertical() const {
    float m = minOffset();
    // The content fits the view, so there is nothing to scroll; this also avoids dividing by zero
    // below.
    if (m == 0) return 100;
    return std::clamp((1 - container_->getPositionY() / m) * 100.0f, 0.0f, 100.0f);
}

void ScrollView::visit(RenderContext& ctx, const Affine& parentWorld) {
    if (!visible_) return;
    if (!clipping_ || !ctx.list) {
        Layer::visit(ctx, parentWorld);
        return;
    }
    // Needed for the mask quad only; Layer::visit() is given the parent's transform. The mask must
    // come before stencilContent() and the children before endStencil(), or they would not be
    // clipped to the view.
    Affine world = parentWorld * getNodeToParentTransform();
    ctx.list->beginStencil(0.0f, false);
    QuadCommand q;
    q.transform = world;
    q.size = getContentSize();
    q.color = {255, 255, 255, 255};
    ctx.list->addQuad(std::move(q));
    ctx.list->stencilContent();
    Layer::visit(ctx, parentWorld);
    ctx.list->endStencil();
}

}  // namespace vx
