/*
 * Does one thing to a node, or calls a function, when update() runs; the progress passed in is
 * ignored. The call-back and removal actions hold a reference to themselves meanwhile, because
 * what they trigger can stop or release them. Except for CallFunc, an action without a target does
 * nothing.
 */
#include "engine/action/instant_actions.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace vx {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAuto<CallFunc>(std::move(fn));
}
bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}
CallFunc* CallFunc::clone() const {
    // The clone gets its own std::function, so state captured by value is copied with it.
    return cloneWithTag(*this, fn_);
}
void CallFunc::update(float) {
    if (!fn_) return;
    // Keep ourselves alive: the call-back may stop the action that runs us.
    RefPtr<Action> keep(this);
    // Calls a local copy, so the running function object stays whole even if fn_ is replaced
    // during the call.
    auto fn = fn_;
    fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return createAuto<CallFuncN>(std::move(fn));
}
bool CallFuncN::init(std::function<void(Node*)> fn) {
    fn_ = std::move(fn);
    return true;
}
CallFuncN* CallFuncN::clone() const {
    return cloneWithTag(*this, fn_);
}
void CallFuncN::update(float) {
    if (!fn_ || !target_) return;
    RefPtr<Action> keep(this);
    auto fn = fn_;
    fn(target_);
}

Show* Show::create() {
    return createAuto<Show>();
}
Show* Show::clone() const {
    return cloneWithTag(*this);
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createAuto<Hide>();
}
Hide* Hide::clone() const {
    return cloneWithTag(*this);
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    return createAuto<Place>(position);
}
bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
Place* Place::clone() const {
    return cloneWithTag(*this, position_);
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create() {
    return createAuto<RemoveSelf>();
}
RemoveSelf* RemoveSelf::clone() const {
    return cloneWithTag(*this);
}
void RemoveSelf::update(float) {
    if (!target_) return;
    if (!target_->getParent()) {
        log("RemoveSelf: the node has no parent");
        return;
    }
    // Removal may drop the last other reference to this action while update() is still on the
    // stack.
    RefPtr<Action> keep(this);
    target_->removeFromParent(true);
}

}  // namespace vx
