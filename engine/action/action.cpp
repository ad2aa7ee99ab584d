/*
 * Keeps the clock of timed and instant actions: starting resets it, and each step turns the time
 * passed into a progress value for update() and returns the time it did not use.
 */
#include "engine/action/action.h"

#include <algorithm>

namespace vx {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

bool IntervalAction::initWithDuration(double d) {
    duration_ = std::max(0.0, d);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

bool IntervalAction::isDone() const { return done_; }

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        // With a duration of 1.0 and 0.9 already elapsed, a step of 0.25 finishes the action and
        // hands back about 0.15.
        double left = std::max(0.0, elapsed_ - duration_);
        elapsed_ = duration_;
        done_ = true;
        update(1.0f);
        return left;
    }
    update(duration_ > 0 ? static_cast<float>(elapsed_ / duration_) : 1.0f);
    return 0;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

double InstantAction::step(double dt) {
    if (!done_) {
        done_ = true;
        update(1.0f);
    }
    return dt;
}

}  // namespace vx
