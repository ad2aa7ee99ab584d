// The fail dialog: the level number, why the level was lost, a failure
// animation for the chapter, replay / home and the three-star offer.
#pragma once

#include "level/end_dialog.h"
#include "level/items_effects.h"

class LevelUIHost;

class FailLayer : public EndDialog {
  public:
    static FailLayer* create(LevelUIHost* host);
    bool init(LevelUIHost* host);

    void runLayerAction();
    void replayCB();
    void backHomeCB();
    void threeStarCB();

    std::string getReasonText() const;
    std::string getLevelText() const;
    // The failure animations the chapter plays.
    static std::vector<std::string> animationsFor(int bigLevel);

  private:
    LevelUIHost* host_ = nullptr;
    vx::Node* levelLabel_ = nullptr;
    vx::Node* reason_ = nullptr;
    ItemEffects effects_;
};
