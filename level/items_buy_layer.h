// The purchase dialog of a diamond tool: the tool's picture and title, a
// quantity from 1 to 9, the total price and the player's diamonds.
#pragma once

#include "level/end_dialog.h"

class DiamondItemBuyLayer : public EndDialog {
  public:
    static constexpr int kMaxCount = 9;

    // `price` 0 takes the tool's default price; null for a type that is no tool.
    static DiamondItemBuyLayer* create(int type, int price, std::function<void()> close);
    bool init(int type, int price, std::function<void()> close);
    void setBuyOverCallBack(std::function<void(DiamondItemBuyLayer*)> fn) { buyOver_ = std::move(fn); }

    int getType() const { return type_; }
    int getPrice() const { return price_; }
    int getCount() const { return count_; }
    int getTotalPrice() const { return price_ * count_; }
    std::string getCountText() const { return textOf(countLabel_); }
    std::string getTotalText() const { return textOf(totalLabel_); }
    std::string getDiamondText() const { return textOf(diamondLabel_); }

    void risingCB();
    void reduceCB();
    void buyCB();
    void closeCB();

  private:
    void refresh();

    int type_ = 0;
    int price_ = 0;
    int count_ = 1;
    vx::Node* countLabel_ = nullptr;  // children of the panel
    vx::Node* totalLabel_ = nullptr;
    vx::Node* diamondLabel_ = nullptr;
    vx::MenuItemSprite* rising_ = nullptr;
    vx::MenuItemSprite* reduce_ = nullptr;
    std::function<void()> close_;
    std::function<void(DiamondItemBuyLayer*)> buyOver_;
};
