/*
 * Connects the level to its surroundings through three hooks: a scene factory that uses up the
 * pending level request, a starter that puts the loading screen on a level scene, and an opener
 * that leaves a map request and switches to the map. Registration must come before anyone
 * navigates to "level".
 */
#include "screens/level_screens.h"

#include "app/navigation.h"
#include "level/game_layer.h"
#include "level/game_scene.h"
#include "screens/level_request.h"
#include "screens/loading_layer.h"
#include "screens/map_request.h"

void registerLevelScreens() {
    Navigation::registerScene("level", [] {
        LevelRequest r = takePendingLevelRequest();
        return static_cast<vx::Scene*>(GameScene::create(r.bigLevel, r.smallLevel, r.coinItems, r.isChallenge));
    });
    // The level scene loads its textures behind the loading screen.
    GameScene::setLoadingStarter([](vx::Scene* scene, int type, std::function<void()> done) -> vx::Node* {
        auto* level = dynamic_cast<GameScene*>(scene);
        if (!level) return nullptr;
        return LoadingLayer::startOn(level, static_cast<LoadingType>(type), level->getBigLevel(),
                                     level->getSmallLevel(), std::move(done));
    });
    GameLayer::setLevelMapOpener([](int chapter, bool walk, int dialogLevel) {
        MapRequest request;
        request.chapter = chapter;
        request.isNeedMove = walk;
        request.nextLevel = dialogLevel;
        request.flag4 = false;
        // The request is stored before the switch, so it is already waiting when the map scene is
        // made.
        setPendingMapRequest(request);
        Navigation::replaceScene("levelMap");
    });
}
