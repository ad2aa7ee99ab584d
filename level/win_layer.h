// The win dialog: the level's result with its stars, the score, best score,
// coins, diamonds and hearts counting up, next / replay / home, and the
// three-star offer while the result has fewer than three stars.
#pragma once

#include <array>

#include "level/end_dialog.h"
#include "level/items_effects.h"

class LevelUIHost;

class WinLayer : public EndDialog {
  public:
    // Seconds every counter takes to reach its value.
    static constexpr float kCountSeconds = 1.2f;

    static WinLayer* create(LevelUIHost* host);
    bool init(LevelUIHost* host);

    // Shows the dialog for the current score with the rewards just granted.
    void runLayerAction(int hearts, int coins);
    void nextGameCB();
    void replayCB();
    void backHomeCB();
    void threeStarCB();

    // Stars of a score by the level's thresholds (at least one: the level was won).
    static int starsFor(int score, int score2, int score3);
    int getStarCount() const { return stars_; }
    // Stars shown so far (the effects light them one by one).
    int getLitStarCount() const { return lit_; }
    bool isThreeStarOffered() const;

    void update(float dt) override;

    // A label that counts from 0 to its value.
    struct Counter {
        vx::Node* label = nullptr;
        int target = 0;
        float shown = 0;
        float step = 0;  // per second
    };
    enum CounterKind { kScore, kBest, kCoins, kDiamonds, kHearts, kCounterCount };
    const Counter& getCounter(CounterKind k) const { return counters_[k]; }

  private:
    void build();
    void lightStar(int index);

    LevelUIHost* host_ = nullptr;
    std::array<Counter, kCounterCount> counters_{};
    std::array<vx::Node*, 3> starPlaces_{};
    vx::MenuItemSprite* threeStar_ = nullptr;
    ItemEffects effects_;
    int stars_ = 0;
    int lit_ = 0;
};
