/*
 * Converts keyframe JSON into typed keyframes in the units the actions take: scale percent becomes
 * a factor, opacity percent a byte, and angles pass through. A bad value also discards that
 * keyframe's duration, so it adds no time to its track but still counts as one of its keyframes.
 */
#include "timeline/aap_action.h"

#include <cmath>

#include "timeline/json_fields.h"

namespace {

bool readPoint(const Json::Value* v, vx::Vec2& out) {
    if (!v || !v->isObject()) return false;
    const Json::Value* x = aa::member(*v, "x");
    const Json::Value* y = aa::member(*v, "y");
    if (!aa::isNumber(x) || !aa::isNumber(y)) return false;
    // Written only once both coordinates have proved to be numbers, so a failure leaves `out` as
    // it was.
    out = vx::Vec2(aa::number(x), aa::number(y));
    return true;
}

const Json::Value* value(const Json::Value& key) {
    return aa::member(key, "value");
}

float keyDuration(const Json::Value& key) {
    // A missing duration reads as 0. A negative one passes through here and is raised to 0 by
    // scaled() when the action is built.
    return aa::number(aa::member(key, "duration"));
}

}  // namespace

uint8_t aaOpacityByte(float percent) {
    float b = percent / 100.0f * 255.0f;
    // Written as a negation so that NaN also ends up here; casting it to an integer would be
    // undefined. In range, 50 percent gives 127.5 and is cut to 127.
    if (!(b > 0)) return 0;
    if (b >= 255) return 255;
    return static_cast<uint8_t>(b);
}

AAPActionPosition AAPActionPosition::fromJson(const Json::Value& key) {
    AAPActionPosition k;
    const Json::Value* v = value(key);
    if (!v || !v->isObject()) return k;
    // Filled separately from `k`, so a failure at the third point does not return a half-read
    // keyframe.
    AAPActionPosition read;
    if (!readPoint(aa::member(*v, "startpos"), read.point) ||
        !readPoint(aa::member(*v, "cp1"), read.before) || !readPoint(aa::member(*v, "cp2"), read.after))
        return k;
    read.duration = keyDuration(key);
    return read;
}

bool AAPActionPosition::isStraightFrom(const AAPActionPosition& prev) const {
    auto near = [](vx::Vec2 a, vx::Vec2 b) {
        return std::fabs(a.x - b.x) <= 1.1f && std::fabs(a.y - b.y) <= 1.1f;
    };
    // From (0,0) with outgoing handle (1,1) to (100,0) with incoming handle (99,0) is straight; an
    // incoming handle at (98,0) makes it a curve.
    return near(point, before) && near(prev.point, prev.after);
}

AAPActionScale AAPActionScale::fromJson(const Json::Value& key) {
    AAPActionScale k;
    const Json::Value* v = value(key);
    // element() gives null past the end and isNumber() refuses null, so an array with one item
    // falls out here too.
    if (!v || !v->isArray() || !aa::isNumber(aa::element(*v, 0)) || !aa::isNumber(aa::element(*v, 1)))
        return k;
    k.duration = keyDuration(key);
    k.scaleX = aa::number(aa::element(*v, 0)) / 100.0f;
    k.scaleY = aa::number(aa::element(*v, 1)) / 100.0f;
    return k;
}

AAPActionRotate AAPActionRotate::fromJson(const Json::Value& key) {
    AAPActionRotate k;
    const Json::Value* v = value(key);
    if (!aa::isNumber(v)) return k;
    k.duration = keyDuration(key);
    k.rotation = aa::number(v);
    return k;
}

AAPActionOpacity AAPActionOpacity::fromJson(const Json::Value& key) {
    AAPActionOpacity k;
    const Json::Value* v = value(key);
    if (!aa::isNumber(v)) return k;
    k.duration = keyDuration(key);
    k.opacity = aaOpacityByte(aa::number(v));
    return k;
}

AAPActionCameraZ AAPActionCameraZ::fromJson(const Json::Value& key) {
    AAPActionCameraZ k;
    const Json::Value* v = value(key);
    if (!aa::isNumber(v)) return k;
    k.duration = keyDuration(key);
    // An absolute angle: initAction turns it into a difference from the previous keyframe, so keys
    // of 30 and 90 orbit by 30 and then by 60.
    k.angle = aa::number(v);
    return k;
}
