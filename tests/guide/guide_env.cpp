/*
 * Sets up and clears the global game state around each tutorial test and opens levels in it. SetUp
 * points the engine at the built assets and a new save directory, then recreates the data
 * singletons; TearDown clears them again. A test calls open(), then waitForGuide(), and may call
 * close() and open() again to replay on the same save.
 */
#include "guide_env.h"

#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/base/random.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/level_screens.h"
#include "screens/map_request.h"
#include "support/paths.h"

namespace gt {

void GuideEnv::SetUp() {
    std::string root = std::string(VEXA_BINARY_DIR) + "/assets";
    if (!vx::Files::fileExists(root + "/mapData/data1/guideData_1"))
        GTEST_SKIP() << "no asset tree in this build";
    vx::Director::instance().reset();
    vx::Director::instance().setContentScaleFactor(2.0f);
    WinResolutionUtil::winType = WinResolutionUtil::kWideScreen;
    WinResolutionUtil::pixDis = 0;
    dataDir = vt::makeTempDir("guide") + "/";
    auto& files = vx::Files::instance();
    files.setAssetRoot(root);
    files.setWritableDir(dataDir);
    files.setSearchPaths(WinResolutionUtil::searchPathList(dataDir));
    vx::Settings::instance().reload();
    // Destroyed after the settings reload and created again below, so that no progress cached by
    // an earlier test survives.
    GameData::destroyInstance();
    HeartSystemUtil::destroyInstance();
    GameData::getInstance();
    vx::AudioEngine::instance().setBackend(std::make_unique<vx::RecordingAudioBackend>());
    takePendingMapRequest();
    registerLevelScreens();
    GameScene::setLoadingStarter(nullptr);
}

// Runs after a skipped SetUp too, so each step here has to cope with nothing having been set up.
void GuideEnv::TearDown() {
    Navigation::unregisterScene("level");
    GameLayer::setLevelMapOpener(nullptr);
    // `layer` is a plain pointer to something the scene holds, so it is cleared before the scene
    // is let go.
    layer = nullptr;
    scene = nullptr;
    vx::Director::instance().reset();
    vx::Director::instance().setContentScaleFactor(1.0f);
    vx::SpriteFrameCache::instance().removeAll();
    GameData::destroyInstance();
    HeartSystemUtil::destroyInstance();
    vx::Files::instance().setSearchPaths({});
    vx::Files::instance().setAssetRoot("");
}

GameLayer* GuideEnv::open(int level) {
    // Seeded before the scene is created, so the board comes out the same on each run and tests
    // can name cells by position.
    vx::randomSeed(1);
    scene = vx::RefPtr<GameScene>(GameScene::create(1, level, {}, false));
    if (!scene) return nullptr;
    vx::Director::instance().runWithScene(scene.get());
    // The scene makes its layer some frames after it starts. If five are not enough, the result is
    // null.
    for (int i = 0; i < 5 && !scene->getGameLayer(); ++i) driver.frames(1);
    layer = scene->getGameLayer();
    return layer;
}

// Leaves the settings and GameData alone, so a tutorial already marked as seen stays seen when the
// level is opened again.
void GuideEnv::close() {
    layer = nullptr;
    scene = nullptr;
    vx::Director::instance().reset();
}

// Tests the condition before each frame and once more after the last, so one that already holds
// costs no frame.
bool GuideEnv::waitFor(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += driver.frameTime()) {
        if (done()) return true;
        driver.frames(1);
    }
    return done();
}

LevelGuide* GuideEnv::waitForGuide() {
    // Needs a layer from open(). The result of the wait is ignored; a level without a tutorial
    // simply gives a null guide.
    waitFor([this] { return layer->getTargetPanel() == nullptr && board()->getTouchListener()->isEnabled(); },
            10);
    // The dialog pops in.
    driver.seconds(0.5);
    return guide();
}

std::string GuideEnv::dialogText() const {
    LevelGuide* g = guide();
    return g && g->getDialog() && g->getDialog()->isVisible() ? g->getDialog()->getText() : std::string();
}

}  // namespace gt
