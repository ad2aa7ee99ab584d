/*
 * Counts the covered requests under way and keeps one touch-blocking layer on the running scene
 * for them. Each show() needs its own hide(), since the count decides when the layer goes. The
 * touch listener is added when the layer enters the scene and removed when it leaves.
 */
#include "net/http_loading.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"

namespace {
int s_covers = 0;
vx::RefPtr<HttpLoading> s_shown;
}  // namespace

HttpLoading* HttpLoading::create() {
    return vx::createAuto<HttpLoading>();
}

bool HttpLoading::init() {
    if (!vx::Layer::init()) return false;
    setName(kName);
    vx::Size win = vx::Director::instance().getWinSize();
    setContentSize(win);
    if (auto* dim = vx::ColorLayer::create({0, 0, 0, 100}, win.width, win.height)) addChild(dim);
    // A turning ring of dots reads as "working" without any picture to load.
    auto* ring = vx::Node::create();
    // Fills eight cells of a 3 by 3 grid, 18 apart: i = 5 lands at (18, 0). Alpha rises from 80 to
    // 220.
    for (int i = 0; i < 8; ++i) {
        auto* dot = vx::ColorLayer::create({255, 255, 255, static_cast<uint8_t>(80 + i * 20)}, 6, 6);
        dot->setPosition({18.0f * static_cast<float>(i % 3) - 18, 18.0f * static_cast<float>(i / 3) - 18});
        ring->addChild(dot);
    }
    ring->setPosition({win.width / 2, win.height / 2});
    ring->runAction(vx::RepeatForever::create(vx::RotateBy::create(1.0, 360)));
    addChild(ring);
    blocker_ = vx::RefPtr<vx::TouchListener>(vx::TouchListener::create());
    blocker_->setSwallowTouches(true);
    // Claiming the touch is what lets the listener swallow it.
    blocker_->onBegan = [](vx::Touch*) { return true; };
    return true;
}

void HttpLoading::onEnter() {
    vx::Layer::onEnter();
    vx::Director::instance().getTouchDispatcher().addListener(blocker_.get(), this);
}

void HttpLoading::onExit() {
    vx::Director::instance().getTouchDispatcher().removeListenersForNode(this);
    vx::Layer::onExit();
}

void HttpLoading::show() {
    // Counted before any return, so the matching hide() stays balanced even without a scene. If
    // the indicator has lost its parent, a new one goes on the current scene.
    if (s_covers++ > 0 && s_shown && s_shown->getParent()) return;
    vx::Scene* scene = vx::Director::instance().getRunningScene();
    if (!scene) return;  // nothing on screen to cover (tools, tests without a scene)
    if (s_shown) s_shown->removeFromParent();
    s_shown = vx::RefPtr<HttpLoading>(create());
    if (s_shown) scene->addChild(s_shown.get(), kZOrder);
}

void HttpLoading::hide() {
    // A surplus hide() is ignored, so the count can't go negative.
    if (s_covers == 0) return;
    if (--s_covers > 0) return;
    if (s_shown) s_shown->removeFromParent();
    s_shown = vx::RefPtr<HttpLoading>();
}

bool HttpLoading::isShowing() {
    return s_shown && s_shown->getParent();
}

int HttpLoading::coverCount() {
    return s_covers;
}
