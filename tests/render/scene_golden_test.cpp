// Whole scenes through the node tree, the director and the rasterizer: a
// bitmap-font label and a particle effect at a fixed time.
#include <gtest/gtest.h>

#include "engine/platform/frame.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "render_support.h"
#include "support/paths.h"

using namespace vx;

namespace {

class SceneGolden : public ::testing::Test {
protected:
    void SetUp() override {
        Director& d = Director::instance();
        d.setFrameSize({96, 64});
        d.setDesignResolution(48, 32, ResolutionPolicy::ShowAll);
        d.setContentScaleFactor(2);
        Files::instance().setSearchPaths({vt::fixture("engine")});
        scene = Scene::create();
        scene->addChild(ColorLayer::create({20, 30, 60, 255}));
        d.runWithScene(scene);
        driver.frames(1);
    }
    void TearDown() override {
        Director::instance().reset();
        Director::instance().setContentScaleFactor(1);
        Director::instance().setFrameSize({640, 960});
        Director::instance().setDesignResolution(320, 480, ResolutionPolicy::ShowAll);
    }
    Scene* scene = nullptr;
    HeadlessDriver driver;
    FrameRenderer frame;
};

TEST_F(SceneGolden, BitmapFontLabelOnTwoLines) {
    LabelBMFont* l = LabelBMFont::create("AB\nBA", "tiny.fnt", 0, TextAlign::Center);
    ASSERT_NE(l, nullptr);
    l->setPosition(24, 16);
    l->setColor({255, 200, 0});
    scene->addChild(l);
    const Framebuffer& fb = frame.render();
    EXPECT_TRUE(rt::matchesGolden(fb, "scene_bmfont"));
    // The glyphs are tinted yellow: four glyph boxes of 8 or 10 by 12 font
    // pixels, drawn at one framebuffer pixel per font pixel.
    int yellow = 0;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) yellow += fb.color(x, y) == Color4B{255, 200, 0, 255};
    EXPECT_EQ(yellow, 2 * (8 + 10) * 12);
    EXPECT_EQ(fb.color(1, 1), (Color4B{20, 30, 60, 255}));
}

TEST_F(SceneGolden, AdditiveParticlesAtAFixedTime) {
    ParticleSystem* p = ParticleSystem::create("bubbles.plist");
    ASSERT_NE(p, nullptr);
    p->setSeed(3);
    p->setPosition(24, 4);
    scene->addChild(p);
    driver.seconds(0.3);
    const Framebuffer& fb = frame.render();
    EXPECT_TRUE(rt::matchesGolden(fb, "scene_particles"));
    // Light adds up: somewhere the red texture brightened the blue background.
    int brighter = 0;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) brighter += fb.color(x, y).r > 40;
    EXPECT_GT(brighter, 10);
}

}  // namespace
