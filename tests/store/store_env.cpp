/*
 * Brings the engine and game singletons, which outlive a single test, to a known state before each
 * test and clears them again afterwards. SetUp() works from the outside in: clock, folders and
 * screen first, then hooks and host, then the message pump and the shops that use them. The
 * helpers build on that state, so they are of use only between SetUp() and TearDown().
 */
#include "store_env.h"

#include "app/app_hooks.h"
#include "app/game_util.h"
#include "app/global_schedule.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/base/clock.h"
#include "engine/platform/frame.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/scene.h"
#include "host/desktop_host.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "progress/progress_hooks.h"
#include "screens/map_screens.h"
#include "screens/shop_hooks.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_scene.h"
#include "store/store_screens.h"
#include "support/paths.h"

void StoreEnv::SetUp() {
    assets = std::string(VEXA_BINARY_DIR) + "/assets";
    // A skip here still leads to TearDown(), which therefore has to cope with a setup that never
    // got further than this line.
    if (!vx::Files::fileExists(assets + "/iphone-hd/shop/shop.plist"))
        GTEST_SKIP() << "this build has no asset tree";
    // A fixed time keeps anything that counts by the clock independent of the machine's date.
    vx::Clock::set(kNow);
    auto& director = vx::Director::instance();
    director.reset();
    auto& files = vx::Files::instance();
    files.setAssetRoot(assets);
    dataDir = vt::makeTempDir("store");
    files.setWritableDir(dataDir);
    // Must follow setWritableDir(), so that settings are read from this test's empty folder and
    // not from the previous one.
    vx::Settings::instance().reload();
    director.setFrameSize({540, 888});
    WinResolutionUtil::winResolution();
    vx::SpriteFrameCache::instance().removeAll();
    vx::TextureCache::instance().removeAll();
    vx::AudioEngine::instance().setBackend(nullptr);
    HostBridge::clear();
    // The hooks are emptied before installProgressHooks() fills them; the other way round its work
    // would be lost.
    AppHooks::instance() = AppHooks();
    HeartSystemUtil::destroyInstance();
    GameData::destroyInstance();
    installProgressHooks();
    DesktopHost::install();
    GameUtil::globalSchedule = GlobalSchedule::create();
    GameUtil::globalSchedule->start();
    registerShops();
    HeartSystemUtil::getInstance();
}

void StoreEnv::TearDown() {
    // The scenes go first, while the pump, the hooks and the game data that their nodes may use
    // still exist.
    vx::Director::instance().reset();
    Navigation::unregisterScene("levelMap");
    ShopHooks::unregisterOpener(ShopKind::Hearts);
    ShopHooks::unregisterOpener(ShopKind::Premium);
    // The pump is null when the setup was skipped.
    if (GameUtil::globalSchedule) GameUtil::globalSchedule->stop();
    GameUtil::globalSchedule = nullptr;
    DesktopHost::uninstall();
    AppHooks::instance() = AppHooks();
    HostBridge::clear();
    HeartSystemUtil::destroyInstance();
    GameData::destroyInstance();
    vx::SpriteFrameCache::instance().removeAll();
    vx::TextureCache::instance().removeAll();
    vx::Files::instance().setSearchPaths({});
    vx::Files::instance().setAssetRoot("");
    vx::Director::instance().setContentScaleFactor(1.0f);
    vx::Clock::clear();
}

vx::Scene* StoreEnv::runShopScene() {
    auto& files = vx::Files::instance();
    // Each folder goes in front of the earlier ones, so mapImage is searched first and shop last
    // of the four. The sheets below are named without a folder and depend on these paths.
    for (const char* dir : {"shop", "tip", "gift", "mapImage"})
        files.addSearchPathFront(WinResolutionUtil::typePathStr + dir);
    for (const char* sheet : {"shop.plist", "shop_new.plist", "tip.plist", "gift.plist"})
        vx::SpriteFrameCache::instance().addSheet(sheet);
    vx::Scene* scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene);
    driver.frames(1);
    return scene;
}

SmallLevelLayer* StoreEnv::openMap() {
    registerMapScreens();
    SmallLevelScene* scene = SmallLevelScene::create(1, false, 0, false);
    if (!scene) return nullptr;
    vx::Director::instance().runWithScene(scene);
    // Textures load on a worker thread. Waiting for it before each frame makes the number of
    // frames needed independent of the machine's speed, and the limit of 1200 ends a load that
    // never finishes.
    for (int i = 0; i < 1200 && !SmallLevelLayer::getInstance(); ++i) {
        vx::TextureCache::instance().waitForWorker();
        driver.frames(1);
    }
    driver.frames(1);
    return SmallLevelLayer::getInstance();
}

void StoreEnv::tapNode(const vx::Node* node) {
    ASSERT_NE(node, nullptr);
    driver.tap(vx::HeadlessDriver::worldPosition(node));
}

std::string StoreEnv::shot(const std::string& name) {
    std::string dir = std::string(VEXA_BINARY_DIR) + "/store_shots/";
    vx::Files::makeDirs(dir);
    vx::FrameRenderer renderer;
    std::string path = dir + name + ".png";
    EXPECT_TRUE(renderer.saveShot(path));
    return path;
}

int StoreEnv::savedDiamonds() {
    GameData* data = GameData::getInstance();
    // Reloading replaces what is in memory, so changes not yet saved are lost to the rest of the
    // test.
    data->loadMapData();
    return data->getDiamondCount();
}
