/*
 * Plays the part of window and player: it steps the director by a fixed time and feeds touches to
 * its dispatcher. Gestures run frames between their touch events, so the scene reacts as they
 * unfold.
 */
#include "engine/platform/headless/driver.h"

#include <cmath>

#include "engine/runtime/director.h"
#include "engine/runtime/texture_cache.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"

namespace vx {

void HeadlessDriver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        if (waitForLoads_) TextureCache::instance().waitForWorker();
        Director::instance().step(dt_);
    }
}

// Rounds up: 0.51 s at 60 fps is 30.6, so 31 frames. The small subtraction stops float error just
// above a whole number from adding a frame.
void HeadlessDriver::seconds(double s) { frames(static_cast<int>(std::ceil(s / dt_ - 1e-6))); }

void HeadlessDriver::touchDown(Vec2 p) { Director::instance().getTouchDispatcher().touchBegan(p); }
void HeadlessDriver::touchMove(Vec2 p) { Director::instance().getTouchDispatcher().touchMoved(p); }
void HeadlessDriver::touchUp(Vec2 p) { Director::instance().getTouchDispatcher().touchEnded(p); }

void HeadlessDriver::tap(Vec2 p) {
    touchDown(p);
    frames(1);
    touchUp(p);
    frames(1);
}

void HeadlessDriver::drag(Vec2 a, Vec2 b, int steps) {
    touchDown(a);
    frames(1);
    // Starts at 1 because the press already covered a; with 6 steps the moves go from 1/6 of the
    // way to exactly b.
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        touchMove(a + (b - a) * t);
        frames(1);
    }
    touchUp(b);
    frames(1);
}

Node* HeadlessDriver::find(int tag) const {
    Scene* s = Director::instance().getRunningScene();
    return s ? s->findByTag(tag) : nullptr;
}

Node* HeadlessDriver::find(const std::string& name) const {
    Scene* s = Director::instance().getRunningScene();
    return s ? s->findByName(name) : nullptr;
}

std::string HeadlessDriver::text(const Node* node) {
    auto* t = dynamic_cast<const TextHolder*>(node);
    return t ? t->getString() : std::string();
}

bool HeadlessDriver::visible(const Node* node) { return node && node->isVisibleInTree() && node->isRunning(); }

// A null node gives (0, 0), the same answer as a node anchored at the origin.
Vec2 HeadlessDriver::worldPosition(const Node* node) {
    return node ? node->convertToWorldSpaceAR(Vec2()) : Vec2();
}

}  // namespace vx
