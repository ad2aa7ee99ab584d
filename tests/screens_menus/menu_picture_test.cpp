// The menu and the loading screen drawn headless: what a player sees changes
// where it should. Set VEXA_MENU_SHOTS to a folder to keep the pictures.
#include <cstdlib>

#include "engine/platform/frame.h"
#include "engine/runtime/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "menus_env.h"
#include "screens/loading_layer.h"
#include "screens/main_layer.h"
#include "support/paths.h"

namespace {

// An unset variable and an empty one are treated alike: the picture goes to a temporary folder, so
// saving works without any set-up.
std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("VEXA_MENU_SHOTS");
    return (dir && *dir ? std::string(dir) : vt::makeTempDir("shots")) + "/" + name;
}

// Brightness (r + g + b) of the frame pixel under a design point.
int brightness(const vx::Framebuffer& fb, vx::Vec2 design) {
    // Nodes are placed in design units but the framebuffer is read in pixels, so the point is
    // converted first and then cut down to whole pixels. It must lie inside the frame.
    vx::Vec2 px = vx::Director::instance().getDesignToPixel().apply(design);
    vx::Color4B c = fb.color(static_cast<int>(px.x), static_cast<int>(px.y));
    return c.r + c.g + c.b;
}

}  // namespace

class MenuPictureTest : public MenusEnv {};

TEST_F(MenuPictureTest, ColumnAppearsAndThePanelDimsTheMenu) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    driver.seconds(1.5);
    vx::FrameRenderer renderer;
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu.png")));
    // Taken while the column is closed: the hidden button already has its place, so the same pixel
    // can be compared before and after opening.
    vx::Vec2 leave = at(menu->getLeaveGameItem());
    // Ten units in from the left and the top, where the dark layer reaches.
    vx::Vec2 corner(10, vx::Director::instance().getWinSize().height - 10);
    int leaveClosed = brightness(renderer.framebuffer(), leave);
    int cornerBright = brightness(renderer.framebuffer(), corner);

    driver.tap(at(menu->getSettingItem()));
    driver.seconds(0.8);
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu_open.png")));
    EXPECT_NE(brightness(renderer.framebuffer(), leave), leaveClosed) << "the leave button shows";

    driver.tap(at(menu->getKefuItem()));
    driver.seconds(0.5);
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu_kefu.png")));
    // Asks for a drop of more than a quarter: a corner of 600 must fall below 450.
    EXPECT_LT(brightness(renderer.framebuffer(), corner), cornerBright * 3 / 4)
        << "the dark layer covers the menu";
}

TEST_F(MenuPictureTest, LoadingBarMovesRight) {
    vx::Scene* scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene);
    driver.frames(1);
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_TRUE(layer);
    scene->addChild(layer);
    driver.frames(1);
    vx::Sprite* bar = layer->getProgressSprite();
    // With the anchor in the middle, 0.4 of the width to the left is a tenth of the width inside
    // the left end, for example 80 units off the centre of a bar 200 wide.
    vx::Vec2 left = at(bar) - vx::Vec2(bar->getContentSize().width * 0.4f, 0);
    vx::FrameRenderer renderer;
    renderer.render();
    int covered = brightness(renderer.framebuffer(), left);
    // Half progress passes the probed point near the left end. The point was worked out before the
    // change, so both readings are of the same pixel.
    layer->setProgressNow(0.5f);
    ASSERT_TRUE(renderer.saveShot(shotPath("loading.png")));
    EXPECT_NE(brightness(renderer.framebuffer(), left), covered) << "the bar's left part is uncovered";
}
