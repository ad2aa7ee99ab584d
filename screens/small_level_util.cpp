/*
 * Wraps sprite, label, sound and JSON loading so that a missing resource ends in a log line and a
 * fallback value or null. Buttons take both pictures from the frame lookup and so inherit its
 * empty sprite. Nothing here keeps state of its own; the sheet cache, file search and audio engine
 * are shared singletons, so a sheet has to be loaded before its frames are asked for.
 */
#include "screens/small_level_util.h"

#include <memory>

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"

namespace maputil {

vx::Sprite* frame(const std::string& name) {
    if (vx::SpriteFrameCache::instance().hasFrame(name)) {
        if (vx::Sprite* s = vx::Sprite::createWithSpriteFrameName(name)) return s;
    }
    vx::log("map: no picture %s", name.c_str());
    return vx::Sprite::create();
}

vx::Sprite* file(const std::string& name) {
    if (vx::Sprite* s = vx::Sprite::create(name)) return s;
    vx::log("map: no picture file %s", name.c_str());
    return vx::Sprite::create();
}

vx::MenuItemSprite* button(const std::string& normal, const std::string& pressed,
                           std::function<void(vx::Ref*)> cb) {
    return vx::MenuItemSprite::create(frame(normal), frame(pressed), std::move(cb));
}

vx::Vec2 win(float x, float y, int edges) {
    vx::Vec2 p = WinResolutionUtil::getPositionFromWin({x, y});
    // The edge shift takes the already converted point, so the order of the two calls matters;
    // zero edges skips it.
    return edges ? WinResolutionUtil::getPositionWithRelative(p, edges) : p;
}

vx::Vec2 scaled(float x, float y) {
    return WinResolutionUtil::getPositionScaled({x, y});
}

vx::LabelBMFont* label(vx::Node* parent, const std::string& text, const std::string& font, const vx::Vec2& at,
                       int z) {
    vx::LabelBMFont* l = vx::LabelBMFont::create(text, font);
    if (!l) {
        vx::log("map: no font %s", font.c_str());
        return nullptr;
    }
    l->setPosition(at);
    // Without a parent the label comes back unattached, and the caller has to add it.
    if (parent) parent->addChild(l, z);
    return l;
}

void sound(const std::string& name) {
    vx::AudioEngine::instance().playEffect(name);
}

Json::Value readJson(const std::string& file) {
    std::string text = vx::Files::instance().readText(file);
    Json::Value root;
    // An empty file counts as missing too, since only the text is looked at.
    if (text.empty()) {
        vx::log("map: %s is missing", file.c_str());
        return root;
    }
    Json::CharReaderBuilder b;
    std::string err;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &err)) {
        vx::log("map: %s does not parse: %s", file.c_str(), err.c_str());
        // A fresh value, because a failed parse may have left part of the document in root.
        return Json::Value();
    }
    return root;
}

}  // namespace maputil
