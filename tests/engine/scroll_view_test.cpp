/*
 * Plays touches and timed scrolls on a ScrollView in a headless 320 × 480 scene and checks where
 * its inner container ends up. The fixture builds the scene and runs one frame before each test,
 * and resets the Director afterwards. Tests start from a jump to one end, then flick or scroll,
 * run frames through the driver and read y().
 */
#include <gtest/gtest.h>

#include "engine/platform/headless/driver.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scroll_view.h"

using namespace vx;

namespace {

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().setDesignResolution(320, 480, ResolutionPolicy::ShowAll);
        scene = Scene::create();
        view = ScrollView::create();
        view->setContentSize({320, 480});
        // 1480 - 480 = 1000, so y runs from -1000 with the top in view to 0 with the bottom in
        // view.
        view->setInnerContainerSize({320, 1480});  // 1000 points to scroll
        scene->addChild(view);
        Director::instance().runWithScene(scene);
        driver.frames(1);
    }
    void TearDown() override { Director::instance().reset(); }
    float y() const { return view->getInnerContainerPosition().y; }
    // A quick upward flick of `dy` points over a few frames.
    void flick(float dy) {
        driver.touchDown({160, 200});
        driver.frames(1);
        // The drag is split into four equal moves a frame apart, so a `dy` of 200 moves 50 points
        // per frame and the release has a speed to glide on with.
        for (int i = 1; i <= 4; ++i) {
            driver.touchMove({160, 200 + dy * i / 4});
            driver.frames(1);
        }
        driver.touchUp({160, 200 + dy});
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    HeadlessDriver driver;
};

TEST_F(ScrollViewTest, JumpsAndPercentagesMapTopAndBottom) {
    view->jumpToTop();
    EXPECT_FLOAT_EQ(y(), -1000);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(y(), 0);
    // Percentages count from the top: -1000 + 25% of 1000 = -750.
    view->jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(y(), -750);
}

TEST_F(ScrollViewTest, ScrollToPercentArrivesWhenItsTimeIsUp) {
    view->jumpToBottom();
    view->scrollToPercentVertical(0, 0.5f);
    driver.frames(15);
    // Half the time has passed. The loose bounds ask only that the scroll is under way, whatever
    // its easing curve.
    EXPECT_LT(y(), -100);
    EXPECT_GT(y(), -1000);
    driver.frames(15);
    EXPECT_FLOAT_EQ(y(), -1000);
}

TEST_F(ScrollViewTest, InertiaGlidesOnAfterAFlickAndStops) {
    view->jumpToTop();
    view->setBounceEnabled(false);
    flick(200);  // drag the container up: towards the bottom of the picture
    float released = y();
    // The container follows the finger one to one: -1000 + 200 = -800.
    EXPECT_NEAR(released, -800, 1);
    driver.frames(10);
    EXPECT_GT(y(), released + 20);
    driver.seconds(5);
    float settled = y();
    driver.frames(10);
    EXPECT_FLOAT_EQ(y(), settled);
    EXPECT_LE(settled, 0);
}

TEST_F(ScrollViewTest, WithoutBounceTheEndsHoldWithBounceTheySpringBack) {
    view->jumpToBottom();
    view->setBounceEnabled(false);
    // With inertia off too, the drag itself is all that could push the container past the end.
    view->setInertiaScrollEnabled(false);
    flick(100);
    EXPECT_FLOAT_EQ(y(), 0);

    view->setBounceEnabled(true);
    flick(100);
    // Read straight after the release, before frames are run for the spring back.
    EXPECT_GT(y(), 10);  // stretched past the end
    driver.seconds(2);
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, TouchSwitchAndSwallowing) {
    int heardBelow = 0;
    auto* below = TouchListener::create();
    below->onBegan = [&](Touch*) {
        ++heardBelow;
        // Declining the touch still counts it, so the listener hears one began for each flick that
        // gets through to it.
        return false;
    };
    Director::instance().getTouchDispatcher().addListenerWithFixedPriority(below, 1);
    view->jumpToTop();
    flick(50);
    EXPECT_EQ(heardBelow, 0);  // swallowed by the scroll view
    view->setSwallowTouches(false);
    flick(50);
    EXPECT_EQ(heardBelow, 1);
    view->setTouchEnabled(false);
    // A glide still running would change y() by itself and spoil the comparison below.
    driver.seconds(3);  // let the last flick glide out
    float before = y();
    flick(50);
    EXPECT_FLOAT_EQ(y(), before);
    EXPECT_EQ(heardBelow, 2);
}

}  // namespace
