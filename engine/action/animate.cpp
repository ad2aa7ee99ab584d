/*
 * Turns progress into a frame number and hands that frame to a node that can show sprite frames.
 * Animation holds the frames and their timing; Animate keeps a reference to it and reads it again
 * on updates. Starting looks up the node's display side and saves its current frame, an update
 * sets a frame when the number changes, and stopping may put the saved frame back.
 */
#include "engine/action/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace vx {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return createAuto<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame)
        frames_.emplace_back(frame);
    else
        log("Animation: a null frame was left out");
}

Animate* Animate::create(Animation* animation) {
    return createAuto<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return false;
    }
    animation_ = animation;
    // The length is worked out now: 3 frames of 0.5 s with 2 loops make 3 s, and frames added
    // later do not lengthen it.
    return initWithDuration(animation->getDuration() * animation->getLoops());
}

Animate* Animate::clone() const {
    return cloneWithTag(*this, animation_.get());
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    display_ = dynamic_cast<FrameDisplay*>(target);
    if (!display_) log("Animate: the node cannot show sprite frames");
    original_ = display_ ? display_->getSpriteFrame() : nullptr;
    shown_ = -1;
}

void Animate::stop() {
    // A node being destroyed (no reference left) is not told anything more.
    if (animation_->getRestoreOriginalFrame() && display_ && target_ && target_->refCount() > 0)
        display_->setSpriteFrame(original_.get());
    display_ = nullptr;
    original_ = nullptr;
    IntervalAction::stop();
}

void Animate::update(float progress) {
    const auto& frames = animation_->getFrames();
    if (!display_ || frames.empty()) return;
    long total = long(frames.size()) * animation_->getLoops();
    // Frames are numbered across the loops: with 3 frames of 0.5 s and 2 loops, progress 0.75 is
    // 2.25 s, so number 4, shown as frames[1]. At progress 1, or with no delay, the last number
    // stands.
    long index = total - 1;
    double delay = animation_->getDelayPerUnit();
    if (progress < 1.0f && delay > 0) {
        // The same tolerance as an action's end, so a frame due this step shows this step.
        double t = double(progress) * duration_;
        index = std::min(total - 1, long(std::floor((t + kTimeEpsilon) / delay)));
    }
    if (index == shown_) return;
    shown_ = index;
    display_->setSpriteFrame(frames[size_t(index) % frames.size()].get());
}

}  // namespace vx
