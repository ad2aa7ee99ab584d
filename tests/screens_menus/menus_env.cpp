#include "menus_env.h"

#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/scene.h"
#include "level/game_scene.h"
#include "progress/game_data.h"
#include "screens/main_scene.h"
#include "screens/level_screens.h"
#include "screens/menu_screens.h"
#include "support/paths.h"

void MenusEnv::SetUp() {
    assets = std::string(VEXA_BINARY_DIR) + "/assets";
    // The skip leaves SetUp here, but TearDown still runs, so it has to cope with nothing having
    // been registered.
    if (!vx::Files::fileExists(assets + "/aniFile/start.json"))
        GTEST_SKIP() << "this build has no asset tree";
    auto& director = vx::Director::instance();
    director.reset();
    auto& files = vx::Files::instance();
    files.setAssetRoot(assets);
    files.setWritableDir(vt::makeTempDir("menus"));
    // Reloaded only after the writable folder has changed, so that the settings come from the new
    // folder.
    vx::Settings::instance().reload();
    director.setFrameSize({540, 888});
    WinResolutionUtil::winResolution();
    vx::SpriteFrameCache::instance().removeAll();
    vx::TextureCache::instance().removeAll();
    vx::AudioEngine::instance().setBackend(nullptr);
    vx::AudioEngine::instance().setEffectsVolume(1);
    vx::AudioEngine::instance().setMusicVolume(1);
    HostBridge::clear();
    GameData::destroyInstance();
    // The result is dropped on purpose: this clears a request left by an earlier test.
    takePendingMapRequest();
    registerMenuScreens();
    registerLevelScreens();  // the level scene's loading screen
    // The callback holds this fixture's pointer, so TearDown must unregister it.
    Navigation::registerScene("levelMap", [this] {
        ++mapScenes;
        mapRequest = takePendingMapRequest();
        return vx::Scene::create();
    });
}

void MenusEnv::TearDown() {
    // The scenes go first, while the caches and paths they use are still in place.
    vx::Director::instance().reset();
    Navigation::unregisterScene("levelMap");
    Navigation::unregisterScene("mainMenu");
    GameScene::setLoadingStarter(nullptr);
    HostBridge::clear();
    GameData::destroyInstance();
    vx::SpriteFrameCache::instance().removeAll();
    vx::TextureCache::instance().removeAll();
    vx::Files::instance().setSearchPaths({});
    vx::Files::instance().setAssetRoot("");
    vx::Director::instance().setContentScaleFactor(1.0f);
}

MainLayer* MenusEnv::openMainMenu() {
    vx::Scene* scene = Navigation::createScene("mainMenu");
    if (!scene) return nullptr;
    vx::Director::instance().runWithScene(scene);
    driver.frames(1);
    MainScene* main = mainScene();
    return main ? main->getMainLayer() : nullptr;
}

MainScene* MenusEnv::mainScene() const {
    return dynamic_cast<MainScene*>(vx::Director::instance().getRunningScene());
}

int MenusEnv::countAudio(vx::AudioEvent::Kind kind, const std::string& name) const {
    int n = 0;
    // An empty name counts every event of the kind.
    for (const auto& e : audio().events())
        if (e.kind == kind && (name.empty() || e.name == name)) ++n;
    return n;
}
