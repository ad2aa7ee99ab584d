/*
 * Changes a node property from a start value to an end value as progress goes from 0 to 1. The
 * property actions read the node when they start, and an update works from the stored start and
 * end rather than from the last step, so rounding does not build up. The By variants derive their
 * end from that start, so a repeated run carries on from where the node is; the To variants have a
 * fixed end. Updates write absolute values, so two actions on one property overwrite each other.
 * startWithTarget() needs a real node, while update() tolerates none.
 */
#include "engine/action/interval_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace vx {

namespace {

// Lands exactly on the end value on the last step, whatever the rounding on the way.
float lerp(float a, float b, float p) {
    return p >= 1.0f ? b : a + (b - a) * p;
}
Vec2 lerp(Vec2 a, Vec2 b, float p) {
    return {lerp(a.x, b.x, p), lerp(a.y, b.y, p)};
}
// Rounds to the nearest whole number: 0 to 255 at 0.5 is 127.5, stored as 128. The clamp comes
// before the cast because converting an out-of-range float to uint8_t is undefined.
uint8_t lerpByte(uint8_t a, uint8_t b, float p) {
    float v = std::round(lerp(float(a), float(b), p));
    return static_cast<uint8_t>(std::fmin(255.0f, std::fmax(0.0f, v)));
}

}  // namespace

// ---------------------------------------------------------------- move

MoveTo* MoveTo::create(double duration, const Vec2& to) {
    return createAuto<MoveTo>(duration, to);
}
bool MoveTo::init(double duration, const Vec2& to) {
    end_ = to;
    return initWithDuration(duration);
}
MoveTo* MoveTo::clone() const {
    return cloneWithTag(*this, duration_, end_);
}
void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveTo::update(float p) {
    if (target_) target_->setPosition(lerp(start_, end_, p));
}

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
    return createAuto<MoveBy>(duration, delta);
}
bool MoveBy::init(double duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}
MoveBy* MoveBy::clone() const {
    return cloneWithTag(*this, duration_, delta_);
}
// A start at x = 10 with a delta of 5 ends at 15; run again, it goes from 15 to 20.
void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveBy::update(float p) {
    if (target_) target_->setPosition(lerp(start_, start_ + delta_, p));
}

// ---------------------------------------------------------------- scale

ScaleTo* ScaleTo::create(double duration, float sx, float sy) {
    return createAuto<ScaleTo>(duration, sx, sy);
}
bool ScaleTo::init(double duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}
ScaleTo* ScaleTo::clone() const {
    return cloneWithTag(*this, duration_, endX_, endY_);
}
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float p) {
    if (target_) target_->setScale(lerp(startX_, endX_, p), lerp(startY_, endY_, p));
}

ScaleBy* ScaleBy::create(double duration, float fx, float fy) {
    return createAuto<ScaleBy>(duration, fx, fy);
}
bool ScaleBy::init(double duration, float fx, float fy) {
    factorX_ = fx;
    factorY_ = fy;
    return initWithDuration(duration);
}
// Passes the factors, not the end scales, which belong to one run and are worked out again at the
// next start.
ScaleBy* ScaleBy::clone() const {
    return cloneWithTag(*this, duration_, factorX_, factorY_);
}
// The base call must come first, as it fills startX_ and startY_. A scale of 2 with a factor of
// 1.5 ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// ---------------------------------------------------------------- rotate

RotateTo* RotateTo::create(double duration, float degrees) {
    return createAuto<RotateTo>(duration, degrees);
}
bool RotateTo::init(double duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}
RotateTo* RotateTo::clone() const {
    return cloneWithTag(*this, duration_, end_);
}
void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}
// Follows the plain difference, not the shorter way round: from 350 to 10 degrees it turns back
// through 340.
void RotateTo::update(float p) {
    if (target_) target_->setRotation(lerp(start_, end_, p));
}

RotateBy* RotateBy::create(double duration, float degrees) {
    return createAuto<RotateBy>(duration, degrees);
}
bool RotateBy::init(double duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}
RotateBy* RotateBy::clone() const {
    return cloneWithTag(*this, duration_, delta_);
}
void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float p) {
    if (target_) target_->setRotation(lerp(start_, start_ + delta_, p));
}

// ---------------------------------------------------------------- opacity and colour

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
    return createAuto<FadeTo>(duration, opacity);
}
bool FadeTo::init(double duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}
FadeTo* FadeTo::clone() const {
    return cloneWithTag(*this, duration_, end_);
}
void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float p) {
    if (target_) target_->setOpacity(lerpByte(start_, end_, p));
}

