// Runs the pre-level dialog's tutorial steps: the guide dialog, a booster slot
// lit in the dark, the hand on the slot to choose and then on the start
// button. The dialog tells it what is where; it tells the dialog when the
// steps are over.
#pragma once

#include <json/json.h>

#include <functional>

#include "engine/scene/node.h"
#include "level/guide_creater.h"
#include "level/guide_dialog.h"
#include "level/guide_hand.h"
#include "level/guide_mask.h"

class EnterGuide : public vx::Node {
  public:
    static constexpr const char* kName = "enterGuide";
    static constexpr int kZOrder = 100;
    static constexpr const char* kSlotPicture = "Signinback.png";

    struct Targets {
        // The booster slot's button (0..2) and the booster type it offers (0 = locked).
        std::function<vx::Node*(int slot)> slot;
        std::function<int(int slot)> slotType;
        vx::Node* start = nullptr;
        std::function<void(bool)> setMenuEnabled;
    };

    // Added to `parent` and showing the first step; `over` runs after the last.
    static EnterGuide* start(vx::Node* parent, const NewGuideList& steps, const Json::Value& document,
                             Targets targets, std::function<void()> over);
    bool init(const NewGuideList& steps, const Json::Value& document, Targets targets,
              std::function<void()> over);
    static EnterGuide* of(const vx::Node* parent);

    // The type of the step shown (0 when none).
    int getCurrentType() const;
    NewGuide* getGuide() const;
    int getIndex() const { return index_; }
    void showCurrent();
    void advance();
    void removeHandAndHighlight();
    NewGuideDialogLayer* getDialog() const { return dialog_; }
    GuideHand* getHand() const { return hand_; }
    WhiteLayer* getMask() const { return mask_; }

  private:
    bool isPlayable(NewGuide* guide) const;
    void pointAt(vx::Node* target);
    void finish();

    NewGuideList steps_;
    int index_ = 0;
    Json::Value document_;
    Targets targets_;
    std::function<void()> over_;
    WhiteLayer* mask_ = nullptr;  // children
    NewGuideDialogLayer* dialog_ = nullptr;
    GuideHand* hand_ = nullptr;
    bool finished_ = false;
};
