/*
 * Puts the engine's shared instances into a known state around each test, then drives a real level
 * by frames and touches. SetUp points file lookup at the built assets and a new writable folder
 * before it rebuilds the game data. A test calls open first, because board() and map() read
 * through the layer that open stores; then runIntro, then moves and waits. The waiting helpers
 * step the driver frame by frame and count simulated seconds, so a limit is level time, not clock
 * time.
 */
#include "level_helpers.h"

#include <algorithm>

#include "app/app_hooks.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "board/board_bot.h"
#include "board/board_resolver.h"
#include "engine/base/random.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "screens/level_screens.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/map_request.h"
#include "support/paths.h"

namespace lt {

void LevelTest::SetUp() {
    std::string root = std::string(VEXA_BINARY_DIR) + "/assets";
    // The skip returns from SetUp here and the test body is not run, but gtest still calls
    // TearDown, which therefore has to work on a fixture that was never filled.
    if (!vx::Files::fileExists(root + "/aniFile/starLight.json"))
        GTEST_SKIP() << "no asset tree in this build";
    vx::Director::instance().reset();
    vx::Director::instance().setContentScaleFactor(2.0f);
    WinResolutionUtil::winType = WinResolutionUtil::kWideScreen;
    WinResolutionUtil::pixDis = 0;
    dataDir = vt::makeTempDir("level") + "/";
    auto& files = vx::Files::instance();
    files.setAssetRoot(root);
    files.setWritableDir(dataDir);
    files.setSearchPaths(WinResolutionUtil::searchPathList(dataDir));
    vx::Settings::instance().reload();
    // These tests play levels 1, 2, 5, 6 and 8 as after their tutorials (tests/guide plays those).
    for (int level : {1, 2, 5, 6, 8})
        vx::Settings::instance().setBool("levelGuideOverB1S" + std::to_string(level), true);
    // Destroyed only after the writable folder is set, so the instance created below is built with
    // this test's folder in place.
    GameData::destroyInstance();
    HeartSystemUtil::destroyInstance();
    GameData::getInstance();
    vx::AudioEngine::instance().setBackend(std::make_unique<vx::RecordingAudioBackend>());
    vx::AudioEngine::instance().setMusicVolume(1);
    vx::AudioEngine::instance().setEffectsVolume(1);
    takePendingMapRequest();
    // The level's buttons lead to the map through its request, as in the game.
    registerLevelScreens();
    // Scenes built by the tests load their sheets at once, without the loading screen.
    GameScene::setLoadingStarter(nullptr);
}

void LevelTest::TearDown() {
    Navigation::unregisterScene("level");
    GameLayer::setLevelMapOpener(nullptr);
    // The raw pointer goes together with the scene reference that keeps it valid, and both go
    // before the director is reset.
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

GameLayer* LevelTest::open(int level, std::vector<int> items, bool challenge, long seed) {
    // Seeded before the scene exists, so that random draws made while building the level repeat
    // for the same seed.
    vx::randomSeed(seed);
    scene = vx::RefPtr<GameScene>(GameScene::create(1, level, items, challenge));
    if (!scene) return nullptr;
    vx::Director::instance().runWithScene(scene.get());
    // Stops at the first frame that has a layer. After five frames without one the result is null,
    // so tests assert on it.
    for (int i = 0; i < 5 && !scene->getGameLayer(); ++i) driver.frames(1);
    layer = scene->getGameLayer();
    return layer;
}

void LevelTest::runIntro() {
    // The result is dropped: a start sequence longer than 10 seconds shows up in the caller's next
    // expectation.
    waitFor([this] { return layer->getTargetPanel() == nullptr && board()->getTouchListener()->isEnabled(); },
            10);
    driver.frames(1);
}

double LevelTest::settle(double limit) {
    double waited = 0;
    // An open or decided board costs no frame and returns 0; a result of `limit` or more means it
    // ran out of time.
    while (!board()->isCanTouch() && !board()->getIsOver() && waited < limit) {
        driver.frames(1);
        waited += driver.frameTime();
    }
    return waited;
}

bool LevelTest::waitFor(const std::function<bool()>& done, double limit) {
    // Checked before each frame and once more at the end, so a condition met by the last frame
    // still counts.
    for (double t = 0; t < limit; t += driver.frameTime()) {
        if (done()) return true;
        driver.frames(1);
    }
    return done();
}

bool LevelTest::dragMove(bool greedy) {
    BoardMove move;
    if (greedy) {
        // The bot tries its moves on a clone; the live board changes only through the drag below.
        vx::RefPtr<GameMap> copy(map()->cloneForSimulation());
        BoardResolver resolver(copy.get());
        if (!chooseBotMove(resolver, true, move)) return false;
    } else {
        BoardMoveList moves = map()->getValidSwaps();
        if (moves.empty()) return false;
        move = moves.front();
    }
    driver.drag(at(move.a.x, move.a.y), at(move.b.x, move.b.y), 3);
    return true;
}

int LevelTest::played(const std::string& effect) const {
    auto* rec = vx::AudioEngine::instance().recorder();
    if (!rec) return 0;
    auto all = rec->playedEffects();
    return static_cast<int>(std::count(all.begin(), all.end(), effect));
}

}  // namespace lt
