// When actions end: exact hand-over inside sequences and repeats, call-back
// frames, spawn length, speed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action/actions.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"

using namespace vx;

namespace {

class ActionTiming : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_.get());
        node_ = Node::create();
        scene_->addChild(node_.get());
    }
    void TearDown() override {
        node_ = nullptr;
        scene_ = nullptr;
        Director::instance().reset();
    }
    // Steps until the node has no action left; returns the frame that ended it (0 if none within max).
    int runUntilIdle(float dt, int maxFrames) {
        for (int f = 1; f <= maxFrames; ++f) {
            Director::instance().step(dt);
            if (node_->getNumberOfRunningActions() == 0) return f;
        }
        return 0;
    }
    uint64_t frame() const { return Director::instance().getFrameCount(); }

    RefPtr<Scene> scene_;
    RefPtr<Node> node_;
};

Sequence* chainOfMoves(int n, double each, Vec2 by) {
    std::vector<FiniteTimeAction*> moves;
    for (int i = 0; i < n; ++i) moves.push_back(MoveBy::create(each, by));
    return Sequence::create(moves);
}

TEST_F(ActionTiming, LongChainOfMovesKeepsToTheClockAtAnyFrameRate) {
    struct Case {
        float dt;
        int endFrame;  // first frame whose total time reaches 10 s
    };
    for (Case c : {Case{1.0f / 60, 600}, Case{1.0f / 30, 300}, Case{1.0f / 24, 240}, Case{0.07f, 143}}) {
        SCOPED_TRACE(c.dt);
        node_->setPosition(0, 0);
        node_->runAction(chainOfMoves(100, 0.1, Vec2(1, 0)));
        double t = 0;
        int end = 0;
        for (int f = 1; f <= c.endFrame + 5 && !end; ++f) {
            Director::instance().step(c.dt);
            t += double(c.dt);
            if (node_->getNumberOfRunningActions() == 0) {
                end = f;
            } else {
                // One unit per 0.1 s all along the chain: no time lost at hand-overs.
                ASSERT_NEAR(node_->getPositionX(), 10.0 * t, 1e-3) << "frame " << f;
            }
        }
        EXPECT_EQ(end, c.endFrame);
        EXPECT_FLOAT_EQ(node_->getPositionX(), 100.0f);
    }
}

TEST_F(ActionTiming, ChildrenEndingJustShortOfTheirTimeDoNotPullTheChainForward) {
    // Each step is 9 µs short of 0.1 s: every child counts as finished within the
    // tolerance, but the sequence as a whole must still wait for its full 10 s.
    const double dt = 0.1 - 9e-6;
    std::vector<FiniteTimeAction*> delays;
    for (int i = 0; i < 100; ++i) delays.push_back(DelayTime::create(0.1));
    RefPtr<Action> chains[] = {Sequence::create(delays), Repeat::create(DelayTime::create(0.1), 100)};
    for (auto& a : chains) {
        a->startWithTarget(node_.get());
        int steps = 0;
        while (!a->isDone() && steps < 200) {
            a->step(dt);
            ++steps;
        }
        EXPECT_EQ(steps, 101);  // 100 × dt is 0.9 ms short of 10 s
        a->stop();
    }
}

TEST_F(ActionTiming, CallBacksFireInTheFrameTheirTimeComes) {
    struct Case {
        double at;
        uint64_t frame;
    };
    // Frames of 1/60 s: 0.125 s falls in the middle of frame 8.
    for (Case c : {Case{0, 1}, Case{0.125, 8}, Case{0.25, 15}, Case{0.5, 30}, Case{1.0, 60}}) {
        SCOPED_TRACE(c.at);
        uint64_t start = frame();
        uint64_t fired = 0;
        // Split the wait over two children so that the hand-over is crossed too.
        node_->runAction(
            Sequence::create({DelayTime::create(c.at / 3), MoveBy::create(c.at * 2 / 3, Vec2(1, 1)),
                              CallFunc::create([&] { fired = frame() + 1 - start; })}));
        runUntilIdle(1.0f / 60, 120);
        EXPECT_EQ(fired, c.frame);
    }
}

