/*
 * Creates the engine actions that timelines are made of, so that timeline code need not name the
 * engine's action classes. Timed actions pass their duration through one clamp; sequence, spawn
 * and repeat then combine finished actions, and fresh copies one for another run.
 */
#include "timeline/aa_actions.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"

namespace aa::act {

namespace {
// Negative durations become 0. The order of the arguments matters: a NaN fails the comparison, so
// 0 is returned for it as well.
double nonNegative(float d) {
    return std::max(0.0f, d);
}
}  // namespace

Finite* moveTo(float duration, vx::Vec2 to) {
    return vx::MoveTo::create(nonNegative(duration), to);
}

Finite* bezierTo(float duration, vx::Vec2 control1, vx::Vec2 control2, vx::Vec2 to) {
    return vx::BezierTo::create(nonNegative(duration), vx::BezierConfig{control1, control2, to});
}

Finite* scaleTo(float duration, float sx, float sy) {
    return vx::ScaleTo::create(nonNegative(duration), sx, sy);
}

Finite* rotateTo(float duration, float degrees) {
    return vx::RotateTo::create(nonNegative(duration), degrees);
}

Finite* fadeTo(float duration, uint8_t opacity) {
    return vx::FadeTo::create(nonNegative(duration), opacity);
}

// Takes the change of angle and not the end angle: turning from 180 to 360 needs a delta of 180.
Finite* orbitZ(float duration, float startAngle, float deltaAngle) {
    return vx::OrbitCamera::create(nonNegative(duration), startAngle, deltaAngle);
}

Finite* delay(float duration) {
    return vx::DelayTime::create(nonNegative(duration));
}

Finite* hide() {
    return vx::Hide::create();
}

Finite* show() {
    return vx::Show::create();
}

Finite* call(std::function<void()> fn) {
    return vx::CallFunc::create(std::move(fn));
}

Finite* sequence(const std::vector<Finite*>& steps) {
    return vx::Sequence::create(steps);
}

Finite* spawn(const std::vector<Finite*>& parts) {
    return vx::Spawn::create(parts);
}

// The count is unsigned, so an endless -1 would turn into a huge number and must be handled before
// this call.
Finite* repeat(Finite* action, unsigned times) {
    return vx::Repeat::create(action, times);
}

// The clone leaves the given action untouched, so it can serve as a pattern again. Null gives
// null.
vx::Action* fresh(vx::Action* action) {
    return action ? action->clone() : nullptr;
}

}  // namespace aa::act
