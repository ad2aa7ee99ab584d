// The tutorial's mask: dark outside its openings, clear inside them, and its
// gate lets only touches inside the allowed places through.
#include <gtest/gtest.h>

#include "engine/platform/frame.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "level/guide_mask.h"

namespace {

class MaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vx::Director::instance().reset();
        scene = vx::RefPtr<vx::Scene>(vx::Scene::create());
        vx::Director::instance().runWithScene(scene.get());
        // White under the mask, so darkness shows as a lower red value.
        scene->addChild(vx::ColorLayer::create({255, 255, 255, 255}));
        // A clipped picture drawn before the mask, as the board is.
        vx::ClippingNode* before =
            vx::ClippingNode::create(vx::ColorLayer::create({255, 255, 255, 255}, 200, 200));
        before->addChild(vx::ColorLayer::create({255, 255, 255, 255}));
        scene->addChild(before);
        mask = WhiteLayer::create();
        scene->addChild(mask, 1);
    }
    void TearDown() override { vx::Director::instance().reset(); }
    // Red of the pixel under a design point.
    int red(const vx::Vec2& p) {
        const vx::Framebuffer& fb = renderer.render();
        vx::Size win = vx::Director::instance().getWinSize();
        int x = static_cast<int>(p.x / win.width * fb.width());
        int y = fb.height() - 1 - static_cast<int>(p.y / win.height * fb.height());
        return static_cast<int>(fb.pixel(x, y) & 0xff);
    }
    vx::RefPtr<vx::Scene> scene;
    WhiteLayer* mask = nullptr;
    vx::FrameRenderer renderer;
};

TEST_F(MaskTest, DarkOutsideItsOpeningsOnly) {
    mask->addHighlight({100, 100, 40, 40});
    int inside = red({120, 120}), outside = red({60, 300}), corner = red({5, 5});
    EXPECT_GT(inside, 240);
    EXPECT_LT(outside, 120);
    EXPECT_LT(corner, 120);
    mask->setDarkShown(false);
    EXPECT_GT(red({60, 300}), 240);
}

TEST_F(MaskTest, GateLetsThroughOnlyTheAllowedPlaces) {
    int heard = 0;
    vx::TouchListener* below = vx::TouchListener::create();
    below->onBegan = [&heard](vx::Touch*) {
        ++heard;
        return false;
    };
    vx::Director::instance().getTouchDispatcher().addListener(below, scene.get());
    auto& touches = vx::Director::instance().getTouchDispatcher();
    mask->allowTouchIn({100, 100, 40, 40});
    touches.touchBegan({120, 120});
    touches.touchEnded({120, 120});
    touches.touchBegan({10, 10});
    touches.touchEnded({10, 10});
    EXPECT_EQ(heard, 1);
    mask->setGateEnabled(false);
    touches.touchBegan({10, 10});
    touches.touchEnded({10, 10});
    EXPECT_EQ(heard, 2);
    vx::Director::instance().getTouchDispatcher().removeListener(below);
}

}  // namespace
