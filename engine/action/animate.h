// Frame animation: an Animation is a list of sprite frames shown for a fixed
// time each, some number of loops; Animate plays it on any node that can show
// a sprite frame.
#pragma once

#include <vector>

#include "engine/action/action.h"
#include "engine/render/sprite_frame.h"

namespace vx {

// What a node implements to show sprite frames (sprites do).
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual void setSpriteFrame(SpriteFrame* frame) = 0;
    virtual SpriteFrame* getSpriteFrame() const = 0;
};

class Animation : public Ref {
public:
    // Null frames are left out. loops 0 counts as 1.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float d) { delay_ = d > 0 ? d : 0; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned n) { loops_ = n ? n : 1; }
    // Put the frame the node showed before back when the animation ends.
    bool getRestoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    // One loop.
    double getDuration() const { return double(delay_) * frames_.size(); }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

// Shows frame k of the animation from time k × delay; lasts all its loops.
// On a node that cannot show frames it only takes its time.
class Animate : public IntervalAction {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    FrameDisplay* display_ = nullptr;
    RefPtr<SpriteFrame> original_;
    long shown_ = -1;  // index of the frame shown last over all loops
};

}  // namespace vx
