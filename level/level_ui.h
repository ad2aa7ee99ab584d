// What the level controller calls of the in-level items (coin boosters at the
// start, the five diamond tools on the bottom bar with their purchase dialog,
// the special bird) and of the end-of-level dialogs. GameLayer owns the state
// these functions keep; they hang it under the layer, so nothing here needs a
// member of GameLayer beyond the win and fail layers it keeps itself.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

class GameLayer;
class WinLayer;
class FailLayer;
class TipLayer;

namespace LevelUI {

// Z-orders on the level layer.
constexpr int kZBoosterEffect = 8;
constexpr int kZToolMenu = 10;
constexpr int kZDialog = 12;
constexpr int kZMessageBox = 100;

// --- set-up (GameLayer's set-up) ---
// The five tool buttons with their count labels and the special-bird button on
// the bottom bar (the end of addDown). The tool menu starts disabled: play
// enables it.
void addItem(GameLayer* layer);
// The end dialogs, created hidden at z-order 12; GameLayer keeps them.
WinLayer* addWin(GameLayer* layer);
FailLayer* addFail(GameLayer* layer);

// --- start sequence ---
// Applies the boosters of getItemIndexVector() in list order, empties the list
// and calls startGame() 1.64 s later (at once when there are none).
void useCoinItem(GameLayer* layer);

// --- play ---
// The tool menu alone (play starts, pause, the end of the level).
void setToolMenuEnabled(GameLayer* layer, bool enabled);
// The pause button, the pause panel's menu, the tool menu and the board's
// touches together (a purchase dialog or message box is up).
void setAllTouchEnabled(GameLayer* layer, bool enabled);
// The tool armed on the bottom bar, 0 for none (the board asks it).
int getDiamondItemUseingType(const GameLayer* layer);
// The board applied the armed tool: one fewer in stock, the use recorded.
void useDiamondItemStock(GameLayer* layer, int type);
// Disarms the tool (its button again, or the board when the tool is done).
void cancelUseDiamondItem(GameLayer* layer);
// Every available tool button shows its stock, or "+" when it is 0.
void refreshItemLabels(GameLayer* layer);
// The special-bird charge (0..1) on its button; 0 empties it.
void setSpecialPercent(GameLayer* layer, float percent);
// From the level's own touch handler: a touch on the charged special bird
// arms it (true when the touch was the bird's).
bool isUseSpecialBird(GameLayer* layer, const vx::Vec2& worldPoint);

// --- message box ---
// A modal message box at z-order 100 over the level; `closed` runs when its
// button is pressed.
TipLayer* showTip(GameLayer* layer, const std::string& title, const std::string& text,
                  std::function<void()> closed = nullptr);

}  // namespace LevelUI
