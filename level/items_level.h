// The level's items as one node under the level layer: the five diamond tools
// on the bottom bar (buttons, stock labels, the armed effect, the purchase
// dialog), the coin boosters applied at the start and the special-bird button.
// Tool and booster effects are the board's; this node decides when they run
// and what they cost.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/menu.h"
#include "level/items_effects.h"

class LevelUIHost;
class DiamondItemBuyLayer;
class GameNode;

class LevelItems : public vx::Node {
  public:
    static constexpr const char* kName = "levelItems";
    static constexpr float kBoosterStreakDelay = 1.36f;
    static constexpr float kBoosterStreakTime = 0.28f;
    static constexpr float kBoosterStartDelay = 1.64f;
    static constexpr int kSpecialFull = 5000;

    // `owned` (if given) is the host adapter this node keeps alive.
    static LevelItems* create(LevelUIHost* host, std::unique_ptr<LevelUIHost> owned = nullptr);
    bool init(LevelUIHost* host, std::unique_ptr<LevelUIHost> owned);
    ~LevelItems() override;
    // The items node of a level layer (null before addItem).
    static LevelItems* of(vx::Node* layer);
    LevelUIHost* getHost() const { return host_; }

    // --- tool buttons ---
    void addItem();
    // Tools unlock one by one over chapter 1's first ten levels (not in the challenge mode).
    static bool isDiamondItemAvailable(int bigLevel, int smallLevel, bool challenge, int type);
    bool isDiamondItemAvailable(int type) const;
    vx::MenuItemSprite* getItemButton(int type) const;
    vx::Node* getItemLabel(int type) const;
    vx::Menu* getToolMenu() const { return menu_; }
    void itemDiamondCB(int type);
    void useDiamondItem(int type);
    void cancelUseDiamondItem();
    void useDiamondItemStock(int type);
    int getDiamondItemUseingType() const { return armed_; }
    AAObject* getArmedEffect() const { return armedEffect_; }
    vx::Node* getHintElement() const { return hint_; }
    void refreshItemLabels();
    void setToolMenuEnabled(bool enabled);
    void setAllTouchEnabled(bool enabled);

    // --- purchase dialog ---
    DiamondItemBuyLayer* addDiamondItemBuyLayer(int type, int price);
    void diamondItemBuyOverCallBack(vx::Node* buyLayer);
    DiamondItemBuyLayer* getBuyLayer() const;

    // --- coin boosters ---
    void useCoinItem();
    // Where boosters start on the screen (layer space), left to right.
    static std::vector<vx::Vec2> coinItemStartPositions(size_t count);
    void coinItemAniSpriteMove(const vx::Vec2& from, const vx::Vec2& to, int kind);
    // Where the booster streaks of the steps and time boosters end.
    vx::Vec2 movesTarget() const;
    size_t getEffectCount() const { return effects_.size(); }

    // --- special bird ---
    void addSpecialBird();
    void setSpecialPercent(float percent);
    void resetSpecialPercent() { setSpecialPercent(0); }
    bool isUseSpecialBird(const vx::Vec2& worldPoint);
    void useSpecialBird();
    void useSpecialBirdSchedule(float dt);

  private:
    void useCoinItemRowAndCol(const vx::Vec2& start);
    void useCoinItemScore(const vx::Vec2& start);
    void useCoinItemStep(const vx::Vec2& start);
    void useCoinItemTime(const vx::Vec2& start);
    void useCoinItemStepCB(int kind);
    std::vector<GameNode*> rowAndColBirds() const;
    // n different plain birds drawn at random (fewer when the board has fewer).
    std::vector<GameNode*> randomPlainBirds(int n) const;
    // Runs fn after `seconds` (tied to this node's life).
    void after(float seconds, std::function<void()> fn);
    vx::Vec2 buttonPosition(int type) const;
    void setItemLabel(int type);

    LevelUIHost* host_ = nullptr;
    std::unique_ptr<LevelUIHost> owned_;
    vx::Menu* menu_ = nullptr;  // children
    std::array<vx::MenuItemSprite*, 6> buttons_{};
    std::array<vx::Node*, 6> labels_{};
    vx::Node* hint_ = nullptr;
    vx::Node* specialBar_ = nullptr;
    int armed_ = 0;
    AAObject* armedEffect_ = nullptr;  // owned by effects_
    ItemEffects effects_;
    float specialPercent_ = 0;
};
