// What actions do to a node: start and end values of "to" and "by" actions,
// the Bézier path, the camera turn's cosine, frame animation, eases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/action/actions.h"
#include "engine/render/texture.h"
#include "engine/runtime/director.h"
#include "engine/scene/node.h"

using namespace vx;

namespace {

// No scene runs here. The tests call startWithTarget and step on the actions themselves, so the
// time an action sees is just the seconds passed in, and expected values can be worked out from
// fractions of its duration.
class ActionValues : public ::testing::Test {
protected:
    void SetUp() override { node_ = Node::create(); }
    void TearDown() override {
        node_ = nullptr;
        Director::instance().reset();
    }
    // Runs the action by hand: start, then one step per entry of `steps`.
    void drive(Action* a, std::initializer_list<double> steps) {
        // The start value is taken from the node at this point, so a test must set position, scale
        // or opacity before it calls drive. The action is left started, and a test that needs the
        // effect of stop() has to call it.
        a->startWithTarget(node_.get());
        for (double dt : steps) a->step(dt);
    }
    RefPtr<Node> node_;
};

TEST_F(ActionValues, ToStartsFromTheCurrentValueAndByIsRelativeToIt) {
    // One row is one action: setUp gives the node its start value, make builds an action of one
    // second, read picks the property to compare, and half and end are the readings after 0.5 s
    // and 1 s.
    struct Case {
        const char* name;
        std::function<void(Node*)> setUp;
        std::function<FiniteTimeAction*()> make;
        std::function<float(Node*)> read;
        float half, end;
    };
    // Half is the mean of start and end, also for factors: scale by 3 from 3 ends at 9 and passes
    // 6. Rotation from 30 to 390 must pass 210, where a shortest turn would stay at 30. Opacity is
    // a whole number, so fade in expects 128 for 127.5.
    const Case cases[] = {
        {"move to", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveTo::create(1, Vec2(30, 0)); },
         [](Node* n) { return n->getPositionX(); }, 20, 30},
        {"move by", [](Node* n) { n->setPosition(10, 5); }, [] { return MoveBy::create(1, Vec2(0, -4)); },
         [](Node* n) { return n->getPositionY(); }, 3, 1},
        {"scale to", [](Node* n) { n->setScale(2); }, [] { return ScaleTo::create(1, 4, 1); },
         [](Node* n) { return n->getScaleX(); }, 3, 4},
        {"scale by", [](Node* n) { n->setScale(2, 3); }, [] { return ScaleBy::create(1, 1.5f, 3); },
         [](Node* n) { return n->getScaleY(); }, 6, 9},
        {"rotate to (no short cut)", [](Node* n) { n->setRotation(30); },
         [] { return RotateTo::create(1, 390); }, [](Node* n) { return n->getRotation(); }, 210, 390},
        {"rotate by", [](Node* n) { n->setRotation(-10); }, [] { return RotateBy::create(1, -80); },
         [](Node* n) { return n->getRotation(); }, -50, -90},
        {"fade to", [](Node* n) { n->setOpacity(55); }, [] { return FadeTo::create(1, 255); },
         [](Node* n) { return float(n->getOpacity()); }, 155, 255},
        {"fade out", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(1); },
         [](Node* n) { return float(n->getOpacity()); }, 100, 0},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](Node* n) { return float(n->getOpacity()); }, 128, 255},
        {"tint to",
         [](Node* n) {
             // Red falls from 200 to 0 while green climbs from 0 to 100. The reading packs both as
             // red + 1000 × green: 100 + 50000 halfway, 0 + 100000 at the end. Blue is 10 at both
             // ends and is not read.
             n->setColor({200, 0, 10});
         },
         [] { return TintTo::create(1, 0, 100, 10); },
         [](Node* n) { return float(n->getColor().r + n->getColor().g * 1000); }, 100 + 50000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node per row keeps one row's scale or colour out of the next. It also has to go
        // into node_, because drive takes its target from there.
        RefPtr<Node> n = Node::create();
        node_ = n;
        c.setUp(n.get());
        RefPtr<FiniteTimeAction> a = c.make();
        drive(a.get(), {0.5});
        EXPECT_NEAR(c.read(n.get()), c.half, 1e-3);
        // 0.5 + 0.5 is exact in binary, so the action reaches its full second without relying on a
        // tolerance.
        a->step(0.5);
        EXPECT_TRUE(a->isDone());
        EXPECT_EQ(c.read(n.get()), c.end);  // exactly, not just close
    }
}

