// Runs the game: the current scene, the clock (time passes only through
// step), timers, actions, touch dispatch and screen geometry.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace vx {

class ActionManager;
class DrawList;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy {
    ExactFit,     // stretch both axes
    ShowAll,      // whole design area visible, bars where the ratio differs
    FixedWidth,   // width maps exactly to the design width; the visible height grows
    FixedHeight,  // height maps exactly to the design height; the visible width grows
};

class Director {
public:
    static Director& instance();

    // --- scenes ---
    void runWithScene(Scene* scene);
    // The new scene replaces the running one at the start of the next step; it
    // gets onEnter and, once shown, onEnterTransitionDidFinish.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // Ends the running scene and forgets every timer and action (tests, shutdown).
    void reset();

    // --- time ---
    // Advances the game by dt seconds: scene switch, timers and actions,
    // worker results, then the end-of-frame autorelease drain.
    void step(float dt);
    double getTotalTime() const { return time_; }
    uint64_t getFrameCount() const { return frames_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // Going to the background: timers and actions stop, frames are not drawn.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool on) { displayStats_ = on; }

    // --- geometry ---
    // Window or screen size in pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolution() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design area after the policy (e.g. 320 × 568.9 on a 9:16 screen with FixedWidth).
    const Size& getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    // Texture pixels per point.
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float getContentScaleFactor() const { return contentScale_; }
    // Design points → frame pixels (y up in points, y down in pixels).
    Affine getDesignToPixel() const;
    // Frame pixels (y down) → design points.
    Vec2 pixelToDesign(Vec2 pixel) const;

    // --- services ---
    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actions_; }
    TouchDispatcher& getTouchDispatcher() { return *touches_; }

    // Builds this frame's draw commands from the running scene.
    void render(DrawList& out);

    // Caches register how to drop what nothing uses; purgeCachedData runs them.
    void addPurgeHandler(std::function<void()> fn) { purgeHandlers_.push_back(std::move(fn)); }
    void purgeCachedData();

private:
    Director();
    ~Director();
    void updateGeometry();
    void switchScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool pendingEnterFinished_ = false;

    double time_ = 0;
    uint64_t frames_ = 0;
    double interval_ = 1.0 / 60;
    bool paused_ = false, animating_ = true, displayStats_ = false;

    Size frameSize_{640, 960};
    Size design_{320, 480};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    Size winSize_{320, 480};
    Size visibleSize_{320, 480};
    Vec2 visibleOrigin_;
    float scaleX_ = 2, scaleY_ = 2;
    Vec2 viewOffset_;  // pixels of bars (ShowAll)
    float contentScale_ = 1;
    std::vector<std::function<void()>> purgeHandlers_;
};

}  // namespace vx
