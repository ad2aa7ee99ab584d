// Small helpers the map and the pre-level dialog share: pictures that are
// never null, authored positions, labels and sounds.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace vx {
class LabelBMFont;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace vx

namespace maputil {

// A sprite of a loaded sheet's frame; an empty sprite (and a log line) when no
// sheet has it, so a missing picture never stops a screen.
vx::Sprite* frame(const std::string& name);
// A picture file through the search paths, or an empty sprite.
vx::Sprite* file(const std::string& name);
// A button of two frames; a missing frame leaves an empty picture.
vx::MenuItemSprite* button(const std::string& normal, const std::string& pressed,
                           std::function<void(vx::Ref*)> cb);
// Authored point to design point, then moved to the given screen edges (0 = centred).
vx::Vec2 win(float x, float y, int edges = 0);
vx::Vec2 scaled(float x, float y);
// A bitmap-font label added to `parent`, or null when the font is missing.
vx::LabelBMFont* label(vx::Node* parent, const std::string& text, const std::string& font, const vx::Vec2& at,
                       int z = 0);
void sound(const std::string& name);
// A JSON document through the search paths; null value when it is missing or broken.
Json::Value readJson(const std::string& file);

}  // namespace maputil
