// Actions made of actions: one after another, side by side, repeated a number
// of times or for ever, and run at another speed. Time stays exact through
// them: a child that ends in the middle of a frame hands the rest of that
// frame to whatever comes next, so long chains keep to the clock.
#pragma once

#include <vector>

#include "engine/action/action.h"

namespace vx {

// An action that runs children: time reaches them through advance(), both
// when the director steps it and when an ease drives it by progress (then it
// moves forward to that progress, never back).
class CompositeAction : public IntervalAction {
public:
    double step(double dt) override;
    void update(float progress) override;

protected:
    // Gives the children dt more seconds and sets done_ once the last ends.
    virtual void advance(double dt) = 0;
};

// The actions one after another. Null entries are left out; an empty
// sequence ends on its first step.
class Sequence : public CompositeAction {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    size_t size() const { return actions_.size(); }

private:
    void advance(double dt) override;

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;  // when each child begins, from the sequence's start
    size_t current_ = 0;
    bool currentStarted_ = false;
    double fed_ = 0;  // time given to the current child so far
};

// The actions side by side; lasts as long as the longest of them.
class Spawn : public CompositeAction {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;

private:
    void advance(double dt) override;

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    bool started_ = false;
};

// Runs an action through from its start a number of times; every repetition
// starts again from the values the node has when it begins.
class Repeat : public CompositeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    unsigned getTimes() const { return times_; }
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    void advance(double dt) override;

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned count_ = 0;  // repetitions finished
    double local_ = 0;    // time into the current repetition
    double fed_ = 0;      // of which the inner action has had
    bool innerStarted_ = false;
};

// Repeats an action until it is stopped; never done. An action of no
// duration runs once per step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    double step(double dt) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    double local_ = 0, fed_ = 0;
    bool innerStarted_ = false;
};

// Runs an action faster (speed > 1) or slower; 0 holds it still.
class Speed : public Action {
public:
    static Speed* create(Action* action, double speed);
    bool init(Action* action, double speed);
    Speed* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return inner_->isDone(); }
    double step(double dt) override;
    double getSpeed() const { return speed_; }
    void setSpeed(double s);
    Action* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    double speed_ = 1;
};

}  // namespace vx
