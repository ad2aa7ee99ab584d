// How a layer's tracks become one running action: each track a sequence of
// keyframe actions (repeated by its loop count), beside the visibility changes
// at the in and out points and the start and completion events.
#include <algorithm>
#include <optional>

#include "timeline/aa_actions.h"
#include "timeline/aa_timeline_layer.h"

namespace {

using aa::act::Finite;

constexpr unsigned kEndlessRepeats = 100000;

struct Track {
    Finite* action = nullptr;
    double time = 0;  // one pass, times the count when the count is above 1
    bool endless = false;
};

float scaled(float duration, float timeScale) {
    return std::max(0.0f, duration * timeScale);
}

// Joins one track's steps and applies its loop count; `restart` (position only)
// is the step that puts the layer back on its first keyframe between passes.
Track finishTrack(std::vector<Finite*> steps, double passTime, int count, Finite* restart) {
    Track t;
    bool repeats = count > 1 || count == -1;
    if (repeats && restart) steps.push_back(restart);
    t.action = aa::act::sequence(steps);
    t.time = passTime;
    // Passes that take no time all end where the first one does: run it once.
    bool instant = passTime <= 0;
    if (count > 1) {
        if (!instant) t.action = aa::act::repeat(t.action, static_cast<unsigned>(count));
        t.time = passTime * count;
    } else if (count == -1) {
        if (!instant) t.action = aa::act::repeat(t.action, kEndlessRepeats);
        t.endless = true;
    }
    return t;
}

template <class K, class Make>
std::optional<Track> buildTrack(const std::vector<K>& keys, int count, float timeScale, Make make) {
    if (keys.size() < 2) return std::nullopt;
    std::vector<Finite*> steps;
    double time = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        float d = scaled(keys[i].duration, timeScale);
        steps.push_back(make(keys, i, d));
        time += d;
    }
    return finishTrack(std::move(steps), time, count, nullptr);
}

}  // namespace

void AATimeLineLayer::initAction(vx::Node* rootNode, float duration, float timeScale) {
    std::vector<Finite*> parts;
    double completion = 0;
    bool completes = true;  // false: the layer never completes

    if (positionKeys_.size() >= 2) {
        const auto& keys = positionKeys_;
        std::vector<Finite*> steps;
        double time = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            float d = scaled(keys[i].duration, timeScale);
            if (i == 0 || keys[i].isStraightFrom(keys[i - 1]))
                steps.push_back(aa::act::moveTo(d, keys[i].point));
            else
                steps.push_back(aa::act::bezierTo(d, keys[i - 1].after, keys[i].before, keys[i].point));
            time += d;
        }
        Finite* restart = aa::act::moveTo(scaled(keys[0].duration, timeScale), keys[0].point);
        Track t = finishTrack(std::move(steps), time, getLoopTimeByActionType(kTrackPosition), restart);
        parts.push_back(t.action);
        if (t.endless)
            completes = false;
        else
            completion = t.time;
    }

    std::vector<std::optional<Track>> others;
    others.push_back(
        buildTrack(scaleKeys_, getLoopTimeByActionType(kTrackScale), timeScale,
                   [](auto& k, size_t i, float d) { return aa::act::scaleTo(d, k[i].scaleX, k[i].scaleY); }));
    others.push_back(
        buildTrack(rotateKeys_, getLoopTimeByActionType(kTrackRotate), timeScale,
                   [](auto& k, size_t i, float d) { return aa::act::rotateTo(d, k[i].rotation); }));
    others.push_back(buildTrack(opacityKeys_, getLoopTimeByActionType(kTrackOpacity), timeScale,
                                [](auto& k, size_t i, float d) { return aa::act::fadeTo(d, k[i].opacity); }));
    others.push_back(buildTrack(cameraZKeys_, getLoopTimeByActionType(kTrackCameraZ), timeScale,
                                [](auto& k, size_t i, float d) {
                                    float from = i == 0 ? 0.0f : k[i - 1].angle;
                                    return aa::act::orbitZ(d, from, k[i].angle - from);
                                }));
    for (auto& t : others) {
        if (!t) continue;
        parts.push_back(t->action);
        if (!t->endless) completion = std::max(completion, t->time);
    }

    if (inPoint_ > 0.001f)
        parts.push_back(aa::act::sequence({aa::act::hide(), aa::act::delay(inPoint_), aa::act::show()}));
    if (duration > outPoint_) {
        parts.push_back(aa::act::sequence({aa::act::delay(outPoint_), aa::act::hide()}));
        completion = std::max(completion, static_cast<double>(outPoint_));
    }

    parts.push_back(aa::act::sequence({aa::act::delay(inPoint_), aa::act::call([this] {
                                           if (delegate_) delegate_->nodeActionWillStart(tag_);
                                       })}));
    if (completes) {
        parts.push_back(
            aa::act::sequence({aa::act::delay(static_cast<float>(completion)), aa::act::call([this] {
                                   if (delegate_) delegate_->nodeActionHasBeenComplete(tag_);
                               })}));
    }
    setAction(aa::act::spawn(parts));
    AATimeLine::initAction(rootNode, duration, timeScale);
}
