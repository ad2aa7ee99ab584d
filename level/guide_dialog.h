// The tutorial's speaker: the guide dialog document ("NewLeading.json") with the
// step's role shown, its text in the bubble and, when the step waits for it,
// the next button. While the button is shown every touch stops here and one
// on the button runs the close handler; without it touches pass through.
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"
#include "level/guide_step.h"

class AAObject;
namespace vx {
class LabelTTF;
}

class NewGuideDialogLayer : public vx::Layer {
  public:
    static constexpr int kRoleTags[] = {1, 2, 10};
    static constexpr int kBubbleTag = 100;
    static constexpr int kTextTag = 101;
    static constexpr int kButtonTag = 102;

    static NewGuideDialogLayer* create(NewGuide* guide, const Json::Value& document,
                                       std::function<void()> closed);
    bool init(NewGuide* guide, const Json::Value& document, std::function<void()> closed);
    ~NewGuideDialogLayer() override;

    // Shows another step's text, speaker and button (the dialog stays up between steps).
    void setGuide(NewGuide* guide);
    NewGuide* getGuide() const { return guide_.get(); }
    void setClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    // Where the dialog's centre sits on the screen.
    void setDialogPosition(const vx::Vec2& world);
    std::string getText() const;
    bool isButtonShown() const;
    // The next button on the screen (empty when it is not shown).
    vx::Rect buttonRect() const;
    // The height the dialog takes on the screen, for placing it clear of what it talks about.
    static constexpr float kHeight = 110;

  private:
    bool onTouchBegan(vx::Touch* touch);
    void onTouchEnded(vx::Touch* touch);

    vx::RefPtr<NewGuide> guide_;
    std::function<void()> closed_;
    std::unique_ptr<AAObject> ani_;
    vx::Node* holder_ = nullptr;  // the dialog's centre (the document's root, or a plain node)
    vx::LabelTTF* label_ = nullptr;
    vx::RefPtr<vx::TouchListener> listener_;
};
