// The level's screens as the navigation point knows them, and the way back
// from a level to the level map.
#pragma once

#include "app/navigation.h"
#include "level/game_layer.h"
#include "level/game_scene.h"
#include "screens/loading_layer.h"
#include "screens/map_request.h"

// Registers "level": a GameScene for the level the pre-level dialog asked for.
void registerLevelScene();

// Registers "level", puts the loading screen before it and leads the level's
// buttons to the level map with its request. Inline on purpose: it is built into the program that calls it,
// which links the screens above the level; the level itself never names them.
inline void registerLevelScreens() {
    registerLevelScene();
    GameScene::setLoadingStarter([](vx::Scene* scene, int type, std::function<void()> done) -> vx::Node* {
        auto* level = static_cast<GameScene*>(scene);
        return LoadingLayer::startOn(scene, static_cast<LoadingType>(type), level->getBigLevel(),
                                     level->getSmallLevel(), std::move(done));
    });
    GameLayer::setLevelMapOpener([](int chapter, bool walk, int dialogLevel) {
        MapRequest request;
        request.chapter = chapter;
        request.isNeedMove = walk;
        request.nextLevel = dialogLevel;
        request.flag4 = false;
        setPendingMapRequest(request);
        Navigation::replaceScene("levelMap");
    });
}
