/*
 * Draws text into a texture with a TrueType font and shows it as a sprite. Init and the setters
 * store the new value, then rerender() builds a texture from the stored fields and hands the
 * sprite a new frame. The fields must therefore be set before that call.
 */
#include "engine/base/log.h"
#include "engine/render/ttf_text.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/scene/label.h"

namespace vx {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlign align) {
    return createWith<LabelTTF>(&LabelTTF::initWithString, text, fontName, fontSize, dimensions, align);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlign align) {
    if (fontSize <= 0) return false;
    Sprite::init();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    align_ = align;
    rerender();
    return frame_ != nullptr;
}

void LabelTTF::setString(const std::string& text) {
    // Unchanged text is skipped only once a frame exists, so setting the same string retries a
    // render that gave no texture.
    if (text == text_ && frame_) return;
    text_ = text;
    rerender();
}

void LabelTTF::setFontSize(float size) {
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    rerender();
}

void LabelTTF::rerender() {
    float csf = Director::instance().getContentScaleFactor();
    // A font name that is a file of the game is found through the search
    // paths; anything else (a family name, "") falls back to the system font.
    std::string file = fontName_.empty() ? std::string() : Files::instance().fullPath(fontName_);
    TextHAlign a = align_ == TextAlign::Left ? TextHAlign::Left
                   : align_ == TextAlign::Right ? TextHAlign::Right
                                                : TextHAlign::Center;
    // Font size and width are both multiplied by the content scale: size 20 and width 100 at a
    // scale of 2 become 40 and 200.
    Texture* t = renderTtfText(text_, file, fontSize_ * csf, a, int(dimensions_.width * csf));
    // With no texture the sprite keeps the frame it had.
    if (!t) return;
    SpriteFrame* f = SpriteFrame::createWithTexture(t);
    setSpriteFrame(f);
}

}  // namespace vx
