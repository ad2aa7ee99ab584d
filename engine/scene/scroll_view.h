// A vertical scroll view: a window onto a taller inner container, dragged by
// touch, gliding on after a flick (inertia) and, if bounce is on, stretching
// past its ends and springing back. Its children are clipped to the view.
#pragma once

#include <functional>

#include "engine/scene/scene.h"

namespace vx {

class TouchListener;

class ScrollView : public Layer {
public:
    static ScrollView* create();
    bool init() override;

    // The view's own size is its content size.
    void setContentSize(const Size& s) override;
    Node* getInnerContainer() const { return container_; }
    void setInnerContainerSize(const Size& s);
    Size getInnerContainerSize() const;
    // Where the container's bottom-left is inside the view (y ≤ 0 while it is taller).
    Vec2 getInnerContainerPosition() const;
    void setInnerContainerPosition(const Vec2& p);
    // The container's lowest y (its top edge at the view's top) and highest (0).
    float minOffset() const;
    float maxOffset() const { return 0; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Off: a touch that starts a scroll also reaches listeners below.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setClippingEnabled(bool on) { clipping_ = on; }

    // 0 = top of the container in view, 100 = bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToTop(float seconds, bool attenuated = true) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated = true) { scrollToPercentVertical(100, seconds, attenuated); }
    void jumpToPercentVertical(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    float getScrolledPercentVertical() const;
    bool isScrolling() const { return dragging_ || autoScrolling_ || velocity_ != 0 || outOfBounds(); }

    using Listener = std::function<void(ScrollView*)>;
    // Called whenever the container moves.
    void setScrollListener(Listener fn) { onScroll_ = std::move(fn); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(RenderContext& ctx, const Affine& parentWorld) override;

    // How fast a flick slows down (points per second per second) and how
    // stiffly an overshoot springs back.
    static constexpr float kDeceleration = 1800.0f;
    static constexpr float kBounceReturnSeconds = 0.25f;
    static constexpr float kMaxOvershootFraction = 0.3f;

protected:
    virtual bool touchBegan(const Vec2& world);
    virtual void touchMoved(const Vec2& world, const Vec2& previous);
    virtual void touchEnded();
    void moveContainerTo(float y);
    bool outOfBounds() const;
    float clampOffset(float y) const;

    Node* container_ = nullptr;  // child
    RefPtr<TouchListener> listener_;
    bool touchEnabled_ = true;
    bool bounce_ = true, inertia_ = true, clipping_ = true;
    bool dragging_ = false;
    float velocity_ = 0;     // points per second, along y
    float dragDistance_ = 0;  // this frame's drag, for the flick speed
    float dragTime_ = 0;
    bool autoScrolling_ = false;
    float autoFrom_ = 0, autoTo_ = 0, autoTime_ = 0, autoDuration_ = 0;
    bool autoAttenuated_ = true;
    Listener onScroll_;
};

}  // namespace vx
