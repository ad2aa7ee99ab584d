/*
 * Calls per-frame update functions and interval timers from one update call, the updates first by
 * priority, then the timers in order of scheduling. Unscheduling marks an entry dead, which stops
 * it at once, and purge erases dead entries when no update is running. Pausing is kept per target
 * in paused_, so it holds back the update and all timers of that target together.
 */
#include "engine/runtime/scheduler.h"

#include <algorithm>

namespace vx {

void Scheduler::scheduleUpdate(const void* target, int priority, Fn fn, bool paused) {
    unscheduleUpdate(target);
    auto u = std::make_shared<Update>(Update{target, priority, nextOrder_++, std::move(fn)});
    // order only grows, so a new entry goes behind those of equal priority: with priorities 0, 0,
    // 5 in the list, a new 0 becomes the third.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), u, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    updates_.insert(pos, std::move(u));
    // The argument only adds a pause. Scheduling with paused false does not resume a target that
    // was paused before.
    if (paused) paused_.insert(target);
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& u : updates_)
        if (u->target == target) u->dead = true;
    if (!updating_) purge();
}

void Scheduler::schedule(const void* target, const std::string& key, Fn fn, float interval, unsigned repeat,
                         float delay, bool paused) {
    unschedule(target, key);
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    // Without a delay the first run comes after one whole interval. With interval 0.5 the runs
    // fall at 0.5, 1.0 and so on; with a delay of 2 they fall at 2.0, 2.5 and so on.
    t->delayDone = t->delay <= 0;
    timers_.push_back(std::move(t));
    if (paused) paused_.insert(target);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& t : timers_)
        if (t->target == target && t->key == key) t->dead = true;
    if (!updating_) purge();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    for (auto& t : timers_)
        if (!t->dead && t->target == target && t->key == key) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
    for (auto& u : updates_)
        if (u->target == target) u->dead = true;
    paused_.erase(target);
    if (!updating_) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->dead = true;
    for (auto& u : updates_) u->dead = true;
    paused_.clear();
    if (!updating_) purge();
}

void Scheduler::pauseTarget(const void* target) { paused_.insert(target); }
void Scheduler::resumeTarget(const void* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) != 0; }

size_t Scheduler::timerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; });
}

void Scheduler::purge() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->dead; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                  timers_.end());
}

void Scheduler::update(float rawDt) {
    const double dt = double(rawDt) * timeScale_;
    // A callback may call update itself. Only the outermost call clears the flag and purges.
    const bool outer = !updating_;
    updating_ = true;

    // Copies of the lists: what is scheduled during this frame starts next frame.
    auto updates = updates_;
    // The copies share ownership of the entries, so a callback that unschedules itself does not
    // destroy the function it is running in.
    for (auto& u : updates) {
        if (u->dead || paused_.count(u->target)) continue;
        u->fn(float(dt));
    }

    auto timers = timers_;
    for (auto& t : timers) {
        if (t->dead || paused_.count(t->target)) continue;
        t->elapsed += dt;
        if (!t->delayDone) {
            // The small tolerance absorbs rounding in the summed frame times, which could
            // otherwise push a run to the next frame.
            if (t->elapsed + 1e-5 < t->delay) continue;
            // Time beyond the delay counts towards the first interval: a delay of 1 reached at 1.3
            // leaves 0.3. Further runs wait for the next frame even if that remainder covers a
            // whole interval.
            t->elapsed -= t->delay;
            t->delayDone = true;
            t->fn(float(t->interval > 0 ? t->interval : dt));
            ++t->runs;
            // runs has already been raised, so a repeat of 0 ends after one run and a repeat of 2
            // after three.
            if (t->repeat != kRepeatForever && t->runs > t->repeat) t->dead = true;
            if (t->interval <= 0) t->elapsed = 0;
            continue;
        }
        if (t->interval <= 0) {
            // elapsed is set back to 0 after each run, so it holds just this frame's dt here.
            t->fn(float(t->elapsed));
            t->elapsed = 0;
            ++t->runs;
        } else {
            // Fire for every whole interval that passed, keeping the remainder
            // so a timer never drifts against the clock.
            int guard = 0;
            // With interval 0.25 and 0.6 elapsed this fires twice and keeps 0.1. Testing dead each
            // time lets the callback stop its own timer midway. After 1000 runs in one frame the
            // rest of the backlog stays in elapsed for later frames.
            while (!t->dead && t->elapsed + 1e-5 >= t->interval && guard++ < 1000) {
                t->elapsed -= t->interval;
                t->fn(float(t->interval));
                ++t->runs;
                if (t->repeat != kRepeatForever && t->runs > t->repeat) t->dead = true;
            }
            continue;
        }
        if (t->repeat != kRepeatForever && t->runs > t->repeat) t->dead = true;
    }

    if (outer) {
        updating_ = false;
        purge();
    }
}

}  // namespace vx
