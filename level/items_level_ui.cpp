// The level controller's side of the items and the end dialogs: an adapter
// that answers LevelUIHost from a GameLayer, kept alive by the items node.
#include "level/end_tip_layer.h"
#include "level/fail_layer.h"
#include "level/game_layer.h"
#include "level/items_host.h"
#include "level/items_level.h"
#include "level/level_ui.h"
#include "level/win_layer.h"

namespace {

// Forwards each request straight to the layer and keeps no state of its own, so the answers always
// reflect the layer as it is now.
class GameLayerHost : public LevelUIHost {
  public:
    explicit GameLayerHost(GameLayer* layer) : layer_(layer) {}

    vx::Node* getLayer() override { return layer_; }
    GameMap* getMap() override { return layer_->getMap(); }
    GameContentLayer* getBoard() override { return layer_->getContentLayer(); }
    int getBigLevel() const override { return layer_->getBigLevel(); }
    int getSmallLevel() const override { return layer_->getSmallLevel(); }
    bool getIsChallenge() const override { return layer_->getIsChallenge(); }
    bool getIsVexaTime() const override { return layer_->getIsVexaTime(); }
    std::vector<int> takeItemIndexVector() override {
        // The list is copied before it is emptied, so the boosters are handed out once: with {2,
        // 4} chosen, the first call returns both and the next returns nothing.
        std::vector<int> items = layer_->getItemIndexVector();
        layer_->setItemIndexVector({});
        return items;
    }
    void startGame() override { layer_->startGame(); }
    void setAddScore(int points) override { layer_->setAddScore(points); }
    void addScoreAni(bool keepCharge) override { layer_->addScoreAni(keepCharge); }
    void delLine(int n) override { layer_->delLine(n); }
    vx::Node* getMovesLabel() override { return layer_->getMovesLabel(); }
    vx::Node* getScoreLabel() override { return layer_->getScoreLabel(); }
    void setPauseTouchEnabled(bool enabled) override {
        // Either menu may be absent, so each is tested by itself and a missing one does not stop
        // the other from switching.
        if (vx::Menu* m = layer_->getPauseMenu()) m->setEnabled(enabled);
        if (vx::Menu* m = layer_->getPausePanelMenu()) m->setEnabled(enabled);
    }
    void addHttpLoading() override { layer_->addHttpLoading(); }
    void removeHttpLoading() override { layer_->removeHttpLoading(); }
    int getCurSpecialScore() const override { return layer_->getCurSpecialScore(); }
    void setCurSpecialScore(int charge) override { layer_->setCurSpecialScore(charge); }
    bool getIsUsingSpecial() const override { return layer_->getIsUsingSpecial(); }
    void setIsUsingSpecial(bool on) override { layer_->setIsUsingSpecial(on); }
    int getChallengeDiamond() const override { return layer_->getChallengeDiamond(); }
    // The layer's menu handlers take a sender; here no menu item was pressed, so null is passed.
    void itemWinNextCB() override { layer_->itemWinNextCB(nullptr); }
    void itemWinReplayCB() override { layer_->itemWinReplayCB(nullptr); }
    void itemWinBackHomeCB() override { layer_->itemWinBackHomeCB(nullptr); }
    void threeStarGameWin(int price) override { layer_->threeStarGameWin(price); }

  private:
    GameLayer* layer_;  // owns the items node that owns this adapter
};

// The items node of the layer, made on first use.
LevelItems* itemsOf(GameLayer* layer) {
    if (!layer) return nullptr;
    if (LevelItems* items = LevelItems::of(layer)) return items;
    auto host = std::make_unique<GameLayerHost>(layer);
    // Taken before the move: once ownership has gone into create(), host is empty and host.get()
    // would give null.
    LevelUIHost* raw = host.get();
    LevelItems* items = LevelItems::create(raw, std::move(host));
    // The layer now owns the node, and LevelItems::of() finds it by name on the next call, so a
    // layer gets one items node.
    if (items) layer->addChild(items, LevelUI::kZToolMenu);
    return items;
}

// Looks the node up without making one, for calls that mean nothing before the items exist. The
// cast is needed because of() takes a non-const node.
LevelItems* existingItems(const GameLayer* layer) {
    return layer ? LevelItems::of(const_cast<GameLayer*>(layer)) : nullptr;
}

}  // namespace

