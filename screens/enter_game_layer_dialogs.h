// The pre-level dialog's own small dialogs: the booster explanation and the
// "no hearts" notice that offers the heart shop.
#pragma once

#include <functional>

#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace vx {
class LabelBMFont;
class Menu;
class TouchListener;
}  // namespace vx

// What the boosters do: a picture in a scroll view and a close button; the
// callback runs when it closes.
class CoinItemInfoLayer : public vx::Layer {
  public:
    static CoinItemInfoLayer* create(std::function<void()> closed);
    bool init(std::function<void()> closed);
    ~CoinItemInfoLayer() override;
    void closeItemCB(vx::Ref* sender);

  private:
    std::function<void()> closed_;
    vx::RefPtr<vx::TouchListener> listener_;
};

// Shown over the pre-level dialog when fewer than three hearts are left: when
// the next heart comes, and a way to the heart shop. Built hidden; closing it
// hides it again and runs the callback.
class NoHeartLayer : public vx::Layer {
  public:
    static NoHeartLayer* create(std::function<void()> closed);
    bool init(std::function<void()> closed);
    ~NoHeartLayer() override;

    void runNoHeartLayer();
    void closeItemCB(vx::Ref* sender);
    void buyItemCB(vx::Ref* sender);
    void update(float dt) override;
    vx::Menu* getMenu() const { return menu_; }

  private:
    void refresh();
    std::function<void()> closed_;
    vx::Menu* menu_ = nullptr;
    vx::LabelBMFont* hearts_ = nullptr;
    vx::LabelBMFont* time_ = nullptr;
    vx::RefPtr<vx::Node> shop_;
    vx::RefPtr<vx::TouchListener> listener_;
};
