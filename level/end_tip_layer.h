// The level's modal message box: a title, a text and a close button.
#pragma once

#include "level/end_dialog.h"

class TipLayer : public EndDialog {
  public:
    static TipLayer* create(const std::string& title, const std::string& text,
                            std::function<void()> closed = nullptr);
    bool init(const std::string& title, const std::string& text, std::function<void()> closed);

    const std::string& getTitle() const { return title_; }
    const std::string& getText() const { return text_; }
    // Plays the close button: runs the callback and removes the box.
    void closeCB();

  private:
    std::string title_, text_;
    std::function<void()> closed_;
    bool closing_ = false;
};