namespace LevelUI {

void addItem(GameLayer* layer) {
    // The node may already exist from another call here, such as setAllTouchEnabled(); its buttons
    // appear only with this one.
    if (LevelItems* items = itemsOf(layer)) items->addItem();
}

WinLayer* addWin(GameLayer* layer) {
    LevelItems* items = itemsOf(layer);
    if (!items) return nullptr;
    // The dialog works through the host held by the items node, so that node is made first if
    // needed and must stay on the layer while the dialog uses it.
    WinLayer* win = WinLayer::create(items->getHost());
    if (win) layer->addChild(win, kZDialog, "winLayer");
    return win;
}

FailLayer* addFail(GameLayer* layer) {
    LevelItems* items = itemsOf(layer);
    if (!items) return nullptr;
    // Shares the items node's host in the same way as the win dialog, and is added to the layer
    // only if it could be created.
    FailLayer* fail = FailLayer::create(items->getHost());
    if (fail) layer->addChild(fail, kZDialog, "failLayer");
    return fail;
}

void useCoinItem(GameLayer* layer) {
    if (LevelItems* items = itemsOf(layer)) items->useCoinItem();
}

void setToolMenuEnabled(GameLayer* layer, bool enabled) {
    // Before the items node exists there is no tool menu to switch, so the call does nothing.
    if (LevelItems* items = existingItems(layer)) items->setToolMenuEnabled(enabled);
}

void setAllTouchEnabled(GameLayer* layer, bool enabled) {
    // Makes the node if needed, unlike setToolMenuEnabled(), because the pause menus and the board
    // must switch too, and they are reached through its host.
    if (LevelItems* items = itemsOf(layer)) items->setAllTouchEnabled(enabled);
}

int getDiamondItemUseingType(const GameLayer* layer) {
    LevelItems* items = existingItems(layer);
    // Zero means that no tool is armed; a layer without items gives the same answer.
    return items ? items->getDiamondItemUseingType() : 0;
}

void useDiamondItemStock(GameLayer* layer, int type) {
    // Spending needs only the stock in GameData, so it works even when the tool buttons were never
    // built.
    if (LevelItems* items = itemsOf(layer)) items->useDiamondItemStock(type);
}

void cancelUseDiamondItem(GameLayer* layer) {
    // With an items node present this plays the click sound even if no tool was armed.
    if (LevelItems* items = existingItems(layer)) items->cancelUseDiamondItem();
}

void refreshItemLabels(GameLayer* layer) {
    if (LevelItems* items = existingItems(layer)) items->refreshItemLabels();
}

void setSpecialPercent(GameLayer* layer, float percent) {
    // A value sent before the items node exists is dropped, not kept for later.
    if (LevelItems* items = existingItems(layer)) items->setSpecialPercent(percent);
}

bool isUseSpecialBird(GameLayer* layer, const vx::Vec2& worldPoint) {
    LevelItems* items = existingItems(layer);
    // More than a query: when it returns true, the special bird has been marked for use and will
    // start once the board allows it.
    return items && items->isUseSpecialBird(worldPoint);
}

TipLayer* showTip(GameLayer* layer, const std::string& title, const std::string& text,
                  std::function<void()> closed) {
    // When null is returned, here or because the tip could not be made, closed is not called, so a
    // caller that waits for it must check the result.
    if (!layer) return nullptr;
    TipLayer* tip = TipLayer::create(title, text, std::move(closed));
    if (tip) layer->addChild(tip, kZMessageBox);
    return tip;
}

}  // namespace LevelUI
