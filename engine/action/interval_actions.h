// Actions that change one property of a node over a duration: position, scale,
// rotation, opacity, colour, a Bézier path, a camera turn, or nothing (a wait).
// "To" actions go from the value the node has when they start; "by" actions
// add to (or, for scale, multiply) that value.
#pragma once

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vx {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(double duration, const Vec2& to);
    bool init(double duration, const Vec2& to);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 start_, end_;
};

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    bool init(double duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 start_, delta_;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(double duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(double duration, float sx, float sy);
    bool init(double duration, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(double duration, float fx, float fy);
    bool init(double duration, float fx, float fy);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

// Turns straight from the start angle to the given one: 0 to 720 is two whole turns.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(double duration, float degrees);
    bool init(double duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float start_ = 0, end_ = 0;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(double duration, float degrees);
    bool init(double duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0, delta_ = 0;
};

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(double duration, uint8_t opacity);
    bool init(double duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    uint8_t start_ = 255, end_ = 255;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);
    bool init(double duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);
    bool init(double duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

class TintTo : public IntervalAction {
public:
    static TintTo* create(double duration, const Color3B& color);
    static TintTo* create(double duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, {r, g, b});
    }
    bool init(double duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B start_, end_;
};

// A cubic Bézier path: from the start position through the pull of two
// control points to the end point.
struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// Points relative to the position the node has when it starts.
class BezierBy : public IntervalAction {
public:
    static BezierBy* create(double duration, const BezierConfig& config);
    bool init(double duration, const BezierConfig& config);
    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    BezierConfig config_;  // as given
    Vec2 start_;
    BezierConfig path_;  // relative to start_
    Vec2 end_;           // where the node lands
};

// Points in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(double duration, const BezierConfig& config);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
};

// Turns the node about the screen's vertical axis, angles in degrees. Seen
// flat, the node's width follows the cosine of the angle, sign included, so
// half a turn mirrors it. The node is taken to show the start angle when the
// turn begins, as it does in a chain of turns that each start where the last
// one ended: its unturned width is its scale x over cos(start angle).
class OrbitCamera : public IntervalAction {
public:
    static OrbitCamera* create(double duration, float startAngle, float deltaAngle);
    bool init(double duration, float startAngle, float deltaAngle);
    OrbitCamera* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    float getStartAngle() const { return startAngle_; }
    float getDeltaAngle() const { return deltaAngle_; }

private:
    float startAngle_ = 0, deltaAngle_ = 0;
    double baseScaleX_ = 1;
};

// Waits.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(double duration);
    bool init(double duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    void update(float) override {}
};

}  // namespace vx
