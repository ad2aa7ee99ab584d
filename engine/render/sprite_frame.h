// A picture inside a texture: the rectangle of a sprite-sheet frame (pixels),
// whether it is stored turned, and the trimmed offset within its original size.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace vx {

class SpriteFrame : public Ref {
public:
    // rect: where the frame's pixels are in the texture (top-left origin, in
    // pixels; for a rotated frame the width and height are those of the
    // unrotated picture). offset: centre of the trimmed picture relative to the
    // centre of the original, in pixels, y up. originalSize: untrimmed size in pixels.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole texture as one frame.
    static SpriteFrame* createWithTexture(Texture* texture);

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    const Vec2& offset() const { return offset_; }
    const Size& originalSize() const { return originalSize_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace vx
