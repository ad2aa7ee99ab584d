/*
 * Checks node trees by what they report: drawing order, transforms, cascaded opacity and colour,
 * life-cycle calls, lookup, and the window size under two fitting policies. Most tests build a
 * loose tree and query it without running it. The life-cycle test needs a running scene, because
 * entering follows from runWithScene and the shown call from the first step. The Director is a
 * single shared instance, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include "engine/runtime/director.h"
#include "engine/scene/scene.h"

using namespace vx;

namespace {

// Writes down life-cycle calls as they arrive. Each override logs first and then calls Node's
// version, which passes the call on to the children, so a parent is listed before its descendants.
struct Tracker : Node {
    // Must be set before the node enters a running tree, as the overrides use it without a null
    // check.
    std::vector<std::string>* events = nullptr;
    void onEnter() override {
        events->push_back("enter " + getName());
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        events->push_back("shown " + getName());
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        events->push_back("exit " + getName());
        Node::onExit();
    }
};

class NodeTest : public ::testing::Test {
protected:
    void TearDown() override { Director::instance().reset(); }
};

TEST_F(NodeTest, EqualZKeepsOrderOfArrivalAndLowerZDrawsFirst) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    root->addChild(a, 1);
    root->addChild(b, 0);
    root->addChild(c, 1);
    root->addChild(d, -1);
    root->sortAllChildren();
    // By z: d at -1, b at 0, then a and c, which share 1 and stay in the order they were added.
    std::vector<Node*> expect{d, b, a, c};
    EXPECT_EQ(root->getChildren(), expect);
    a->setLocalZOrder(1);  // unchanged z keeps its place
    c->setLocalZOrder(-1);  // joins d; arrived earlier, so drawn before d
    root->sortAllChildren();
    expect = {c, d, b, a};
    EXPECT_EQ(root->getChildren(), expect);
}

TEST_F(NodeTest, TransformsComposeAnchorScaleRotationAndInvert) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    child->setRotation(90);  // clockwise
    parent->addChild(child);

    // The anchor (10, 5) sits at the child's position.
    Vec2 anchorWorld = child->convertToWorldSpace({10, 5});
    // The parent doubles the child's position and adds its own: 100 + 2 × 10 = 120 and 50 + 2 × 0
    // = 50. Rotation does not matter at the anchor.
    EXPECT_NEAR(anchorWorld.x, 120, 1e-4);
    EXPECT_NEAR(anchorWorld.y, 50, 1e-4);
    // A point right of the anchor turns clockwise to below it.
    Vec2 right = child->convertToWorldSpace({20, 5});
    // The point is 10 right of the anchor. The quarter turn makes that 10 down, the parent doubles
    // it to 20, and with y pointing up the result is 50 - 20 = 30.
    EXPECT_NEAR(right.x, 120, 1e-4);
    EXPECT_NEAR(right.y, 30, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);

    // The box is in the parent's space, so the parent's scale of 2 is absent. The quarter turn
    // swaps 20 × 10 into 10 × 20, centred on the child's position.
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 10, 1e-4);
    EXPECT_NEAR(box.size.height, 20, 1e-4);
    EXPECT_NEAR(box.midX(), 10, 1e-4);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(128);
    EXPECT_EQ(mid->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);  // mid does not cascade
    mid->setCascadeOpacityEnabled(true);
    // Switching the cascade on takes effect at once for opacity set earlier.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    leaf->setOpacity(128);
    // 128 × 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);

    root->setCascadeColorEnabled(true);
    root->setColor({255, 0, 128});
    EXPECT_EQ(mid->getDisplayedColor(), (Color3B{255, 0, 128}));
    // Colour has its own switch: mid passes on opacity but not colour, so the leaf stays white.
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B::white());
}

TEST_F(NodeTest, EnterExitAndShownReachTheWholeTreeInOrder) {
    std::vector<std::string> events;
    auto make = [&](const char* name) {
        auto* t = new Tracker();
        t->events = &events;
        t->setName(name);
        // Hands the reference from new to the pool; after that the tree keeps the node alive
        // through addChild.
        t->autorelease();
        return t;
    };
    Scene* scene = Scene::create();
    Tracker* a = make("a");
    Tracker* b = make("b");
    scene->addChild(a);
    a->addChild(b);
    Director::instance().runWithScene(scene);
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "enter b"}));
    Director::instance().step(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "enter b", "shown a", "shown b"}));

    // Added to a running parent: entered at once.
    events.clear();
    Tracker* c = make("c");
    a->addChild(c);
    // The parent has already been shown, so both calls come inside addChild without another step.
    EXPECT_EQ(events, (std::vector<std::string>{"enter c", "shown c"}));
    events.clear();
    a->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"exit a", "exit b", "exit c"}));
    EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, LookupByTagAndName) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    root->addChild(a, 0, 7);
    a->addChild(b, 0, "deep");
    EXPECT_EQ(root->getChildByTag(7), a);
    // getChildByName looks at direct children, while findByName also searches further down.
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->findByName("deep"), b);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
}

TEST_F(NodeTest, FixedWidthAndFixedHeightPolicies) {
    Director& d = Director::instance();
    d.setFrameSize({540, 960});  // 9:16
    d.setDesignResolution(320, 480, ResolutionPolicy::FixedWidth);
    EXPECT_FLOAT_EQ(d.getWinSize().width, 320);
    // The width fixes the scale at 540 / 320 = 1.6875, and the height follows as 960 / 1.6875 =
    // 568.889.
    EXPECT_NEAR(d.getWinSize().height, 568.889f, 1e-3);
    d.setFrameSize({768, 1024});  // 3:4
    d.setDesignResolution(320, 480, ResolutionPolicy::FixedHeight);
    EXPECT_FLOAT_EQ(d.getWinSize().height, 480);
    // Now the height decides: 1024 / 480 = 2.1333, and 768 / 2.1333 = 360.
    EXPECT_FLOAT_EQ(d.getWinSize().width, 360);
    Vec2 topLeft = d.pixelToDesign({0, 0});
    // Pixels count down from the top and design units up from the bottom, so pixel row 0 is y =
    // 480.
    EXPECT_NEAR(topLeft.y, 480, 1e-3);
    d.setFrameSize({640, 960});
    d.setDesignResolution(320, 480, ResolutionPolicy::ShowAll);
}

}  // namespace
