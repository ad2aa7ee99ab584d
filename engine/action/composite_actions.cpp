/*
 * Runs child actions by handing them time and passing on what they leave over. The finite
 * composites work in advance(), which step() calls with a frame's time and update() calls with the
 * distance to a given progress. There a child is started just before its first step, not when the
 * composite starts, so it sees the node as earlier children left it. Since a child's step may stop
 * the whole composite, target_ is checked again after it. RepeatForever and Speed implement step()
 * themselves.
 */
#include "engine/action/composite_actions.h"

#include <algorithm>

#include "engine/base/log.h"

namespace vx {

// Returns the part of dt that was not needed: with a length of 1 s, 0.9 s elapsed and a dt of 0.2,
// 0.1 s goes back to the caller. The clamp covers children that end a little early.
double CompositeAction::step(double dt) {
    if (done_) return dt;
    advance(dt);
    return done_ ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

// Turns progress into a time difference: progress 0.5 of 2 s with 0.8 s elapsed advances 0.2 s. A
// progress lower than before advances 0.
void CompositeAction::update(float progress) {
    double to = double(progress) * duration_;
    if (!done_) advance(std::max(0.0, to - elapsed_));
}

namespace {

std::vector<RefPtr<FiniteTimeAction>> keepNonNull(const std::vector<FiniteTimeAction*>& actions,
                                                  const char* who) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (a)
            kept.emplace_back(a);
        else
            log("%s: a null action was left out", who);
    }
    return kept;
}

// Copies the children themselves, so that a cloned composite does not run the same child objects.
// The pointers are raw; the new action's init() takes the references.
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(actions.size());
    for (auto& a : actions) out.push_back(static_cast<FiniteTimeAction*>(a->clone()));
    return out;
}

}  // namespace

// ---------------------------------------------------------------- sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAuto<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = keepNonNull(actions, "Sequence");
    starts_.clear();
    double t = 0;
    // Start times are running sums: lengths 1, 0.5 and 2 give starts 0, 1 and 1.5 and a total of
    // 3.5.
    for (auto& a : actions_) {
        starts_.push_back(t);
        t += a->getDuration();
    }
    return initWithDuration(t);
}

Sequence* Sequence::clone() const {
    return cloneWithTag(*this, clones(actions_));
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    fed_ = 0;
}

// A child without a target is no longer running, so it is not stopped a second time.
void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size() && actions_[current_]->getTarget())
        actions_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

// Loops because one step can finish several children. With children of 1 s and 0.5 s, 0.9 s
// elapsed and a dt of 0.2, the first gets 0.2 and ends, then the second starts and is due 1.1 - 1
// = 0.1 at once.
void Sequence::advance(double dt) {
    elapsed_ += dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
            fed_ = 0;
        }
        // The child's clock follows the sequence's, not the sum of what earlier
        // children reported, so rounding at each hand-over does not add up.
        double due = std::max(0.0, elapsed_ - starts_[current_] - fed_);
        fed_ += due;
        a->step(due);
        if (!target_) return;  // stopped from inside (a call-back, RemoveSelf)
        if (!a->isDone()) return;
        a->stop();
        currentStarted_ = false;
        ++current_;
    }
    done_ = true;
}

// ---------------------------------------------------------------- spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAuto<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = keepNonNull(actions, "Spawn");
    double longest = 0;
    for (auto& a : actions_) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    return cloneWithTag(*this, clones(actions_));
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    started_ = false;
}

void Spawn::stop() {
    if (started_)
        for (auto& a : actions_)
            if (a->getTarget()) a->stop();
    started_ = false;
    IntervalAction::stop();
}

// The children start together on the first advance and get the same dt. One that has ended is
// stopped and then skipped, so isDone() must stay true after stop(). With no children the action
// is done at once.
void Spawn::advance(double dt) {
    elapsed_ += dt;
    if (!started_) {
        for (auto& a : actions_) a->startWithTarget(target_);
        started_ = true;
    }
    bool all = true;
    for (auto& a : actions_) {
        if (a->isDone()) continue;
        a->step(dt);
        if (!target_) return;
        if (a->isDone())
            a->stop();
        else
            all = false;
    }
    done_ = all;
}

// ---------------------------------------------------------------- repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAuto<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * times);
}

Repeat* Repeat::clone() const {
    return cloneWithTag(*this, static_cast<FiniteTimeAction*>(inner_->clone()), times_);
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    count_ = 0;
    local_ = fed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_ && inner_->getTarget()) inner_->stop();
    innerStarted_ = false;
    IntervalAction::stop();
}

// With an inner length of 1 s and 0.9 s already fed, a dt of 0.3 makes local_ 1.2; the inner
// action gets 0.3 and ends, and the next repetition starts with 0.2 s due. With times_ 0 the loop
// is skipped and the action is done.
void Repeat::advance(double dt) {
    elapsed_ += dt;
    local_ += dt;
    while (count_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
            fed_ = 0;
        }
        double due = std::max(0.0, local_ - fed_);
        fed_ += due;
        inner_->step(due);
        if (!target_) return;
        if (!inner_->isDone()) return;
        inner_->stop();
        innerStarted_ = false;
        ++count_;
        // What the repetition did not use goes on to the next one; a repetition
        // that ended a hair early leaves the next one a hair behind, not ahead.
        local_ -= inner_->getDuration();
    }
    done_ = true;
}

// ---------------------------------------------------------------- repeat forever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAuto<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return cloneWithTag(*this, static_cast<FiniteTimeAction*>(inner_->clone()));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    local_ = fed_ = 0;
    innerStarted_ = false;
}

void RepeatForever::stop() {
    if (innerStarted_ && inner_->getTarget()) inner_->stop();
    innerStarted_ = false;
    Action::stop();
}

// One step can hold several repetitions: an inner length of 0.5 s and a dt of 1.2 give two whole
// ones and 0.2 s of a third. The result is 0 because an endless action has no time to hand on.
double RepeatForever::step(double dt) {
    if (!target_) return 0;
    local_ += dt;
    // One repetition per step at least; a repetition with no length at most one.
    bool tiny = inner_->getDuration() <= kTimeEpsilon;
    for (;;) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
            fed_ = 0;
        }
        double due = std::max(0.0, local_ - fed_);
        fed_ += due;
        inner_->step(due);
        if (!target_ || !inner_->isDone()) return 0;
        inner_->stop();
        innerStarted_ = false;
        local_ = tiny ? 0.0 : local_ - inner_->getDuration();
        // Without this return an inner action of no length would keep the loop going for ever.
        if (tiny) return 0;
    }
}

// ---------------------------------------------------------------- speed

Speed* Speed::create(Action* action, double speed) {
    return createAuto<Speed>(action, speed);
}

bool Speed::init(Action* action, double speed) {
    if (!action) {
        log("Speed: no action to run");
        return false;
    }
    inner_ = action;
    setSpeed(speed);
    return true;
}

Speed* Speed::clone() const {
    return cloneWithTag(*this, inner_->clone(), speed_);
}

void Speed::setSpeed(double s) {
    speed_ = std::max(0.0, s);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

// Left-over inner time is converted back to outer time: at speed 2 a dt of 0.1 gives the inner
// action 0.2, and 0.05 left there is 0.025 here. Speed 0 is kept out of the division.
double Speed::step(double dt) {
    double left = inner_->step(dt * speed_);
    return speed_ > 0 ? left / speed_ : 0.0;
}

}  // namespace vx
