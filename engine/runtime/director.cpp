/*
 * Drives the game frame by frame: step switches scenes, moves the clock, actions and timers, then
 * drains the main queue and the autorelease pool, while render turns the running scene into draw
 * commands. A scene given to replaceScene waits in next_ until the next step, where switchScene
 * makes it the running one. Both size setters end in updateGeometry, whose scales and offset feed
 * getDesignToPixel and pixelToDesign.
 */
#include "engine/runtime/director.h"

#include <algorithm>
#include <climits>

#include "engine/action/action_manager.h"
#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/main_queue.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"

namespace vx {

Director& Director::instance() {
    static Director* d = new Director();  // lives for the process: nodes reach it in their destructors
    return *d;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()) {
    updateGeometry();
}

Director::~Director() = default;

// With no scene running, the new one is entered before this call returns; otherwise the change
// waits for the next step.
void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
    switchScene();
}

void Director::replaceScene(Scene* scene) {
    if (scene) next_ = scene;
}

void Director::switchScene() {
    RefPtr<Scene> old = running_;
    // next_ is emptied before any callback runs, so a replaceScene made from onExit or onEnter is
    // kept for the next step. old keeps the outgoing scene alive through its three calls.
    running_ = next_;
    next_ = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    if (running_) {
        running_->onEnter();
        // Told once the scene has been shown, i.e. after its first frame.
        pendingEnterFinished_ = true;
    }
}

void Director::reset() {
    next_ = nullptr;
    if (running_) {
        RefPtr<Scene> old = running_;
        running_ = nullptr;
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    pendingEnterFinished_ = false;
    touches_->removeAll();
    scheduler_->unscheduleAll();
    AutoreleasePool::current().drain();
    paused_ = false;
    animating_ = true;
}

void Director::step(float dt) {
    if (next_) switchScene();
    if (!paused_) {
        // The clock moves first, so what happens in this frame happens at its end time.
        time_ += dt;
        // Actions get scaled time, time_ and the scheduler the plain dt: 0.02 s at scale 0.5 moves
        // actions by 0.01 s.
        actions_->update(double(dt) * scheduler_->getTimeScale());
        scheduler_->update(dt);
    }
    // Runs while paused too, so posted answers still arrive.
    MainQueue::instance().drain();
    if (pendingEnterFinished_ && running_) {
        pendingEnterFinished_ = false;
        running_->onEnterTransitionDidFinish();
    }
    ++frames_;
    AutoreleasePool::current().drain();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::setFrameSize(const Size& pixels) {
    // updateGeometry divides by the design size and, for the fixed policies, by a scale taken from
    // the frame, so neither may be zero.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    frameSize_ = pixels;
    updateGeometry();
}

void Director::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
    policy_ = policy;
    updateGeometry();
}

void Director::updateGeometry() {
    // For a 640 × 1136 frame and a 320 × 480 design, sx is 2 and sy about 2.37. ShowAll takes 2
    // for both and leaves bars of (1136 - 960) / 2 = 88 pixels; FixedWidth also scales by 2 but
    // grows the height to 568 points.
    float sx = frameSize_.width / design_.width;
    float sy = frameSize_.height / design_.height;
    winSize_ = design_;
    viewOffset_ = {};
    switch (policy_) {
        case ResolutionPolicy::ExactFit:
            break;
        case ResolutionPolicy::ShowAll:
            sx = sy = std::min(sx, sy);
            viewOffset_ = {(frameSize_.width - design_.width * sx) / 2, (frameSize_.height - design_.height * sy) / 2};
            break;
        case ResolutionPolicy::FixedWidth:
            sy = sx;
            winSize_.height = frameSize_.height / sx;
            break;
        case ResolutionPolicy::FixedHeight:
            sx = sy;
            winSize_.width = frameSize_.width / sy;
            break;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    visibleSize_ = winSize_;
    visibleOrigin_ = {};
}

Affine Director::getDesignToPixel() const {
    // y up in points, row 0 at the top in pixels.
    return {scaleX_, 0, 0, -scaleY_, viewOffset_.x, frameSize_.height - viewOffset_.y};
}

// In that ShowAll case pixel row 1048 is y = 0 and row 88 is y = 480; a pixel inside a bar gives a
// point outside the design area.
Vec2 Director::pixelToDesign(Vec2 pixel) const { return getDesignToPixel().inverse().apply(pixel); }

void Director::render(DrawList& out) {
    if (!running_) return;
    RenderContext ctx;
    ctx.list = &out;
    running_->visit(ctx, Affine::identity());
}

void Director::purgeCachedData() {
    for (auto& fn : purgeHandlers_) fn();
}

}  // namespace vx
