// Sprites, labels, menus and clipping nodes: what they emit and how menus
// answer touches.
#include <gtest/gtest.h>

#include "engine/action/animate.h"
#include "engine/platform/headless/driver.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "support/paths.h"

using namespace vx;

namespace {

// Sets up a 640 × 960 frame over a 320 × 480 design with content scale 2, so that two texture
// pixels make one point. Sizes and positions expected in these tests are in points.
class SceneKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& d = Director::instance();
        d.setFrameSize({640, 960});
        d.setDesignResolution(320, 480, ResolutionPolicy::ShowAll);
        d.setContentScaleFactor(2);
        Files::instance().setSearchPaths({vt::fixture("engine")});
        scene = Scene::create();
        d.runWithScene(scene);
        driver.frames(1);
    }
    void TearDown() override {
        Director::instance().reset();
        // The content scale is put back by hand so that other tests sharing the Director do not
        // get halved sprite sizes.
        Director::instance().setContentScaleFactor(1);
    }
    DrawList commands() {
        DrawList list;
        // Rendering does not step the clock, so a test can change a node and look at the new
        // commands straight away.
        Director::instance().render(list);
        return list;
    }
    // The rectangle is in pixels of a new, fully white 64 × 64 texture; 40 × 20 here becomes a
    // sprite of 20 × 10 points.
    SpriteFrame* frame(float x, float y, float w, float h, bool rotated = false) {
        auto* t = Texture::create(64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu));
        return SpriteFrame::create(t, Rect(x, y, w, h), rotated, Vec2(), Size(w, h));
    }

    Scene* scene = nullptr;
    HeadlessDriver driver;
};

TEST_F(SceneKitTest, SpriteSizeIsInPointsAndItsQuadSitsOnTheAnchor) {
    Sprite* s = Sprite::createWithSpriteFrame(frame(0, 0, 40, 20));
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 100);
    scene->addChild(s);
    EXPECT_EQ(s->getContentSize(), Size(20, 10));  // content scale 2
    DrawList list = commands();
    ASSERT_EQ(list.size(), 1u);
    const QuadCommand& q = list.commands()[0].quad;
    EXPECT_EQ(q.size, Size(20, 10));
    Vec2 origin = q.transform.apply({0, 0});
    // The anchor is the middle of the sprite, so the corner lies half a size back: 100 - 10 = 90
    // and 100 - 5 = 95.
    EXPECT_NEAR(origin.x, 90, 1e-4);
    EXPECT_NEAR(origin.y, 95, 1e-4);
    s->setOpacity(0);
    // A fully transparent sprite emits no command at all, rather than an invisible quad.
    EXPECT_EQ(commands().size(), 0u);
}

TEST_F(SceneKitTest, FrameAnimationShowsEachFrameOnASprite) {
    SpriteFrame* a = frame(0, 0, 10, 10);
    SpriteFrame* b = frame(10, 0, 10, 10);
    Sprite* s = Sprite::createWithSpriteFrame(a);
    scene->addChild(s);
    s->runAction(Animate::create(Animation::create({a, b}, 0.5f)));
    // 0.25 s is inside the first frame's half second. The next wait brings the total to 0.75 s,
    // well inside the second's, so neither check sits on a change.
    driver.seconds(0.25);
    EXPECT_EQ(s->getSpriteFrame(), a);
    driver.seconds(0.5);
    EXPECT_EQ(s->getSpriteFrame(), b);
}

