// Small helpers of the level's HUD: authoring positions pinned to an edge,
// pictures from the frame cache, labels and their texts, the label bounce.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/sprite.h"

namespace hud {
vx::Vec2 top(float x, float y);
vx::Vec2 bottom(float x, float y);
// Null (logged) when the frame is not loaded.
vx::Sprite* frame(const std::string& name);
// A bitmap-font label; null when the font cannot be read.
vx::Node* label(const std::string& text, const std::string& font);
void setText(vx::Node* node, const std::string& text);
std::string text(const vx::Node* node);
// Shrinks to 0.1 and grows back to `to`, 0.2 s each; `atSmallest` runs in between.
void bounce(vx::Node* node, float to, std::function<void()> atSmallest = nullptr);
}  // namespace hud
