// Actions that happen at once when their turn comes: call-backs, showing and
// hiding, placing, and taking the node out of the tree.
#pragma once

#include <functional>

#include "engine/action/action.h"
#include "engine/base/math.h"

namespace vx {

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    CallFunc* clone() const override;
    void update(float) override;

private:
    std::function<void()> fn_;
};

// The call-back gets the node the action runs on.
class CallFuncN : public InstantAction {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);
    CallFuncN* clone() const override;
    void update(float) override;

private:
    std::function<void(Node*)> fn_;
};

class Show : public InstantAction {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;
    void update(float) override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;
    void update(float) override;
};

class Place : public InstantAction {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override;
    void update(float) override;

private:
    Vec2 position_;
};

// Removes the node from its parent, stopping its actions (this one included).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    RemoveSelf* clone() const override;
    void update(float) override;
};

}  // namespace vx
