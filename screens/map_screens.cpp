/*
 * Registers the factory that turns the pending request into a level map scene, and the hook that
 * passes advert rewards to the live map.
 */
#include "screens/map_screens.h"

#include "app/app_hooks.h"
#include "app/navigation.h"
#include "screens/map_request.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_scene.h"

void registerMapScreens() {
    Navigation::registerScene("levelMap", []() -> vx::Scene* {
        MapRequest r = takePendingMapRequest();
        return SmallLevelScene::create(r.chapter, r.isNeedMove, r.nextLevel, r.flag4);
    });
    AppHooks::instance().showVideoReward = [](int rewardType, int amount) {
        SmallLevelLayer* map = SmallLevelLayer::getInstance();
        // Without a live map, false tells the caller that the reward was not delivered.
        if (!map) return false;
        map->open360AdOverCB(rewardType, amount);
        return true;
    };
}
