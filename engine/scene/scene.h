// The root of a screen's tree, and the full-screen layers screens are made of.
#pragma once

#include "engine/scene/node.h"

namespace vx {

// A scene fills the design area; its origin is the bottom-left of the screen.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

// A full-screen container (dialogs, HUD, boards).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour (dimming behind dialogs, backgrounds).
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(RenderContext& ctx, const Affine& world) override;
};

}  // namespace vx
