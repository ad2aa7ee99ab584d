// The common frame of the level's dialogs: a modal layer that swallows every
// touch below it while shown, a panel centred on the screen, and the small
// builders the dialogs share (frames, buttons, bitmap labels, texts).
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

class EndDialog : public vx::Layer {
  public:
    ~EndDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The panel the dialog's elements sit on, centred on the screen.
    vx::Node* getPanel() const { return panel_; }
    vx::Menu* getMenu() const { return menu_; }

    // An authoring position to the screen (the dialog's own space).
    static vx::Vec2 fromWin(float x, float y);
    // A sprite of a loaded sheet, or a picture file when no frame has that
    // name; null (and a log line) when neither exists.
    static vx::Sprite* sprite(const std::string& name);
    // A button from sheet frames; null when the normal picture is missing.
    static vx::MenuItemSprite* button(const std::string& normal, const std::string& pressed,
                                      std::function<void()> pressedFn);
    // A bitmap-font label, or a plain system-font label when the font cannot
    // be read (the text is never lost).
    static vx::Node* label(const std::string& text, const std::string& fnt);
    // A system-font label for the game's texts (Chinese included).
    static vx::Node* text(const std::string& text, float size);
    static void setText(vx::Node* label, const std::string& text);
    static std::string textOf(const vx::Node* label);

  protected:
    // Replaces the panel's picture (the panel keeps its place).
    void setPanelPicture(const std::string& name);
    // Adds an item to the dialog's menu at a position in panel space.
    vx::MenuItemSprite* addButton(const std::string& normal, const std::string& pressed, float x, float y,
                                  std::function<void()> pressedFn);

  private:
    vx::Node* panel_ = nullptr;  // children
    vx::Menu* menu_ = nullptr;
    vx::RefPtr<vx::TouchListener> blocker_;
};
