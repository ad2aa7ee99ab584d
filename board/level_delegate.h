// The level controller as the board sees it: moves, pending points, the end
// of the level, the tutorial and the diamond tools. The level screen
// implements it; every default does nothing or answers "no", so a board can
// be played without a level around it.
#pragma once

#include "engine/base/math.h"

namespace vx {
class Node;
}

class LevelDelegate {
  public:
    virtual ~LevelDelegate() = default;

    // Spends n moves (negative gives moves back).
    virtual void delLine(int n) { (void)n; }
    // Points gained but not yet in the score.
    virtual void setAddScore(int points) { (void)points; }
    virtual int getAddScore() const { return 0; }
    // Moves the pending points into the score (and the stars, the special-bird charge).
    virtual void addScoreAni(bool fromBooster) { (void)fromBooster; }
    virtual void progressAni() {}
    // Combo praise after a cascade of `count` scans.
    virtual void playLevelCount(int count) { (void)count; }
    virtual void runFail(bool showDialog) { (void)showDialog; }
    virtual void gameWin() {}
    virtual void gameFail() {}
    // The end-of-level bonus is running.
    virtual bool getIsVexaTime() const { return false; }

    // --- tutorial ---
    virtual int getGuideIndex() const { return 0; }
    virtual void setGuideIndex(int index) { (void)index; }
    virtual void guideChangeOver() {}
    // Kind of the tutorial step in progress, 0 when none.
    virtual int getGuideType() const { return 0; }
    virtual bool isCanGuideTouchBegin(const vx::Vec2& point) const {
        (void)point;
        return false;
    }
    virtual void removeGuideLayerAndHand() {}

    // --- diamond tools (1 hammer, 2 nine, 3 swap, 4 super bird, 5 refresh) ---
    // The tool armed on the HUD, 0 for none.
    virtual int getDiamondItemUseingType() const { return 0; }
    // The board applied the tool: lower its stock and record the use.
    virtual void useDiamondItemStock(int type) { (void)type; }
    virtual void cancelUseDiamondItem() {}

    // --- the end-of-level bonus ---
    // Stops the level clock (the bonus and the end of the level).
    virtual void pauseTimeCount() {}
    // Shows the bonus banner; true when the level does, and then calls the
    // board's boomLightBird when the banner is over. False: the board goes on at once.
    virtual bool runVexaTimeAni() { return false; }

    // --- the level's own layer ---
    // Where the board puts effects that sit over the whole level (prop-exit
    // corners, cannons, the shuffle banner); null lets the board use its parent.
    virtual vx::Node* getLevelLayer() const { return nullptr; }
};
