// Timed changes of a node. Time is exact: an action of duration d started at
// time t ends in the frame in which the director's clock reaches t + d, and a
// sequence hands the time left over in that frame to its next child.
#pragma once

#include <utility>

#include "engine/base/ref.h"

namespace vx {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // Finishing within this much of the end counts as finished (float frame times).
    static constexpr double kTimeEpsilon = 1e-5;

    // A fresh copy that can run on another target.
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; the target is cleared.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances the action by dt seconds. Returns the part of dt that was left
    // over after the action finished (0 while it runs on).
    virtual double step(double dt) = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;          // not retained: the node owns its actions
    Node* originalTarget_ = nullptr;  // kept after stop() for callbacks
    int tag_ = kInvalidTag;
};

// A fresh action made with the given arguments that keeps the original's tag.
template <class T, class... Args>
T* cloneWithTag(const T& original, Args&&... args) {
    T* copy = createAuto<T>(std::forward<Args>(args)...);
    if (copy) copy->setTag(original.getTag());
    return copy;
}

// An action with a known duration (possibly 0).
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    void setDuration(double d) { duration_ = d; }

protected:
    double duration_ = 0;
};

// An action spread over its duration: step() accumulates time and calls
// update(progress) with progress in 0..1 (1 exactly on the final step).
class IntervalAction : public FiniteTimeAction {
public:
    bool initWithDuration(double d);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    double step(double dt) override;
    // progress 0..1
    virtual void update(float progress) = 0;
    double getElapsed() const { return elapsed_; }

protected:
    double elapsed_ = 0;
    bool done_ = false;
};

// An action that happens at once: update(1) on its first step.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    double step(double dt) override;
    virtual void update(float progress) = 0;

protected:
    bool done_ = false;
};

}  // namespace vx
