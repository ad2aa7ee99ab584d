// Keyframes of the animated tracks. Each keyframe's duration is the time from
// the previous keyframe (from the start for the first). A keyframe whose value
// is missing or of the wrong type stays in its track with zero duration and values.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

// Track numbers used by "loop" comments.
enum AATrack {
    kTrackAll = 0,
    kTrackPosition = 1,
    kTrackScale = 2,
    kTrackRotate = 3,
    kTrackOpacity = 4,
    kTrackCameraZ = 6
};

struct AAPActionPosition {
    float duration = 0;
    vx::Vec2 point;   // where the layer is at this keyframe
    vx::Vec2 before;  // incoming control point
    vx::Vec2 after;   // outgoing control point
    static AAPActionPosition fromJson(const Json::Value& key);
    // Move in a straight line from `prev` instead of along a curve: both handles
    // between the two keyframes sit on their points (within 1.1 on each axis).
    bool isStraightFrom(const AAPActionPosition& prev) const;
};

struct AAPActionScale {
    float duration = 0;
    float scaleX = 0, scaleY = 0;  // factors (the document gives percent)
    static AAPActionScale fromJson(const Json::Value& key);
};

struct AAPActionRotate {
    float duration = 0;
    float rotation = 0;  // degrees
    static AAPActionRotate fromJson(const Json::Value& key);
};

struct AAPActionOpacity {
    float duration = 0;
    uint8_t opacity = 0;
    static AAPActionOpacity fromJson(const Json::Value& key);
};

struct AAPActionCameraZ {
    float duration = 0;
    float angle = 0;  // degrees
    static AAPActionCameraZ fromJson(const Json::Value& key);
};

// Reads the keyframes of `track` (an array; anything else reads as no keyframes)
// starting at element `first`.
template <class K>
std::vector<K> readTrack(const Json::Value* track, unsigned first = 0) {
    std::vector<K> out;
    if (!track || !track->isArray()) return out;
    for (unsigned i = first; i < track->size(); ++i) out.push_back(K::fromJson((*track)[i]));
    return out;
}

// Opacity percent → byte, truncated and kept within 0..255.
uint8_t aaOpacityByte(float percent);
