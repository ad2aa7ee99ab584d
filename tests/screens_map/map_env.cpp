/*
 * Gives the map tests a clean world to run in. Much of what they touch lives in process-wide
 * singletons, so SetUp resets these before every test and TearDown drops them again together with
 * the registered scenes and shop openers. A test usually sets progress first, then opens the map,
 * which runs the scene and steps frames until the map layer exists. The dialog lookup works on
 * that live layer, and the taps go through the same headless driver that steps the frames.
 */
#include "map_env.h"

#include "app/app_hooks.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/base/clock.h"
#include "engine/platform/frame.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/scene.h"
#include "progress/crypto_utility.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/enter_game_layer.h"
#include "screens/map_screens.h"
#include "screens/shop_hooks.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_scene.h"
#include "support/paths.h"

void MapEnv::SetUp() {
    assets = std::string(VEXA_BINARY_DIR) + "/assets";
    // A skip here still leads to TearDown, which therefore also runs when none of the scenes below
    // were registered.
    if (!vx::Files::fileExists(assets + "/mapData/level1/levelPos"))
        GTEST_SKIP() << "this build has no asset tree";
    vx::Clock::set(kNow);
    auto& director = vx::Director::instance();
    director.reset();
    auto& files = vx::Files::instance();
    files.setAssetRoot(assets);
    dataDir = vt::makeTempDir("map");
    files.setWritableDir(dataDir);
    vx::Settings::instance().reload();
    // These tests use level 5's dialog as after its tutorial (tests/guide plays that).
    vx::Settings::instance().setBool("isEnterGuideOverB1S5", true);
    director.setFrameSize({540, 888});
    WinResolutionUtil::winResolution();
    vx::SpriteFrameCache::instance().removeAll();
    vx::TextureCache::instance().removeAll();
    vx::AudioEngine::instance().setBackend(nullptr);
    HostBridge::clear();
    AppHooks::instance() = AppHooks();
    HeartSystemUtil::destroyInstance();
    GameData::destroyInstance();
    takePendingLevelRequest();
    registerMapScreens();
    Navigation::registerScene("level", [this] {
        ++levelScenes;
        levelRequest = takePendingLevelRequest();
        return vx::Scene::create();
    });
    Navigation::registerScene("mainMenu", [this] {
        ++mainMenus;
        return vx::Scene::create();
    });
}

void MapEnv::TearDown() {
    vx::Director::instance().reset();
    Navigation::unregisterScene("level");
    Navigation::unregisterScene("mainMenu");
    Navigation::unregisterScene("levelMap");
    ShopHooks::unregisterOpener(ShopKind::Hearts);
    ShopHooks::unregisterOpener(ShopKind::Premium);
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

SmallLevelLayer* MapEnv::openMap(int chapter, bool isNeedMove, int nextLevel, bool bossLock) {
    HeartSystemUtil::getInstance();
    SmallLevelScene* scene = SmallLevelScene::create(chapter, isNeedMove, nextLevel, bossLock);
    if (!scene) return nullptr;
    vx::Director::instance().runWithScene(scene);
    return waitForMap();
}

SmallLevelLayer* MapEnv::waitForMap() {
    // Decoding takes real time while frames are simulated, so each round waits for the worker
    // first; otherwise all 1200 frames could pass before a texture arrived. If the limit is
    // reached the result is null, which callers check.
    for (int i = 0; i < 1200 && !SmallLevelLayer::getInstance(); ++i) {
        vx::TextureCache::instance().waitForWorker();
        driver.frames(1);
    }
    driver.frames(1);
    return SmallLevelLayer::getInstance();
}

EnterGameLayer* MapEnv::dialog() const {
    SmallLevelLayer* map = SmallLevelLayer::getInstance();
    if (!map) return nullptr;
    for (vx::Node* c : map->getChildren())
        if (auto* d = dynamic_cast<EnterGameLayer*>(c)) return d;
    return nullptr;
}

// Level n itself gets no stars, as the second loop stops before it: progressTo(3) unlocks 1, 2 and
// 3, gives stars to 1 and 2 and puts the bird on 3.
void MapEnv::progressTo(int n, int stars) {
    GameData* data = GameData::getInstance();
    for (int l = 1; l <= n; ++l) data->setSmallLevelIsLock(l, false);
    for (int l = 1; l < n; ++l) data->setSmallLevelStar(l, stars);
    data->setBirdPosSmallLevel(n);
}

void MapEnv::tapNode(const vx::Node* node) {
    // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_NE(node, nullptr);
    driver.tap(at(node));
}

double MapEnv::effectTime(const std::string& name) const {
    for (const auto& e : audio().events())
        if (e.kind == vx::AudioEvent::Kind::PlayEffect && e.name == name) return e.time;
    return -1;
}

void MapEnv::writeLevel(int chapter, int level, const std::string& json) {
    // The folder is joined on without a separator, so writableDir() has to end in one. Chapter 1,
    // level 5 goes to mapData/data1/level_5.json.
    std::string dir = vx::Files::instance().writableDir() + "mapData/data" + std::to_string(chapter) + "/";
    vx::Files::makeDirs(dir);
    std::string encoded = CryptoUtility::encodeData(json, CryptoUtility::gameKey());
    ASSERT_FALSE(encoded.empty());
    ASSERT_TRUE(vx::Files::writeAtomic(dir + "level_" + std::to_string(level) + ".json", encoded));
}

std::string MapEnv::shot(const std::string& name) {
    std::string dir = std::string(VEXA_BINARY_DIR) + "/screens_map_shots/";
    vx::Files::makeDirs(dir);
    vx::FrameRenderer renderer;
    std::string path = dir + name + ".png";
    EXPECT_TRUE(renderer.saveShot(path));
    return path;
}
