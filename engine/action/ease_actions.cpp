/*
 * Bends the progress that reaches an inner interval action. The ease takes over the inner action's
 * length and keeps its own clock; an update maps progress through ease() and calls the inner
 * update() directly. The inner step() is not used here, so start and stop have to be passed on by
 * hand.
 */
#include "engine/action/ease_actions.h"

#include <cmath>

#include "engine/base/log.h"

namespace vx {

bool EaseAction::init(IntervalAction* action, float rate) {
    if (!action) {
        log("Ease: no action to ease");
        return false;
    }
    // Written as a negation so that NaN is refused too.
    if (!(rate > 0)) {
        log("Ease: rate %g is not positive", rate);
        return false;
    }
    inner_ = action;
    rate_ = rate;
    return initWithDuration(action->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    if (inner_->getTarget()) inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float progress) {
    inner_->update(progress >= 1.0f ? 1.0f : ease(progress));
}

EaseIn* EaseIn::create(IntervalAction* action, float rate) {
    return createAuto<EaseIn>(action, rate);
}
EaseIn* EaseIn::clone() const {
    return cloneWithTag(*this, static_cast<IntervalAction*>(inner_->clone()), rate_);
}
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(IntervalAction* action, float rate) {
    return createAuto<EaseOut>(action, rate);
}
EaseOut* EaseOut::clone() const {
    return cloneWithTag(*this, static_cast<IntervalAction*>(inner_->clone()), rate_);
}
float EaseOut::ease(float t) const {
    return 1.0f - std::pow(1.0f - t, rate_);
}

EaseInOut* EaseInOut::create(IntervalAction* action, float rate) {
    return createAuto<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const {
    return cloneWithTag(*this, static_cast<IntervalAction*>(inner_->clone()), rate_);
}
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}

}  // namespace vx