TEST_F(ActionValues, BezierPassesItsMidpointAndLandsOnItsEnd) {
    const Vec2 start(10, 20);
    const BezierConfig cfg{Vec2(40, 100), Vec2(120, -60), Vec2(200, 20)};
    // B(½) = (P0 + 3 C1 + 3 C2 + P3) / 8
    auto midpoint = [](Vec2 p0, const BezierConfig& c) {
        return (p0 + c.control1 * 3 + c.control2 * 3 + c.end) / 8;
    };
    struct Case {
        const char* name;
        RefPtr<BezierBy> action;
        BezierConfig absolute;  // the same path in parent space
    };
    // With the start (10, 20) taken off, the points become (30, 80), (110, -80) and (190, 0).
    // Started from the same place, both actions must therefore trace one path.
    const BezierConfig rel{cfg.control1 - start, cfg.control2 - start, cfg.end - start};
    Case cases[] = {{"to", BezierTo::create(2, cfg), cfg}, {"by", BezierBy::create(2, rel), cfg}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        node_->setPosition(start);
        // 0.25 s of 2 s is an eighth of the path, enough to show that the node has left its start.
        drive(c.action.get(), {0.25});
        EXPECT_NE(node_->getPosition(), start);
        c.action->step(0.75);
        // Here x = (10 + 120 + 360 + 200) / 8 = 86.25 and y = (20 + 300 - 180 + 20) / 8 = 20. As y
        // equals the start's y again, it is x that shows the progress.
        Vec2 mid = midpoint(start, c.absolute);
        EXPECT_NEAR(node_->getPositionX(), mid.x, 1e-3);
        EXPECT_NEAR(node_->getPositionY(), mid.y, 1e-3);
        c.action->step(1.0);
        EXPECT_EQ(node_->getPosition(), c.absolute.end);
    }
}

TEST_F(ActionValues, OrbitScalesWidthByTheCosineKeepingItsSign) {
    struct Case {
        // The factor is cos(start + delta × progress): 30 + 30 × 0.5 gives 45°, hence 0.7071. Past
        // 90° it turns negative, which mirrors the node.
        float start, delta, progress, factor;
    };
    const Case cases[] = {
        {0, 60, 1, 0.5f},  {0, 90, 1, 0},  {0, 180, 1, -1},
        {0, 180, 0.5f, 0}, {0, 360, 1, 1}, {30, 30, 0.5f, 0.7071068f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.delta << " at " << c.progress);
        // The height of 3 is set once per row and must survive the turn, since an orbit changes
        // the width alone.
        node_->setScale(2, 3);
        // Not yet turned: the node shows the start angle with width 2 × cos(start).
        node_->setScaleX(2 * std::cos(degToRad(c.start)));
        // With a duration of one second, progress doubles as the step time. In the row that starts
        // at 30° the node shows a width of 1.732, yet the result is measured against the full 2,
        // so the action has to allow for the start angle.
        RefPtr<OrbitCamera> a = OrbitCamera::create(1, c.start, c.delta);
        drive(a.get(), {c.progress});
        EXPECT_NEAR(node_->getScaleX(), 2 * c.factor, 1e-5);
        EXPECT_FLOAT_EQ(node_->getScaleY(), 3);
    }
}

TEST_F(ActionValues, ChainedTurnsDoNotCompoundAcrossEdgeOn) {
    node_->setScale(2);
    RefPtr<Action> a = Sequence::create({OrbitCamera::create(1, 0, 60), OrbitCamera::create(1, 60, 30),
                                         OrbitCamera::create(1, 90, 90), OrbitCamera::create(1, 180, -120)});
    // The third turn starts at 90°, where the shown width is about 0 and the full width cannot be
    // worked back by dividing by the cosine. It must still reach -2, and the last turn, 180 - 120
    // = 60, must come back to 1.
    a->startWithTarget(node_.get());
    const float expected[] = {1, 0, -2, 1};  // 2 cos 60, 2 cos 90, 2 cos 180, 2 cos 60
    for (float e : expected) {
        // One step of 1 s finishes exactly one child, so the width is read at the hand-overs.
        a->step(1);
        EXPECT_NEAR(node_->getScaleX(), e, 1e-5);
    }
    EXPECT_TRUE(a->isDone());
}

// A node that shows sprite frames, as sprites do.
struct FrameNode : Node, FrameDisplay {
    void setSpriteFrame(SpriteFrame* f) override {
        // The counter goes up on a repeated frame as well, so the test sees calls and not just
        // visible changes.
        frame = f;
        ++changes;
    }
    SpriteFrame* getSpriteFrame() const override { return frame.get(); }
    RefPtr<SpriteFrame> frame;
    int changes = 0;
};

