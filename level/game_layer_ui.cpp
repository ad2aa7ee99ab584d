// Where the level controller reaches the tools, the special bird and the end
// dialogs (their own files: items_*, win_*, fail_*).
#include "level/fail_layer.h"
#include "level/game_layer.h"
#include "level/level_ui.h"
#include "level/win_layer.h"

// Both members point at the same dialog: winLayer_ to run it, winNode_ to treat it as a plain
// node.
void GameLayer::addWin() {
    winLayer_ = LevelUI::addWin(this);
    winNode_ = winLayer_;
}

// As with the win, two pointers to one dialog. threeStarGameWin clears them together when it
// removes the dialog, after which uiShowFail does nothing.
void GameLayer::addFail() {
    failLayer_ = LevelUI::addFail(this);
    failNode_ = failLayer_;
}

void GameLayer::uiAddItem() {
    LevelUI::addItem(this);
}

void GameLayer::uiUseCoinItem() {
    LevelUI::useCoinItem(this);
}

void GameLayer::uiSetToolMenuEnabled(bool on) {
    LevelUI::setToolMenuEnabled(this, on);
}

// gameWin fills in the heart and coin counts first; called earlier, the dialog would be given
// counts that are not final.
void GameLayer::uiShowWin() {
    if (winLayer_) winLayer_->runLayerAction(winHeartCount_, winCoinCount_);
}

void GameLayer::uiShowFail() {
    if (failLayer_) failLayer_->runLayerAction();
}

void GameLayer::uiSetSpecialPercent(float percent) {
    LevelUI::setSpecialPercent(this, percent);
}

int GameLayer::getDiamondItemUseingType() const {
    return LevelUI::getDiamondItemUseingType(this);
}

void GameLayer::useDiamondItemStock(int type) {
    LevelUI::useDiamondItemStock(this, type);
}

void GameLayer::cancelUseDiamondItem() {
    LevelUI::cancelUseDiamondItem(this);
}
