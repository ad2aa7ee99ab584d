// A picture on screen: a sprite frame (from a sheet or a whole image file)
// drawn at its untrimmed size, with flips, blending and filtering.
#pragma once

#include <string>

#include "engine/action/animate.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace vx {

class Sprite : public Node, public FrameDisplay {
public:
    // An empty sprite (draws nothing until it gets a frame).
    static Sprite* create();
    // A whole image file found through the search paths; null if it can't be loaded.
    static Sprite* create(const std::string& imageFile);
    // A frame of a loaded sprite sheet; null if no sheet has it.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    bool init() override;
    bool initWithFile(const std::string& imageFile);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    void setSpriteFrame(SpriteFrame* frame) override;
    // False (and the frame unchanged) when no sheet has the frame.
    bool setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const override { return frame_.get(); }
    Texture* getTexture() const { return frame_ ? frame_->texture() : nullptr; }
    // True when this sprite shows exactly this frame (or a frame of that name).
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame_.get() == frame; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode getBlendMode() const { return blend_; }
    void setFilter(Filter f) { filter_ = f; }

    void draw(RenderContext& ctx, const Affine& world) override;

protected:
    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
    Filter filter_ = Filter::Linear;
};

}  // namespace vx
