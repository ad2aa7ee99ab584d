// Loading a level: search paths, the loading screen, the sheets, the layer.
#include "level/game_scene.h"

#include <algorithm>
#include <string>

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "level/game_layer.h"

namespace {
// Built on first use, so it can be set at any point of start-up. Until then it is an empty
// function, which tests false and makes onEnter load without a screen.
GameScene::LoadingStarter& loadingStarter() {
    static GameScene::LoadingStarter starter;
    return starter;
}

constexpr int kLoadingTypeLevel = 1;
}  // namespace

// Replaces the starter for the scenes entered from now on; an empty one turns the loading screen
// off.
void GameScene::setLoadingStarter(LoadingStarter starter) {
    loadingStarter() = std::move(starter);
}

GameScene* GameScene::create(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge) {
    return vx::createAuto<GameScene>(bigLevel, smallLevel, items, isChallenge);
}

// Only stores the choice of level. The slow work waits for onEnter, when a loading screen can be
// put on the scene.
bool GameScene::init(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge) {
    if (!vx::Scene::init()) return false;
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
    items_ = items;
    isChallenge_ = isChallenge;
    return true;
}

// Only the special bird's folder depends on the chapter: chapter 2 gives "game/specialBird2/".
// addSearchPaths compares the whole text, so the same folder with and without its last slash would
// count as two.
std::vector<std::string> GameScene::searchFolders(int bigLevel) {
    return {"game",
            "game/Bird",
            "game/BirdAni",
            "game/light",
            "game/gold",
            "game/egypt",
            "game/time",
            "game/tiles",
            "win/",
            "fail/",
            "guide/",
            "game/specialBird" + std::to_string(bigLevel) + "/",
            "game/back/",
            "game/topUI/",
            "game/bottom/",
            "game/shell/",
            "game/getItem/",
            "game/boss/",
            "game/specialEffect/",
            "game/guard/",
            "game/super/",
            "game/cannon/",
            "game/buyDiamondItem/",
            "game/addSteps/",
            "game/coinItemGrass/",
            "game/coinItemScore/",
            "game/lessFive/",
            "game/playLevel/",
            "shop",
            "tip"};
}

// A path already in the list is skipped, so playing level after level does not make the list grow
// with repeats. Nothing is taken out here: the folders of a chapter played before stay, ahead of
// those added now.
void GameScene::addSearchPaths(int bigLevel) {
    const std::string& t = WinResolutionUtil::typePathStr;
    for (const std::string& p : searchFolders(bigLevel)) {
        std::string path = t + p;
        const auto& have = vx::Files::instance().searchPaths();
        if (std::find(have.begin(), have.end(), path) == have.end())
            vx::Files::instance().addSearchPathBack(path);
    }
}

// From chapter 4 on, a challenge level has scenery of its own, numbered by the level. Chapter 5,
// level 12 gives 12 as a challenge and 5 as a story level; chapter 3, level 12 gives 3 either way.
int GameScene::backgroundNumber(int bigLevel, int smallLevel, bool isChallenge) {
    return isChallenge && bigLevel > 3 ? smallLevel : bigLevel;
}

namespace {
// A sheet some of whose frames the purge dropped still counts as loaded:
// it is read again so that every frame of it is there.
bool reloadSheet(const std::string& sheet) {
    auto& cache = vx::SpriteFrameCache::instance();
    if (cache.hasSheet(sheet)) cache.removeSheet(sheet);
    return cache.addSheet(sheet);
}
}  // namespace

void GameScene::loadSheets(int bigLevel, int smallLevel, bool isChallenge) {
    // Held in a named string because the list below keeps only a pointer to its text, which must
    // last until the loop ends.
    const std::string special = "specialBird" + std::to_string(bigLevel) + ".plist";
    for (const char* sheet : {"specialEffect.plist", "getItem.plist",        "egypt.plist",   "super.plist",
                              "guardAni.plist",      "light.plist",          "Bird.plist",    "tip.plist",
                              "addSteps.plist",      "buyDiamondItem.plist", "boss.plist",    "bottom.plist",
                              "topUI.plist",         "BirdAni.plist",        special.c_str(), "time.plist",
                              "tiles.plist",         "fail.plist",           "win.plist",     "cannon.plist",
                              "coinItemGrass.plist", "coinItemScore.plist",  "shop.plist",    "gold.plist",
                              "lessFive.plist",      "playLevel.plist",      "shell.plist"}) {
        // A sheet that fails is logged and the rest still load.
        if (!reloadSheet(sheet)) vx::log("level: sheet %s not loaded", sheet);
    }
    auto& settings = vx::Settings::instance();
    // The same key that GameLayer::addGuide sets when it starts the tutorial; the two must be
    // changed together.
    std::string guideKey = "levelGuideOverB" + std::to_string(bigLevel) + "S" + std::to_string(smallLevel);
    // The guide sheet is left out only when both this level's tutorial and the boss tutorial are
    // done. With the level's key set but the boss one still unset, it is loaded.
    if (!(settings.getBool(guideKey, false) && settings.getBool("isBossGuideOver", false)))
        reloadSheet("guide.plist");
    std::string n = std::to_string(backgroundNumber(bigLevel, smallLevel, isChallenge));
    std::string back = "level" + n + "/level" + n + ".plist";
    if (!reloadSheet(back)) vx::log("level: sheet %s not loaded", back.c_str());
    reloadSheet("shop_new.plist");
}

// The scene can be entered more than once. A load that is running or done is not started again.
void GameScene::onEnter() {
    vx::Scene::onEnter();
    if (loaded_ || loading_) return;
    // What the last screen left behind and nothing holds any more.
    vx::SpriteFrameCache::instance().removeUnused();
    vx::TextureCache::instance().removeUnused();
    addSearchPaths(bigLevel_);
    if (loadingStarter()) {
        // The loading screen is taken away after its own callback has returned.
        loading_ = loadingStarter()(this, kLoadingTypeLevel, [this] {
            // Waiting for the scheduler also covers a starter that calls back before it returns:
            // loading_ is set by the time loadOverCB runs, so the screen is found and removed.
            scheduleOnce([this](float) { loadOverCB(); }, "loadOverCB", 0);
        });
        // A starter may answer null; the load then goes on below as if there were no loading
        // screen.
        if (loading_) return;
    }
    // No loading screen: the sheets load at once, on the first frame.
    scheduleOnce([this](float) { loadOverCB(); }, "loadOverCB", 0);
}

// Both ways of loading end here, and the flag lets only the first call through. It is set before
// the work, so a level that could not be created is not tried again when the scene is entered once
// more.
void GameScene::loadOverCB() {
    if (loaded_) return;
    loaded_ = true;
    if (loading_) {
        loading_->removeFromParent();
        loading_ = nullptr;
    }
    // The sheets come before the layer, so their frames are in the cache when it is built.
    loadSheets(bigLevel_, smallLevel_, isChallenge_);
    gameLayer_ = GameLayer::create(bigLevel_, smallLevel_, items_, isChallenge_);
    if (!gameLayer_) {
        vx::log("level: level %d of chapter %d cannot be played", smallLevel_, bigLevel_);
        return;
    }
    // Added to a running scene, the layer's start sequence begins at once.
    addChild(gameLayer_);
}
