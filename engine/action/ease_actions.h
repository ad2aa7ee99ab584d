// Eases: run an interval action on a curved clock that starts slowly, ends
// slowly, or both. The rate shapes the curve (2 = quadratic, 3 = cubic).
#pragma once

#include "engine/action/action.h"

namespace vx {

class EaseAction : public IntervalAction {
public:
    bool init(IntervalAction* action, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    IntervalAction* getInnerAction() const { return inner_.get(); }
    float getRate() const { return rate_; }

protected:
    // Maps 0..1 to 0..1 with ease(0) = 0 and ease(1) = 1.
    virtual float ease(float t) const = 0;

    RefPtr<IntervalAction> inner_;
    float rate_ = 2;
};

class EaseIn : public EaseAction {
public:
    static EaseIn* create(IntervalAction* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;
};

class EaseOut : public EaseAction {
public:
    static EaseOut* create(IntervalAction* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseAction {
public:
    static EaseInOut* create(IntervalAction* action, float rate);
    EaseInOut* clone() const override;

protected:
    float ease(float t) const override;
};

}  // namespace vx
