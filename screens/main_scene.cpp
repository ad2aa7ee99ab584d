/*
 * Prepares the menu's resources on first entry and then builds the layer from them. The search
 * folders are taken away on exit, with the destructor as a fallback; pathsAdded_ records whether
 * they are still to be removed.
 */
#include "screens/main_scene.h"

#include "app/win_resolution_util.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "screens/main_layer.h"

namespace {
std::string mainFolder() {
    return WinResolutionUtil::typePathStr + "main/";
}
std::string birdFolder() {
    return WinResolutionUtil::typePathStr + "game/Bird/";
}
}  // namespace

MainScene* MainScene::create() {
    return vx::createAuto<MainScene>();
}

bool MainScene::init() {
    return vx::Scene::init();
}

MainScene::~MainScene() {
    removeSearchPaths();
}

void MainScene::onEnter() {
    vx::Scene::onEnter();
    if (layer_) return;
    // Frames go before textures, since a frame still in the cache keeps its texture in use.
    vx::SpriteFrameCache::instance().removeUnused();
    vx::TextureCache::instance().removeUnused();
    auto& files = vx::Files::instance();
    // The folders must be in place before the sheets and the layer look for their files. The bird
    // folder is added last and so is searched first.
    files.addSearchPathFront(mainFolder());
    files.addSearchPathFront(birdFolder());
    pathsAdded_ = true;
    vx::SpriteFrameCache::instance().addSheet("main.plist");
    vx::SpriteFrameCache::instance().addSheet("Bird.plist");
    layer_ = MainLayer::create();
    if (layer_) addChild(layer_);
}

void MainScene::onExit() {
    // The next scene is entered before this one is released; dropping the
    // folders only then would take away the ones it has just added too.
    removeSearchPaths();
    vx::Scene::onExit();
}

void MainScene::removeSearchPaths() {
    // After onExit the destructor's call does nothing.
    if (!pathsAdded_) return;
    pathsAdded_ = false;
    auto& files = vx::Files::instance();
    files.removeSearchPath(mainFolder());
    files.removeSearchPath(birdFolder());
}
