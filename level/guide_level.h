// Runs a level's tutorial steps over the board: the mask, the hand and the
// dialog of the step at the level's guide index, what the board may be
// touched at, and when the step is over. The level keeps the steps and the
// index (GameLayer::getGuideArray, getGuideIndex); this node shows them and
// tells the level when the last one is done.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "level/guide_dialog.h"
#include "level/guide_hand.h"
#include "level/guide_mask.h"
#include "level/guide_step.h"

class GameLayer;

class LevelGuide : public vx::Node {
  public:
    static constexpr const char* kName = "levelGuide";
    // Over the board and the bottom bar's tools, under the end dialogs.
    static constexpr int kZOrder = 11;
    // What the board is told of a step (its own numbering): 0 lets it play
    // (the tool-target step: the mask keeps touches on the one cell), 1 holds
    // it, 3 is the guided swap.
    static constexpr int kBoardFree = 0;
    static constexpr int kBoardHeld = 1;
    static constexpr int kBoardSwap = 3;

    // Adds the runner to the level and shows the step at the level's guide
    // index; `over` runs once, after the last step.
    static LevelGuide* start(GameLayer* layer, std::function<void()> over);
    bool init(GameLayer* layer, std::function<void()> over);
    static LevelGuide* of(const vx::Node* layer);
    // Chapter 1's boss tutorial after its first win ("data1/guideDataBoss"): the
    // level's steps become the boss's; when they are over "isBossGuideOver" is
    // set and `then` runs (the win dialog). False, with nothing run, when it is
    // done already or its file gives no steps.
    static bool startBossGuide(GameLayer* layer, std::function<void()> then);

    // Shows the step at the level's guide index, skipping those the board
    // cannot play; ends the tutorial after the last.
    void showCurrent();
    // The player did what the step asked (or pressed its button): the next step.
    void advance();
    int getBoardKind() const;
    bool isCanGuideTouchBegin(const vx::Vec2& world) const;
    // The swap is under way: the mask, the hand and the dialog go until the next step.
    void removeGuideLayerAndHand();
    void update(float dt) override;

    NewGuide* getGuide() const { return guide_.get(); }
    WhiteLayer* getMask() const { return mask_; }
    NewGuideDialogLayer* getDialog() const { return dialog_; }
    GuideHand* getHand() const { return hand_; }

  private:
    bool isPlayable(NewGuide* guide);
    void showStep();
    void showDialog(const vx::Rect* clearOf);
    void finish();
    // A board cell on the screen.
    vx::Rect cellRect(const MapCoordinate& c) const;
    void removeHand();

    GameLayer* layer_ = nullptr;  // the parent
    std::function<void()> over_;
    vx::RefPtr<NewGuide> guide_;
    WhiteLayer* mask_ = nullptr;  // children
    NewGuideDialogLayer* dialog_ = nullptr;
    GuideHand* hand_ = nullptr;
    bool toolArmed_ = false;  // the tool-target step saw its tool armed
    bool finished_ = false;
    bool decidedAtStart_ = false;  // the boss's tutorial comes after the win
};
