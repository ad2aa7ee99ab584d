/*
 * Loads the name of a picture or font from a layer, and later creates the engine node that shows
 * it. The base class reads its fields first and can reject the layer. The stored name is used only
 * when createActionNode runs, so a name set between the two steps takes effect.
 */
#include "timeline/aa_timeline_sprite.h"

#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "timeline/json_fields.h"

bool AATimeLineSprite::initWithJsonValue(const Json::Value& layer) {
    if (!AATimeLineLayerWithSize::initWithJsonValue(layer)) return false;
    const Json::Value* name = aa::member(layer, "filename");
    // A picture without a file name is rejected here, and the maker then drops the layer together
    // with its children. A label accepts a missing name.
    if (!name || !name->isString()) return false;
    spriteFrameName_ = name->asString();
    for (const std::string& c : aa::commentStrings(layer))
        if (c == "additive") additive_ = true;
    return true;
}

void AATimeLineSprite::createActionNode() {
    // Each later source is tried only when the one before gave null, so a delegate can replace a
    // picture that also exists on disk.
    vx::Sprite* sprite = delegate_ ? delegate_->getMeSpriteWithName(spriteFrameName_) : nullptr;
    if (!sprite) sprite = vx::Sprite::createWithSpriteFrameName(spriteFrameName_);
    if (!sprite) sprite = vx::Sprite::create(spriteFrameName_);
    if (!sprite) {
        vx::log("timeline: no sprite frame or image \"%s\"; the layer stays empty", spriteFrameName_.c_str());
        sprite = vx::Sprite::create();
    }
    if (!sprite) return;
    // Applies to whichever sprite was obtained, including one supplied by the delegate.
    if (additive_) sprite->setBlendMode(vx::BlendMode::Additive);
    setActionNode(sprite);
}

std::string AATimeLineSprite::debugOutPut(const std::string& prefix) const {
    return prefix + "AATimeLineSprite: {spriteFrameName: " + spriteFrameName_ + "}\r\n" +
           AATimeLineLayerWithSize::debugOutPut(prefix + "-->");
}

bool AAtimeLineBMFont::initWithJsonValue(const Json::Value& layer) {
    if (!AATimeLineLayerWithSize::initWithJsonValue(layer)) return false;
    if (const Json::Value* name = aa::member(layer, "filename"); name && name->isString())
        fontName_ = name->asString();
    return true;
}

void AAtimeLineBMFont::createActionNode() {
    // The using screen sets the text; the font is loaded now when it can be.
    vx::LabelBMFont* label = fontName_.empty() ? nullptr : vx::LabelBMFont::create("", fontName_);
    // Reached for an empty font name and for a font that gave no label.
    if (!label) label = vx::createAuto<vx::LabelBMFont>();
    if (label) setActionNode(label);
}

std::string AAtimeLineBMFont::debugOutPut(const std::string& prefix) const {
    return prefix + "AAtimeLineBMFont: {spriteFrameName: " + fontName_ + "}\r\n" +
           AATimeLineLayerWithSize::debugOutPut(prefix + "-->");
}