TEST_F(ActionTiming, ZeroLengthStepsAllCompleteInOneFrame) {
    std::vector<std::string> order;
    node_->runAction(
        Sequence::create({CallFunc::create([&] { order.push_back("a"); }), DelayTime::create(0),
                          MoveTo::create(0, Vec2(5, 6)), Sequence::create({}),
                          CallFuncN::create([&](Node* n) { order.push_back(n == node_.get() ? "b" : "?"); }),
                          Repeat::create(CallFunc::create([&] { order.push_back("r"); }), 3)}));
    EXPECT_EQ(runUntilIdle(1.0f / 60, 5), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "r", "r", "r"}));
    EXPECT_EQ(node_->getPosition(), Vec2(5, 6));
}

TEST_F(ActionTiming, RepeatCarriesLeftOverTimeIntoTheNextRepetition) {
    std::vector<uint64_t> ends;
    uint64_t start = frame();
    node_->runAction(Repeat::create(Sequence::create({MoveBy::create(0.1, Vec2(1, 0)), CallFunc::create([&] {
                                                          ends.push_back(frame() + 1 - start);
                                                      })}),
                                    7));
    // Frames of 0.07 s: repetition k ends at 0.1 k s.
    EXPECT_EQ(runUntilIdle(0.07f, 20), 10);
    EXPECT_EQ(ends, (std::vector<uint64_t>{2, 3, 5, 6, 8, 9, 10}));
    EXPECT_FLOAT_EQ(node_->getPositionX(), 7.0f);

    int runs = 0;
    node_->runAction(Repeat::create(CallFunc::create([&] { ++runs; }), 0));
    EXPECT_EQ(runUntilIdle(0.07f, 3), 1);
    EXPECT_EQ(runs, 0);
}

TEST_F(ActionTiming, RepeatForeverNeverFinishes) {
    int laps = 0, ticks = 0;
    node_->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++laps; })})));
    // No length: once per frame, not in an endless loop.
    node_->runAction(RepeatForever::create(CallFunc::create([&] { ++ticks; })));
    EXPECT_EQ(runUntilIdle(1.0f / 60, 600), 0);
    EXPECT_EQ(laps, 100);
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestChild) {
    Spawn* spawn = Spawn::create({MoveBy::create(0.5, Vec2(10, 0)), RotateBy::create(1.0, 90),
                                  FadeTo::create(0.25, 0), CallFunc::create([] {})});
    EXPECT_DOUBLE_EQ(spawn->getDuration(), 1.0);
    uint64_t start = frame();
    uint64_t after = 0;
    node_->runAction(Sequence::create({spawn, CallFunc::create([&] { after = frame() + 1 - start; })}));
    for (int f = 1; f <= 30; ++f) Director::instance().step(1.0f / 60);
    // The shorter children are done and stay at their ends while the longest runs on.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10.0f);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_NEAR(node_->getRotation(), 45.0f, 0.01f);
    runUntilIdle(1.0f / 60, 60);
    EXPECT_EQ(after, 60u);
    EXPECT_FLOAT_EQ(node_->getRotation(), 90.0f);
}

TEST_F(ActionTiming, ActionStartedLaterEndsItsDurationAfterItsStart) {
    for (int i = 0; i < 10; ++i) Director::instance().step(1.0f / 60);
    node_->runAction(MoveTo::create(0.5, Vec2(30, 0)));
    EXPECT_EQ(runUntilIdle(1.0f / 60, 100), 30);

    // Twice as fast: half the frames; a held Speed does not move at all.
    node_->runAction(Speed::create(MoveBy::create(1.0, Vec2(60, 0)), 2));
    EXPECT_EQ(runUntilIdle(1.0f / 60, 100), 30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 90.0f);
    Speed* held = Speed::create(MoveBy::create(1.0, Vec2(60, 0)), 0);
    node_->runAction(held);
    EXPECT_EQ(runUntilIdle(1.0f / 60, 100), 0);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 90.0f);
    held->setSpeed(1);
    EXPECT_EQ(runUntilIdle(1.0f / 60, 100), 60);
}

}  // namespace
