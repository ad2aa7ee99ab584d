/*
 * Drives a Scheduler by hand with fixed 1/60 s updates, so that timing can be checked as exact
 * frame counts. Each test makes its own Scheduler and uses the addresses of local ints as targets.
 * The callbacks write to locals captured by reference, which the test then compares with the
 * expected order or number of runs.
 */
#include <gtest/gtest.h>

#include "engine/runtime/scheduler.h"

using namespace vx;

namespace {

const float kFrame = 1.0f / 60;

TEST(Scheduler, IntervalTimerWithDelayAndRepeatFiresOnTheRightFrames) {
    Scheduler s;
    int obj = 0;
    std::vector<int> frames;
    int frame = 0;
    // After 0.1 s, then every 0.25 s, three runs in all.
    s.schedule(&obj, "t", [&](float) { frames.push_back(frame); }, 0.25f, 2, 0.1f);
    // The callback reads this same `frame`, so the first update is frame 1. The repeat count 2
    // means two runs after the first: 6, then 15 frames (0.25 s) later 21, then 36.
    for (frame = 1; frame <= 120; ++frame) s.update(kFrame);
    // 0.1 s = frame 6; 0.35 s = frame 21; 0.6 s = frame 36.
    EXPECT_EQ(frames, (std::vector<int>{6, 21, 36}));
    EXPECT_FALSE(s.isScheduled(&obj, "t"));
}

TEST(Scheduler, UpdatesRunByPriorityThenOrderOfScheduling) {
    Scheduler s;
    int a = 0, b = 0, c = 0;
    std::string order;
    s.scheduleUpdate(&a, 5, [&](float) { order += "a"; });
    s.scheduleUpdate(&b, -1, [&](float) { order += "b"; });
    s.scheduleUpdate(&c, 5, [&](float) { order += "c"; });
    s.update(kFrame);
    EXPECT_EQ(order, "bac");
}

TEST(Scheduler, PausedTargetDoesNotAdvanceAndResumesWhereItWas) {
    Scheduler s;
    int obj = 0, runs = 0;
    s.schedule(&obj, "t", [&](float) { ++runs; }, 0.5f);
    for (int i = 0; i < 20; ++i) s.update(kFrame);
    s.pauseTarget(&obj);
    for (int i = 0; i < 100; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 0);
    s.resumeTarget(&obj);
    // 20 frames before the pause and 9 after make 29, one short of 0.5 s; the 100 paused frames
    // count for nothing.
    for (int i = 0; i < 9; ++i) s.update(kFrame);
    EXPECT_EQ(runs, 0);
    s.update(kFrame);  // 30 running frames = 0.5 s
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, UnschedulingInsideACallbackIsSafe) {
    Scheduler s;
    int a = 0, b = 0;
    int bRuns = 0, aRuns = 0;
    s.schedule(&a, "a", [&](float) {
        ++aRuns;
        s.unscheduleAllForTarget(&b);
        s.unschedule(&a, "a");
        s.schedule(&a, "later", [&](float) { ++aRuns; }, 0);
    }, 0);
    s.schedule(&b, "b", [&](float) { ++bRuns; }, 0);
    s.update(kFrame);
    EXPECT_EQ(aRuns, 1);  // the timer added during the frame waits for the next one
    EXPECT_EQ(bRuns, 0);
    s.update(kFrame);
    EXPECT_EQ(aRuns, 2);
    EXPECT_EQ(bRuns, 0);
}

}  // namespace