FadeIn* FadeIn::create(double duration) {
    return createAuto<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
    return cloneWithTag(*this, duration_);
}
FadeOut* FadeOut::create(double duration) {
    return createAuto<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
    return cloneWithTag(*this, duration_);
}

TintTo* TintTo::create(double duration, const Color3B& color) {
    return createAuto<TintTo>(duration, color);
}
bool TintTo::init(double duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}
TintTo* TintTo::clone() const {
    return cloneWithTag(*this, duration_, end_);
}
void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getColor();
}
void TintTo::update(float p) {
    if (!target_) return;
    // The channels are mixed separately: at 0.25, red from 100 to 200 gives 125, and green from 50
    // to 0 gives 37.5, rounded to 38.
    target_->setColor(
        {lerpByte(start_.r, end_.r, p), lerpByte(start_.g, end_.g, p), lerpByte(start_.b, end_.b, p)});
}

// ---------------------------------------------------------------- Bézier

BezierBy* BezierBy::create(double duration, const BezierConfig& c) {
    return createAuto<BezierBy>(duration, c);
}
bool BezierBy::init(double duration, const BezierConfig& c) {
    config_ = c;
    return initWithDuration(duration);
}
BezierBy* BezierBy::clone() const {
    return cloneWithTag(*this, duration_, config_);
}
// config_ stays as given, for clone() and later starts, while path_ and end_ belong to the current
// run. Here the config points are offsets from the node's position.
void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    path_ = config_;
    end_ = start_ + config_.end;
}
void BezierBy::update(float p) {
    if (!target_) return;
    // The end comes straight from end_, since adding offsets to the start could round to a
    // slightly different point.
    if (p >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // Relative to the start, so the first term of the cubic vanishes.
    float u = 1.0f - p;
    // The weights at p = 0.5 are 0.375, 0.375 and 0.125; the remaining 0.125 belongs to the start
    // point, whose offset is zero.
    Vec2 off = path_.control1 * (3 * u * u * p) + path_.control2 * (3 * u * p * p) + path_.end * (p * p * p);
    target_->setPosition(start_ + off);
}

BezierTo* BezierTo::create(double duration, const BezierConfig& c) {
    return createAuto<BezierTo>(duration, c);
}
BezierTo* BezierTo::clone() const {
    return cloneWithTag(*this, duration_, config_);
}
// Here the config points are positions. They become offsets from start_, which the base call has
// to fill first, so that the same update() serves both classes: from (100, 0) to (300, 0),
// path_.end is (200, 0).
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    path_ = {config_.control1 - start_, config_.control2 - start_, config_.end - start_};
    end_ = config_.end;
}

// ---------------------------------------------------------------- camera turn

OrbitCamera* OrbitCamera::create(double duration, float startAngle, float deltaAngle) {
    return createAuto<OrbitCamera>(duration, startAngle, deltaAngle);
}
bool OrbitCamera::init(double duration, float startAngle, float deltaAngle) {
    startAngle_ = startAngle;
    deltaAngle_ = deltaAngle;
    return initWithDuration(duration);
}
OrbitCamera* OrbitCamera::clone() const {
    return cloneWithTag(*this, duration_, startAngle_, deltaAngle_);
}

namespace {
double cosDegrees(double degrees) {
    return std::cos(degrees * 3.14159265358979323846 / 180.0);
}
}  // namespace

// Takes the node's present width as its look at the start angle and divides the cosine out: a
// scale of 0.5 at 60 degrees gives a base of 1, and a turn of -60 then ends at scale 1.
void OrbitCamera::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Edge-on the cosine is tiny but (in double) never zero, and the scale
    // left there by the previous turn carries the same tiny factor.
    double c = cosDegrees(startAngle_);
    double sx = target->getScaleX();
    baseScaleX_ = std::fabs(c) > 1e-300 ? sx / c : sx;
}
// Imitates a turn about the vertical axis through the horizontal scale alone. Between 90 and 270
// degrees the cosine is negative, which flips the sign of the scale and mirrors the node.
void OrbitCamera::update(float p) {
    if (!target_) return;
    double angle = p >= 1.0f ? double(startAngle_) + deltaAngle_ : startAngle_ + double(deltaAngle_) * p;
    target_->setScaleX(static_cast<float>(baseScaleX_ * cosDegrees(angle)));
}

// ---------------------------------------------------------------- wait

DelayTime* DelayTime::create(double duration) {
    return createAuto<DelayTime>(duration);
}
// A wait has no start or end value to carry over; its length is all a copy needs.
DelayTime* DelayTime::clone() const {
    return cloneWithTag(*this, duration_);
}

}  // namespace vx
