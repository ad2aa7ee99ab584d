// Where the level controller reaches the tools and the end dialogs.
#include "engine/base/log.h"
#include "level/game_layer.h"

void GameLayer::addWin() {}

void GameLayer::addFail() {}

void GameLayer::uiAddItem() {}

void GameLayer::uiUseCoinItem() {
    itemIndexVector_.clear();
    startGame();
}

void GameLayer::uiSetToolMenuEnabled(bool on) {
    (void)on;
}

void GameLayer::uiShowWin() {
    vx::log("level: won with %d hearts and %d coins", winHeartCount_, winCoinCount_);
}

void GameLayer::uiShowFail() {
    vx::log("level: failed");
}

void GameLayer::uiSetSpecialPercent(float percent) {
    (void)percent;
}
