// The engine actions the timeline tracks are made of, behind plain factories so
// that the track code reads as the document describes it. Every factory returns
// an autoreleased action (never null).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/math.h"

namespace aa::act {

using Finite = vx::FiniteTimeAction;

Finite* moveTo(float duration, vx::Vec2 to);
// Cubic Bézier from wherever the node is to `to`.
Finite* bezierTo(float duration, vx::Vec2 control1, vx::Vec2 control2, vx::Vec2 to);
Finite* scaleTo(float duration, float sx, float sy);
Finite* rotateTo(float duration, float degrees);
Finite* fadeTo(float duration, uint8_t opacity);
// The camera-z turn: radius 1, no radius change, no x-angle change.
Finite* orbitZ(float duration, float startAngle, float deltaAngle);
Finite* delay(float duration);
Finite* hide();
Finite* show();
Finite* call(std::function<void()> fn);
Finite* sequence(const std::vector<Finite*>& steps);
Finite* spawn(const std::vector<Finite*>& parts);
Finite* repeat(Finite* action, unsigned times);
// A copy of `action` ready to start (autoreleased).
vx::Action* fresh(vx::Action* action);

}  // namespace aa::act
