// The map's guide dialog: a guide character saying one line with an OK button,
// played from the guide document.
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

class AAObject;
namespace vx {
class LabelTTF;
class TouchListener;
}  // namespace vx

// One line of a guide character: the document's role layer `role` is shown
// (the others hidden), the text goes into its text box, and its OK button
// (or, without a button, any touch) closes it through `closed`. Swallows
// every touch while it is shown.
class SmallLevelGuideDialog : public vx::Layer {
  public:
    static constexpr int kTextTag = 101;
    static constexpr int kButtonTag = 102;
    static constexpr int kRoleTags[] = {1, 2, 10};

    static SmallLevelGuideDialog* create(const std::string& text, int role, bool hasButton,
                                         const Json::Value& document, std::function<void()> closed);
    bool init(const std::string& text, int role, bool hasButton, const Json::Value& document,
              std::function<void()> closed);
    ~SmallLevelGuideDialog() override;

    const std::string& getText() const { return text_; }
    int getRole() const { return role_; }
    AAObject* getAnimation() const { return ani_.get(); }
    // Where the OK button is on screen (the dialog's centre without a button).
    vx::Vec2 buttonPosition() const;

  private:
    std::string text_;
    int role_ = 0;
    bool hasButton_ = true;
    bool closing_ = false;
    std::function<void()> closed_;
    std::unique_ptr<AAObject> ani_;
    vx::RefPtr<vx::TouchListener> listener_;
};
