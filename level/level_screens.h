// The level's screens as the navigation point knows them, and the way back
// from a level to the level map.
#pragma once

#include "app/navigation.h"
#include "level/game_layer.h"
#include "screens/map_request.h"

// Registers "level": a GameScene for the level the pre-level dialog asked for.
void registerLevelScene();

// Registers "level" and leads the level's buttons to the level map with its
// request. Inline on purpose: it is built into the program that calls it, which
// links the screens above the level; the level itself never names them.
inline void registerLevelScreens() {
    registerLevelScene();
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
