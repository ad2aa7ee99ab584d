// Per-frame updates and interval timers, keyed by target. Scheduling and
// unscheduling from inside a callback is safe: removals take effect at once,
// additions run from the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace vx {

class Scheduler {
public:
    using Fn = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    // fn(dt) every frame; lower priority runs earlier, equal priorities in
    // order of scheduling. One update per target: scheduling again replaces it.
    void scheduleUpdate(const void* target, int priority, Fn fn, bool paused = false);
    void unscheduleUpdate(const void* target);

    // A timer runs fn(interval) after `delay`, then every `interval` seconds,
    // 1 + repeat times in all (kRepeatForever: until unscheduled). Interval 0
    // means every frame, with the frame's dt. The key is unique per target.
    void schedule(const void* target, const std::string& key, Fn fn, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Scales the dt every callback sees (1 = normal).
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

    size_t timerCount() const;

private:
    struct Update {
        const void* target;
        int priority;
        uint64_t order;
        Fn fn;
        bool dead = false;
    };
    struct Timer {
        const void* target;
        std::string key;
        Fn fn;
        double interval, delay, elapsed = 0;
        unsigned repeat, runs = 0;
        bool delayDone;
        bool dead = false;
    };
    void purge();

    std::vector<std::shared_ptr<Update>> updates_;  // sorted by (priority, order)
    std::vector<std::shared_ptr<Timer>> timers_;    // in order of scheduling
    std::unordered_set<const void*> paused_;
    uint64_t nextOrder_ = 0;
    float timeScale_ = 1.0f;
    bool updating_ = false;
};

}  // namespace vx