TEST_F(SceneKitTest, SpriteFromImageFileAndMissingPicturesGiveNull) {
    Sprite* s = Sprite::create("red4.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(2, 2));
    // A missing picture gives null instead of an empty sprite, so callers have to check the
    // result.
    EXPECT_EQ(Sprite::create("no-such.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
}

TEST_F(SceneKitTest, BitmapLabelMeasuresItsGlyphsWithKerning) {
    LabelBMFont* l = LabelBMFont::create("AB", "tiny.fnt");
    ASSERT_NE(l, nullptr);
    scene->addChild(l);
    // A (advance 9) kerned -1 against B, then B's advance 11: 19 px; one line of 14 px.
    EXPECT_NEAR(l->getContentSize().width, 9.5, 0.01);
    // 14 px at content scale 2 is 7 points; the second line below doubles that to 14.
    EXPECT_NEAR(l->getContentSize().height, 7, 0.01);
    // One quad per glyph.
    EXPECT_EQ(commands().size(), 2u);
    l->setString("A\nA");
    EXPECT_NEAR(l->getContentSize().height, 14, 0.01);
    EXPECT_EQ(HeadlessDriver::text(l), "A\nA");
    EXPECT_EQ(LabelBMFont::create("x", "missing.fnt"), nullptr);
}

TEST_F(SceneKitTest, SystemFontLabelRendersChineseTextToATexture) {
    LabelTTF* l = LabelTTF::create("网络无法连接,请重试!", "", 12);
    ASSERT_NE(l, nullptr);
    // Eleven full-width characters would take about 132 points. The bound is loose because the
    // font depends on the system.
    EXPECT_GT(l->getContentSize().width, 60);  // eleven characters at 12 points
    EXPECT_GT(l->getContentSize().height, 10);
    Texture* t = l->getTexture();
    ASSERT_NE(t, nullptr);
    int inked = 0;
    // The top byte of a pixel is its alpha. Counting those more than half opaque shows that glyphs
    // were really drawn, which the size alone would not.
    for (int i = 0; i < t->width() * t->height(); ++i) inked += (t->pixels()[i] >> 24) > 128;
    EXPECT_GT(inked, 100);
    float before = l->getContentSize().width;
    l->setString("OK");
    EXPECT_LT(l->getContentSize().width, before);
    EXPECT_EQ(HeadlessDriver::text(l), "OK");
}

TEST_F(SceneKitTest, MenuPressShowsPressedPictureAndReleaseOnItemActivates) {
    // The three pictures look the same, but they must be separate nodes because the item switches
    // between them by visibility.
    Sprite* normal = Sprite::createWithSpriteFrame(frame(0, 0, 40, 40));
    Sprite* pressed = Sprite::createWithSpriteFrame(frame(0, 0, 40, 40));
    Sprite* disabled = Sprite::createWithSpriteFrame(frame(0, 0, 40, 40));
    int presses = 0;
    Ref* sender = nullptr;
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, disabled, [&](Ref* s) {
        ++presses;
        sender = s;
    });
    item->setPosition(100, 100);  // covers 90..110
    Menu* menu = Menu::createWithItem(item);
    scene->addChild(menu);

    driver.touchDown({105, 105});
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    driver.touchMove({150, 150});  // off the item: back to normal
    EXPECT_TRUE(normal->isVisible());
    // The press began on the item but ends off it, so it does not activate.
    driver.touchUp({150, 150});
    EXPECT_EQ(presses, 0);

    driver.tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sender, item);

    // Two ways to block a tap are tried in turn: first a disabled item in an enabled menu, then an
    // enabled item in a disabled menu. The count must stay at 1 through both.
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    driver.tap({100, 100});
    item->setEnabled(true);
    menu->setEnabled(false);
    driver.tap({100, 100});
    EXPECT_EQ(presses, 1);
}

TEST_F(SceneKitTest, ClippingNodeWrapsChildrenInAStencilScope) {
    Sprite* stencil = Sprite::createWithSpriteFrame(frame(0, 0, 10, 10));
    ClippingNode* clip = ClippingNode::create(stencil);
    // Neither value affects the number of commands; both must travel with StencilBegin, where they
    // are read back below.
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    clip->addChild(Sprite::createWithSpriteFrame(frame(0, 0, 20, 20)));
    scene->addChild(clip);
    DrawList list = commands();
    // The order carries the meaning: begin, the stencil's own quad, the switch to content, the
    // child's quad, end. A child quad before StencilContent would become part of the mask.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.commands()[0].kind, CommandKind::StencilBegin);
    EXPECT_FLOAT_EQ(list.commands()[0].alphaThreshold, 0.5f);
    EXPECT_TRUE(list.commands()[0].inverted);
    EXPECT_EQ(list.commands()[1].kind, CommandKind::Quad);
    EXPECT_EQ(list.commands()[2].kind, CommandKind::StencilContent);
    EXPECT_EQ(list.commands()[3].kind, CommandKind::Quad);
    EXPECT_EQ(list.commands()[4].kind, CommandKind::StencilEnd);
    EXPECT_TRUE(stencil->isRunning());  // the stencil lives with the node
}

}  // namespace
