// The pre-level dialog over the map: level number, stars earned, the level's
// target, and three booster slots where a coin booster is taken from stock or
// bought at once. Start spends three hearts and starts the level with the
// boosters chosen; close gives every chosen booster back.
#pragma once

#include <json/json.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

class AAObject;
class NoHeartLayer;
class SmallLevelLayer;
namespace vx {
class LabelBMFont;
class Menu;
class MenuItem;
class Sprite;
class TouchListener;
}  // namespace vx

class EnterGameLayer : public vx::Layer {
  public:
    static constexpr int kHeartCost = 3;
    static constexpr int kSlots = 3;

    static EnterGameLayer* create(int bigLevel, int smallLevel, bool isChallenge);
    bool init(int bigLevel, int smallLevel, bool isChallenge);
    ~EnterGameLayer() override;

    virtual int getBigLevel() const { return bigLevel_; }
    virtual void setBigLevel(int v) { bigLevel_ = v; }
    virtual int getSmallLevel() const { return smallLevel_; }
    virtual void setSmallLevel(int v) { smallLevel_ = v; }
    virtual bool getIsChallenge() const { return isChallenge_; }
    virtual void setIsChallenge(bool v) { isChallenge_ = v; }
    virtual int getLevelType() const { return levelType_; }
    virtual void setLevelType(int v) { levelType_ = v; }

    // The dialog's menu (close, start, information, booster slots).
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;

    // The level type of a level file (1..6; 1 when the file is empty).
    static int levelTypeOf(const Json::Value& levelFile);
    // The booster types of the three slots (0 = locked) for a level.
    static std::array<int, kSlots> slotTypes(int levelType, int bigLevel, int smallLevel);

    void coinItemCB(vx::Ref* sender);
    void backItemCB(vx::Ref* sender);
    void startItemCB(vx::Ref* sender);
    void infoItemCB(vx::Ref* sender);

    // What the dialog shows (tests).
    const std::vector<int>& getChosen() const { return chosen_; }
    vx::MenuItem* getSlotItem(int slot) const { return slots_[slot].item; }
    vx::Node* getChooseMark(int slot) const { return slots_[slot].choose; }
    vx::Node* getPriceNode(int slot) const { return slots_[slot].priceOrStock; }
    vx::LabelBMFont* getStockLabel(int slot) const { return slots_[slot].count; }
    vx::Node* getIcon(int slot) const { return slots_[slot].icon; }
    vx::Menu* getMenu() const { return menu_; }
    NoHeartLayer* getNoHeartLayer() const { return noHeart_; }
    vx::Sprite* getTargetSprite() const { return target_; }
    vx::Node* getTargetText() const { return targetText_; }
    const Json::Value& getLevelFile() const { return levelFile_; }
    bool isStarting() const { return starting_; }

  private:
    struct Slot {
        vx::MenuItem* item = nullptr;
        vx::Sprite* icon = nullptr;
        vx::Sprite* choose = nullptr;
        vx::Sprite* inuse = nullptr;
        vx::Node* priceOrStock = nullptr;  // "click.png", or the price label
        vx::Sprite* coin = nullptr;        // beside the price
        vx::Sprite* badge = nullptr;
        vx::LabelBMFont* count = nullptr;
    };

    void parseJson();
    void addStars();
    void addTarget();
    void addLabels();
    void addMenu();
    void addSlots();
    void addGuide();
    void showChosen(int slot, bool chosen);
    void showStock(int slot, int stock);
    int slotOf(int type) const;
    SmallLevelLayer* map() const;
    void flyHearts();
    void startLevel();

    int bigLevel_ = 1;
    int smallLevel_ = 1;
    bool isChallenge_ = false;
    int levelType_ = 1;
    Json::Value levelFile_;
    vx::Menu* menu_ = nullptr;
    std::array<Slot, kSlots> slots_{};
    std::vector<int> chosen_;
    vx::Sprite* target_ = nullptr;
    vx::Node* targetText_ = nullptr;
    NoHeartLayer* noHeart_ = nullptr;
    std::unique_ptr<AAObject> costHearts_;
    vx::RefPtr<vx::TouchListener> listener_;
    bool starting_ = false;
};
