// Running actions on nodes: paused and exited nodes hold still, tags find and
// stop actions, and actions that stop or remove their own node mid-frame.
#include <gtest/gtest.h>

#include "engine/action/actions.h"
#include "engine/render/texture.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"

using namespace vx;

namespace {

const float kFrame = 1.0f / 60;

class ActionRunning : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_.get());
    }
    void TearDown() override {
        Director::instance().getActionManager().setSpeed(1);
        scene_ = nullptr;
        Director::instance().reset();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().step(kFrame);
    }
    RefPtr<Scene> scene_;
};

TEST_F(ActionRunning, PausedAndOffStageNodesHoldStillAndCarryOnLater) {
    RefPtr<Node> paused = Node::create(), away = Node::create(), exited = Node::create();
    scene_->addChild(paused.get());
    scene_->addChild(exited.get());
    for (Node* n : {paused.get(), away.get(), exited.get()}) n->runAction(MoveBy::create(1.0, Vec2(60, 0)));

    frames(30);
    EXPECT_NEAR(paused->getPositionX(), 30, 1e-3);
    EXPECT_EQ(away->getPositionX(), 0);  // never on stage yet
    paused->pause();
    exited->removeFromParent(false);  // off stage, actions kept
    frames(100);
    EXPECT_NEAR(paused->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(exited->getPositionX(), 30, 1e-3);
    EXPECT_EQ(away->getPositionX(), 0);

    paused->resume();
    scene_->addChild(exited.get());
    scene_->addChild(away.get());
    frames(29);
    for (Node* n : {paused.get(), exited.get()}) EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    for (Node* n : {paused.get(), exited.get()}) {
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(n->getPositionX(), 60);
    }
    EXPECT_NEAR(away->getPositionX(), 30, 1e-3);
}

TEST_F(ActionRunning, TagsFindAndStopActions) {
    Node* n = Node::create();
    scene_->addChild(n);
    auto tagged = [](FiniteTimeAction* a, int tag) {
        a->setTag(tag);
        return a;
    };
    Action* move = n->runAction(tagged(MoveBy::create(1, Vec2(60, 0)), 1));
    Action* turn = n->runAction(tagged(RotateBy::create(1, 60), 2));
    n->runAction(tagged(ScaleTo::create(1, 3), 1));
    n->runAction(tagged(FadeTo::create(1, 0), 3));
    EXPECT_EQ(n->getActionByTag(2), turn);
    EXPECT_EQ(n->getActionByTag(1), move);  // the first of that tag
    EXPECT_EQ(n->getActionByTag(9), nullptr);

    frames(30);
    n->stopActionByTag(1);  // only the move
    EXPECT_EQ(n->getNumberOfRunningActions(), 3u);
    n->stopActionByTag(9);  // no such tag: nothing happens
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(n->getScale(), 1 + 2 * 0.75f, 1e-3);
    n->stopAllActionsByTag(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(n->getActionByTag(1), nullptr);
    frames(15);
    EXPECT_FLOAT_EQ(n->getRotation(), 60);
    EXPECT_NEAR(n->getScale(), 2.5f, 1e-3);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionRunning, ActionsMayStopOrRemoveTheirOwnNodeMidFrame) {
    RefPtr<Node> a = Node::create(), b = Node::create();
    scene_->addChild(a.get());
    scene_->addChild(b.get());
    bool ranAfter = false;
    // Stopping every action of the node from a call-back ends the sequence there.
    a->runAction(
        Sequence::create({DelayTime::create(0.1), CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                          CallFunc::create([&] { ranAfter = true; })}));
    a->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Taking the node out of the tree (its last owner) mid-sequence.
    b->runAction(Sequence::create(
        {DelayTime::create(0.1), RemoveSelf::create(), CallFunc::create([&] { ranAfter = true; })}));
    Node* bRaw = b.get();
    b = nullptr;
    frames(6);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    EXPECT_NE(scene_->getChildren()[0], bRaw);
    frames(60);
    EXPECT_FALSE(ranAfter);
    // The move came after the sequence in frame 6 and was stopped before its turn.
    EXPECT_NEAR(a->getPositionX(), 5, 1e-3);
}

// Counts calls that reach it after its destructor has begun (statics only then).
TEST_F(ActionRunning, ManagerSpeedScalesEveryActionsTime) {
    ActionManager& manager = Director::instance().getActionManager();
    Node* fast = Node::create();
    scene_->addChild(fast);
    int calls = 0;
    fast->runAction(Sequence::create({DelayTime::create(1.0), CallFunc::create([&] { ++calls; })}));
    manager.setSpeed(2);
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);  // 30 frames of 1/60 s at double speed make the second
    EXPECT_EQ(calls, 1);
}

struct FrameNode : Node, FrameDisplay {
    static inline int dying = 0, touchedWhileDying = 0;
    ~FrameNode() override { ++dying; }
    void setSpriteFrame(SpriteFrame* f) override {
        if (dying)
            ++touchedWhileDying;
        else
            frame = f;
    }
    SpriteFrame* getSpriteFrame() const override { return frame.get(); }
    RefPtr<SpriteFrame> frame;
};

TEST_F(ActionRunning, NodeDestroyedWhileAnimatingIsNotTouchedAgain) {
    RefPtr<Texture> tex = Texture::create(1, 1, {0xffffffffu});
    RefPtr<Animation> anim = Animation::create({SpriteFrame::createWithTexture(tex.get())}, 0.1f, 10);
    anim->setRestoreOriginalFrame(true);
    RefPtr<FrameNode> n = createAuto<FrameNode>();
    scene_->addChild(n.get());
    n->runAction(Sequence::create({Animate::create(anim.get()), DelayTime::create(1)}));
    frames(3);
    ASSERT_NE(n->frame.get(), nullptr);
    n->removeFromParent(false);  // actions still held for it
    n = nullptr;                 // the node goes; restoring its frame now would touch freed memory
    EXPECT_EQ(FrameNode::dying, 1);
    EXPECT_EQ(FrameNode::touchedWhileDying, 0);
    frames(3);
    EXPECT_EQ(Director::instance().getActionManager().getNumberOfRunningActions(), 0u);
}

}  // namespace
