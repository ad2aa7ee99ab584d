/*
 * Shows one sprite frame as a textured quad. The file, frame name and texture routes all end in
 * initWithSpriteFrame(), which sets the anchor and then the frame. setSpriteFrame() derives the
 * node's size from the frame, and draw() relies on that size when it mirrors the picture. Frames
 * are measured in pixels, and dividing by the content scale factor gives node units.
 */
#include "engine/scene/sprite.h"

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"

namespace vx {

Sprite* Sprite::create() { return createAuto<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) {
    return createWith<Sprite>(&Sprite::initWithFile, imageFile);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithSpriteFrame(SpriteFrame::createWithTexture(texture)) : nullptr;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& imageFile) {
    Texture* t = TextureCache::instance().addImage(imageFile);
    if (!t) return false;
    return initWithSpriteFrame(SpriteFrame::createWithTexture(t));
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::instance().frame(frameName);
    if (!f) return false;
    return initWithSpriteFrame(f);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    init();
    setSpriteFrame(frame);
    return true;
}

// The size comes from the untrimmed picture, so swapping frames trimmed differently does not shift
// the sprite: 200 pixels at a factor of 2 give 100 units. A null frame keeps the old size but
// draws nothing.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) {
        float csf = Director::instance().getContentScaleFactor();
        setContentSize(frame->originalSize() * (1.0f / csf));
    }
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::instance().frame(frameName);
    if (!f) return false;
    setSpriteFrame(f);
    return true;
}

void Sprite::draw(RenderContext& ctx, const Affine& world) {
    if (!ctx.list || !frame_ || displayedOpacity_ == 0) return;
    float csf = Director::instance().getContentScaleFactor();
    const Rect& r = frame_->rect();
    const Size& orig = frame_->originalSize();
    // The trimmed picture sits inside the untrimmed size, moved by its offset.
    float w = r.size.width / csf, h = r.size.height / csf;
    // For a picture 100 wide trimmed to 60 with an offset of 5, x is 20 + 5 = 25 at a factor of 1.
    float x = ((orig.width - r.size.width) * 0.5f + frame_->offset().x) / csf;
    float y = ((orig.height - r.size.height) * 0.5f + frame_->offset().y) / csf;
    Affine local = Affine::translation(x, y);
    if (flipX_ || flipY_) {
        // Mirrors within the full size, not the trimmed part. In a width of 100, a part spanning
        // 25 to 85 starts at 75 and runs back to 15.
        local = Affine::translation(flipX_ ? size_.width - x : x, flipY_ ? size_.height - y : y) *
                Affine::scale(flipX_ ? -1.f : 1.f, flipY_ ? -1.f : 1.f);
    }
    QuadCommand q;
    q.texture = frame_->texture();
    // Stays in pixels, unlike the quad's size, because it addresses the texture.
    q.texRect = r;
    q.rotated = frame_->rotated();
    q.transform = world * local;
    q.size = {w, h};
    q.color = {displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_};
    q.blend = blend_;
    q.filter = filter_;
    ctx.list->addQuad(std::move(q));
}

}  // namespace vx