TEST_F(ActionValues, AnimateShowsEachFrameOnTimeThroughItsLoopsAndRestores) {
    // The frames are told apart by pointer, so one white pixel is texture enough for all four.
    RefPtr<Texture> tex = Texture::create(1, 1, {0xffffffffu});
    std::vector<RefPtr<SpriteFrame>> frames;
    for (int i = 0; i < 4; ++i) frames.emplace_back(SpriteFrame::createWithTexture(tex.get()));
    RefPtr<FrameNode> n = createAuto<FrameNode>();
    // The fourth frame is not part of the animation, so finding it again after stop() proves the
    // restore. Writing the field directly leaves changes at 0.
    n->frame = frames[3];
    // Three frames of 0.1 s, shown twice, make 0.6 s, or 36 steps of 1/60 s.
    RefPtr<Animation> anim = Animation::create({frames[0].get(), frames[1].get(), frames[2].get()}, 0.1f, 2);
    anim->setRestoreOriginalFrame(true);
    RefPtr<Animate> a = Animate::create(anim.get());
    EXPECT_NEAR(a->getDuration(), 0.6, 1e-6);

    a->startWithTarget(n.get());
    std::vector<std::pair<int, SpriteFrame*>> shown;  // (frame, sprite frame) at each change
    int f = 0;
    while (!a->isDone() && f < 100) {
        int before = n->changes;
        a->step(1.0 / 60);
        ++f;
        if (n->changes != before) shown.emplace_back(f, n->frame.get());
    }
    // 0.1 s is six steps, so the changes fall on steps 6, 12, 18, 24 and 30. The first frame is
    // the exception: it appears in step 1, not when the action starts.
    std::vector<std::pair<int, SpriteFrame*>> expected{{1, frames[0].get()},  {6, frames[1].get()},
                                                       {12, frames[2].get()}, {18, frames[0].get()},
                                                       {24, frames[1].get()}, {30, frames[2].get()}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(f, 36);
    // Running out leaves the last frame showing. It takes stop() to bring the original back, even
    // with the restore flag set.
    EXPECT_EQ(n->frame.get(), frames[2].get());
    a->stop();
    EXPECT_EQ(n->frame.get(), frames[3].get());

    // A plain node cannot show frames: the animation only takes its time.
    RefPtr<Animate> b = Animate::create(anim.get());
    drive(b.get(), {0.3, 0.3});
    EXPECT_TRUE(b->isDone());
    b->stop();
}

TEST_F(ActionValues, EasesBendTheClockButKeepBothEnds) {
    struct Case {
        const char* name;
        std::function<IntervalAction*(IntervalAction*)> wrap;
        // With rate 2, a quarter of the time gives 0.25² = 0.0625 for "in", 1 - 0.75² = 0.4375 for
        // "out", and 0.5 × (2 × 0.25)² = 0.125 for "in-out", each times 100.
        float atQuarter;  // x after a quarter of the time, out of 100
    };
    const Case cases[] = {
        {"in", [](IntervalAction* a) { return EaseIn::create(a, 2); }, 6.25f},
        {"out", [](IntervalAction* a) { return EaseOut::create(a, 2); }, 43.75f},
        {"in-out", [](IntervalAction* a) { return EaseInOut::create(a, 2); }, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node_->setPosition(0, 0);
        // Through a sequence too: an eased sequence moves its children forward by progress.
        RefPtr<IntervalAction> a =
            c.wrap(Sequence::create({MoveBy::create(0.5, Vec2(50, 0)), MoveBy::create(0.5, Vec2(50, 0))}));
        // For "in", progress 0.0625 lies within the first child, at 0.125 of its 50 units, which
        // is 6.25.
        drive(a.get(), {0.25});
        EXPECT_NEAR(node_->getPositionX(), c.atQuarter, 1e-3);
        a->step(0.75);
        EXPECT_TRUE(a->isDone());
        EXPECT_FLOAT_EQ(node_->getPositionX(), 100);
    }
    // A rate of 0 or a missing inner action yields null at creation, so callers get no
    // half-working ease.
    EXPECT_EQ(EaseIn::create(MoveBy::create(1, Vec2()), 0), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

TEST_F(ActionValues, ClonesKeepTheTagAndRunOnTheirOwn) {
    node_->setPosition(0, 0);
    RefPtr<Node> other = Node::create();
    other->setPosition(100, 0);
    RefPtr<Action> a = Sequence::create({MoveBy::create(1, Vec2(10, 0)), RotateTo::create(1, 90)});
    a->setTag(7);
    // The copy is taken before the original starts, and each then gets its own target and its own
    // steps.
    RefPtr<Action> b = a->clone();
    EXPECT_EQ(b->getTag(), 7);
    a->startWithTarget(node_.get());
    b->startWithTarget(other.get());
    // 1.5 s completes the move and half of the turn: x = 10, rotation 45. The clone gets 0.5 s, so
    // it is at 100 + 5 and has not begun to turn; progress shared between the two would spoil
    // these numbers.
    a->step(1.5);
    b->step(0.5);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10);
    EXPECT_NEAR(node_->getRotation(), 45, 1e-3);
    EXPECT_FLOAT_EQ(other->getPositionX(), 105);
    EXPECT_FLOAT_EQ(other->getRotation(), 0);
}

}  // namespace
