/*
 * Sizes scenes and layers to the Director's window size when they are initialised, and lets a
 * colour layer take its own size and draw itself as one untextured quad tinted by the node's
 * displayed colour and opacity.
 */
#include "engine/scene/scene.h"

#include "engine/render/draw_list.h"
#include "engine/runtime/director.h"

namespace vx {

Scene* Scene::create() { return createAuto<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

Layer* Layer::create() { return createAuto<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    Size s = Director::instance().getWinSize();
    return create(color, s.width, s.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createWith<ColorLayer>(&ColorLayer::initWithColor, color, width, height);
}

// Starts fully transparent, so draw() adds nothing until the opacity is raised.
bool ColorLayer::init() {
    Size s = Director::instance().getWinSize();
    return initWithColor({0, 0, 0, 0}, s.width, s.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    // Must be the qualified call: a plain init() would reach ColorLayer::init(), which calls back
    // here without end. It also sets the window size, so the requested size has to follow it.
    Layer::init();
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(RenderContext& ctx, const Affine& world) {
    if (!ctx.list || displayedOpacity_ == 0) return;
    QuadCommand q;
    q.transform = world;
    q.size = size_;
    q.color = {displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_};
    ctx.list->addQuad(std::move(q));
}

}  // namespace vx
