/*
 * Registers a factory that takes the pending level request when it runs and builds the scene from
 * it.
 */
#include "level/level_screens.h"

#include "level/game_scene.h"
#include "screens/level_request.h"

void registerLevelScene() {
    Navigation::registerScene("level", [] {
        LevelRequest r = takePendingLevelRequest();
        return static_cast<vx::Scene*>(
            GameScene::create(r.bigLevel, r.smallLevel, r.coinItems, r.isChallenge));
    });
}
