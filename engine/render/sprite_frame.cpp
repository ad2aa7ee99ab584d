/*
 * Both factories end in init, which refuses a null texture and otherwise stores the rectangle,
 * offset and size exactly as given.
 */
#include "engine/render/sprite_frame.h"

namespace vx {

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAuto<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    // Tested before init gets the chance, because the next line already reads the texture's size.
    if (!texture) return nullptr;
    Size s = texture->sizeInPixels();
    return create(texture, Rect(0, 0, s.width, s.height), false, Vec2(), s);
}

}  // namespace vx
