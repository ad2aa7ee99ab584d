// The menu and the loading screen drawn headless. Set VEXA_MENU_SHOTS to a
// folder to keep the pictures.
#include <cstdlib>

#include "engine/platform/frame.h"
#include "engine/runtime/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "menus_env.h"
#include "screens/loading_layer.h"
#include "screens/main_layer.h"
#include "support/paths.h"

namespace {

std::string shotPath(const std::string& name) {
    const char* dir = std::getenv("VEXA_MENU_SHOTS");
    return (dir && *dir ? std::string(dir) : vt::makeTempDir("shots")) + "/" + name;
}

}  // namespace

class MenuPictureTest : public MenusEnv {};

TEST_F(MenuPictureTest, MainMenuAndOpenColumn) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    driver.seconds(1.5);
    vx::FrameRenderer renderer;
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu.png")));
    driver.tap(at(menu->getSettingItem()));
    driver.seconds(0.3);
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu_opening.png")));
    driver.seconds(0.5);
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu_open.png")));
    driver.tap(at(menu->getKefuItem()));
    driver.seconds(0.5);
    ASSERT_TRUE(renderer.saveShot(shotPath("main_menu_kefu.png")));
}

TEST_F(MenuPictureTest, LoadingScreen) {
    vx::Scene* scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene);
    driver.frames(1);
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_TRUE(layer);
    scene->addChild(layer);
    layer->setProgressNow(0.5f);
    driver.seconds(0.5);
    vx::FrameRenderer renderer;
    ASSERT_TRUE(renderer.saveShot(shotPath("loading.png")));
}
