#include "screens/small_level_scene.h"

#include "app/win_resolution_util.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "screens/small_level_layer.h"

SmallLevelScene* SmallLevelScene::create(int bigLevel, bool isNeedMove, int nextLevel,
                                         bool isNeedBossLockDialog) {
    return vx::createAuto<SmallLevelScene>(bigLevel, isNeedMove, nextLevel, isNeedBossLockDialog);
}

bool SmallLevelScene::init(int bigLevel, bool isNeedMove, int nextLevel, bool isNeedBossLockDialog) {
    if (!vx::Scene::init()) return false;
    // A chapter the map has no pictures for would show an empty screen.
    if (bigLevel < 1 || bigLevel > 3) bigLevel = 1;
    bigLevel_ = bigLevel;
    isNeedMove_ = isNeedMove;
    nextLevel_ = nextLevel;
    isNeedBossLockDialog_ = isNeedBossLockDialog;
    return true;
}

SmallLevelScene::~SmallLevelScene() { removeSearchPaths(); }

// Taken away when the map is left, not when it is destroyed: the next scene is
// entered (and adds its own folders, some the same as ours) before this one goes.
void SmallLevelScene::onExit() {
    removeSearchPaths();
    vx::Scene::onExit();
}

void SmallLevelScene::removeSearchPaths() {
    for (const std::string& p : addedPaths_) vx::Files::instance().removeSearchPath(p);
    addedPaths_.clear();
}

std::vector<std::string> SmallLevelScene::searchFolders() {
    return {"mapImage", "enter", "noHearts", "shop",      "tip",       "mapImage/coin", "mapImage/levelAni",
            "gift",     "guide", "signIn",   "game/Bird", "challenge", "prop"};
}

std::vector<std::string> SmallLevelScene::sheetList() {
    return {"mapImage.plist", "levelAni.plist", "coin.plist",      "shop.plist",    "tip.plist",
            "noHearts.plist", "gift.plist",     "enter.plist",     "guide.plist",   "signIn.plist",
            "shop_new.plist", "Bird.plist",     "challenge.plist", "propItem.plist"};
}

void SmallLevelScene::onEnter() {
    vx::Scene::onEnter();
    if (entered_) return;
    entered_ = true;
    // What the screen before us left behind and nobody holds any more.
    vx::SpriteFrameCache::instance().removeUnused();
    vx::TextureCache::instance().removeUnused();
    for (const std::string& folder : searchFolders()) {
        std::string path = WinResolutionUtil::typePathStr + folder + "/";
        vx::Files::instance().addSearchPathBack(path);
        addedPaths_.push_back(path);
    }
    loading_ = LoadingLayer::create();
    if (!loading_) {
        loadingOverCB();
        return;
    }
    addChild(loading_, 10);
    loading_->startLoading(LoadingTypeMap, [this] { loadingOverCB(); });
}

void SmallLevelScene::loadingOverCB() {
    if (loading_) {
        loading_->removeFromParent();
        loading_ = nullptr;
    }
    for (const std::string& sheet : sheetList()) vx::SpriteFrameCache::instance().addSheet(sheet);
    if (SmallLevelLayer* layer =
            SmallLevelLayer::create(bigLevel_, isNeedMove_, nextLevel_, isNeedBossLockDialog_))
        addChild(layer);
}
