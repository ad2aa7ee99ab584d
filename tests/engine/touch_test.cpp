/*
 * Sends touches straight to the Director's TouchDispatcher and checks which listeners hear them
 * and in what order. Listeners made by listen() append their name and "b" or "e" to a shared log,
 * so one string comparison covers both order and silence. The fixture starts a fresh scene for
 * each test and resets the Director after it.
 */
#include <gtest/gtest.h>

#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"

using namespace vx;

namespace {

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().step(1.0f / 60);
    }
    void TearDown() override { Director::instance().reset(); }

    // `claim` is what onBegan returns, which decides whether the listener gets the end of the
    // touch as well. With a null node the listener is left unregistered, so that the test can add
    // it with a fixed priority.
    TouchListener* listen(Node* node, std::string name, bool claim, bool swallow) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallow);
        l->onBegan = [this, name, claim](Touch*) {
            log += name + "b ";
            return claim;
        };
        l->onEnded = [this, name](Touch*) { log += name + "e "; };
        if (node)
            dispatcher().addListener(l, node);
        return l;
    }
    TouchDispatcher& dispatcher() { return Director::instance().getTouchDispatcher(); }

    Scene* scene = nullptr;
    std::string log;
};

TEST_F(TouchTest, TopMostDrawnHearsFirstAndSwallowingStopsTheRest) {
    Node* low = Node::create();
    Node* high = Node::create();
    // `high` is added first but has the larger z, so the expected order can come only from z and
    // not from the order of adding.
    scene->addChild(high, 2);
    scene->addChild(low, 1);
    listen(low, "low", true, false);
    listen(high, "high", true, true);
    dispatcher().touchBegan({10, 10});
    dispatcher().touchEnded({10, 10});
    EXPECT_EQ(log, "highb highe ");

    log.clear();
    high->setLocalZOrder(0);  // now drawn below `low`
    dispatcher().touchBegan({10, 10});
    dispatcher().touchEnded({10, 10});
    // `low` now hears first and claims without swallowing, so `high` still gets the touch, and the
    // end follows in the same order.
    EXPECT_EQ(log, "lowb highb lowe highe ");
}

TEST_F(TouchTest, FixedPrioritiesWrapTheSceneGraphListeners) {
    Node* n = Node::create();
    scene->addChild(n);
    listen(n, "node", false, false);
    auto* first = listen(nullptr, "first", false, false);
    auto* last = listen(nullptr, "last", false, false);
    // Added in the reverse of the expected order: -5 goes before the scene's listeners and 5 after
    // them, whenever they were added.
    dispatcher().addListenerWithFixedPriority(last, 5);
    dispatcher().addListenerWithFixedPriority(first, -5);
    dispatcher().touchBegan({0, 0});
    EXPECT_EQ(log, "firstb nodeb lastb ");
}

TEST_F(TouchTest, HiddenOrDetachedNodesAndDisabledListenersHearNothing) {
    Node* parent = Node::create();
    Node* n = Node::create();
    scene->addChild(parent);
    parent->addChild(n);
    auto* l = listen(n, "n", true, false);
    parent->setVisible(false);
    dispatcher().touchBegan({0, 0});
    parent->setVisible(true);
    l->setEnabled(false);
    dispatcher().touchBegan({0, 0});
    l->setEnabled(true);
    // The extra reference keeps the node alive while it is out of the scene, so the third touch
    // meets a detached node and not a destroyed one.
    n->retain();
    n->removeFromParent();
    dispatcher().touchBegan({0, 0});
    EXPECT_EQ(log, "");
    n->release();
    AutoreleasePool::current().drain();  // the node goes, and its listeners with it
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(TouchTest, ListenersRemovedOrAddedDuringDispatchAreSafe) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 2);
    scene->addChild(b, 1);
    auto* la = TouchListener::create();
    TouchListener* lb = listen(b, "b", true, false);
    la->onBegan = [&](Touch*) {
        log += "a ";
        // `lb` is still waiting for this very touch, since `b` is drawn below `a`. The callback
        // then removes the listener it is running in and adds a new one; none of the three may
        // disturb the dispatch, and neither `lb` nor the new listener hears this touch.
        dispatcher().removeListener(lb);
        dispatcher().removeListener(la);
        listen(b, "new", true, false);
        return false;
    };
    dispatcher().addListener(la, a);
    dispatcher().touchBegan({0, 0});
    EXPECT_EQ(log, "a ");
    // No listener claimed the first touch, so its end adds nothing to the log; the next touch
    // finds the new listener alone.
    dispatcher().touchEnded({0, 0});
    dispatcher().touchBegan({0, 0});
    EXPECT_EQ(log, "a newb ");
}

}  // namespace
