// The world map of one chapter: the tall chapter picture in a scroll view with
// the 30 level buttons (locks, stars, numbers), the avatar bird, ambient
// animations, the fixed top bar with hearts, coins and diamonds, the unlock
// walk after a win, the chapter switch, the advert reward float and the shops.
#pragma once

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"

namespace vx {
class LabelBMFont;
class Menu;
class MenuItem;
class Sprite;
class TouchListener;
struct Touch;
}  // namespace vx
class ScrollViewWithNoSwallow;

class SmallLevelLayer : public vx::Layer, public AAObjectDelegate {
  public:
    static constexpr int kLevelsPerChapter = 30;
    static constexpr int kBossType = 100;     // the chapter's boss level
    static constexpr int kSmallBossType = 3;  // a small boss level
    static constexpr int kDialogZ = 5;
    static constexpr int kMoveSlop = 9;  // points a touch may move and still be a tap

    static SmallLevelLayer* create(int bigLevel, bool isNeedMove, int nextLevel, bool isNeedBossLockDialog);
    // The live map layer, or null while no map is shown.
    static SmallLevelLayer* getInstance();
    bool init(int bigLevel, bool isNeedMove, int nextLevel, bool isNeedBossLockDialog);
    ~SmallLevelLayer() override;

    virtual int getBigLevel() const { return bigLevel_; }
    virtual void setBigLevel(int v) { bigLevel_ = v; }
    virtual bool getIsNeedMove() const { return isNeedMove_; }
    virtual void setIsNeedMove(bool v) { isNeedMove_ = v; }
    virtual int getNextLevel() const { return nextLevel_; }
    virtual void setNextLevel(int v) { nextLevel_ = v; }
    virtual bool getIsNeedBossLockDialog() const { return isNeedBossLockDialog_; }
    virtual void setIsNeedBossLockDialog(bool v) { isNeedBossLockDialog_ = v; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Level buttons, top bar, reward float and scroll view together.
    void setTouchEnabled(bool on);
    void setSmallLevelLayerTouchEnabled(bool on) { setTouchEnabled(on); }
    bool isTouchEnabled() const { return touchOn_; }

    void refreshAddHeartLabel();
    void refreshHeartTimeLabel();
    void refreshCoinCount();
    void refreshDiamondCount();
    void refreshSanTimeLabel(int seconds);

    void addShopLayer(int shopType);
    void addShopNewLayer(int shopNewType, const std::string& response = "");
    // Shows an advert's reward; the player takes it with the dialog's button.
    void addVideoRewardLayer(int rewardId, int count);
    void open360AdOverCB(int rewardId, int count) { addVideoRewardLayer(rewardId, count); }

    // The scroll percentage (0 top, 100 bottom) that centres height y of a
    // container of height c in a window of height h.
    static float countPercent(float y, float h, float c);
    float countPercentBird() const;
    float countPercentNext() const;

    // Resets the advert counters once a day (settings store).
    static void runDailyAdReset();

    // Handlers.
    void itemBackCB(vx::Ref* sender);
    void addMoneyItemCB(vx::Ref* sender);
    void addDiamondItemCB(vx::Ref* sender);
    void addHeartItemCB(vx::Ref* sender);
    void videoRewardCB(vx::Ref* sender);
    void getVideoRewardCB(vx::Ref* sender);
    void airLoading(vx::Ref* sender, int type);
    void fishMoveOverCB(AAObject* fish);
    void bossCloseDialogOverCB();

    // What the screen shows (tests and tools).
    vx::Node* getContainLayer() const { return container_.get(); }
    ScrollViewWithNoSwallow* getScrollView() const { return scroll_.get(); }
    vx::Sprite* getLevelButton(int level) const;
    vx::Sprite* getBird() const { return bird_; }
    vx::Sprite* getLockSprite() const { return lockSprite_; }
    AAObject* getUnlockObject() const { return unlock_.get(); }
    AAObject* getWaitObject() const { return wait_.get(); }
    vx::Menu* getTopMenu() const { return topMenu_; }
    vx::Menu* getRewardMenu() const { return rewardMenu_; }
    vx::Sprite* getRewardSprite() const { return rewardSprite_; }
    vx::LabelBMFont* getRewardLabel() const { return sanLabel_; }
    vx::Node* getVideoRewardLayer() const { return videoReward_; }
    vx::Node* getOpenShop() const { return shop_.get(); }
    const std::vector<vx::Vec2>& getLevelPositions() const { return levelPos_; }
    const std::vector<int>& getLevelTypes() const { return levelType_; }
    size_t getRunningAnimationCount() const { return anis_.size(); }
    int getFishNumber() const { return fishNumber_; }
    int getFishSwims() const { return fishSwims_; }
    vx::LabelBMFont* getHeartLabel() const { return heartLabel_; }
    vx::LabelBMFont* getHeartTimeLabel() const { return heartTimeLabel_; }
    vx::LabelBMFont* getCoinLabel() const { return coinLabel_; }
    vx::LabelBMFont* getDiamondLabel() const { return diamondLabel_; }
    vx::Sprite* getUnlimitedSprite() const { return unlimitedAni_; }
    vx::Node* getSwitchButton(int type) const { return type == 0 ? switchNext_ : switchPrev_; }

  private:
    // Building (small_level_layer.cpp).
    void parsePosition();
    void parseType();
    void addBack();
    void addAni();
    void addFish();
    void addItems();
    void addStars(int level, vx::Sprite* button);
    void addUI();
    void addBird();
    void bobBird();
    void addScrollLayer();
    AAObject* playDocument(const std::string& file, vx::Node* parent, const vx::Vec2& at, int z);
    AAObject* playParsed(const Json::Value& doc, vx::Node* parent, const vx::Vec2& at, int z);
    void dropAnimation(AAObject* obj);
    void clearChapter();
    vx::Vec2 levelPosition(int level) const;
    int levelType(int level) const;
    void playChapterMusic();

    // Flow (small_level_layer_flow.cpp).
    void addEventListener();
    bool touchBegan(vx::Touch* touch);
    void touchMoved(vx::Touch* touch);
    void touchEnded(vx::Touch* touch);
    void runLayerAction();
    void runUnlock();
    void playWait();
    void openEnterGame(int level);
    void showBossLockDialog();
    void addChallengeCountAddOneLayer();
    void showSucceedTip(std::function<void()> closed);
    void dropShop();

    // Reward float (small_level_layer_reward.cpp).
    void addRewardFloat();
    void removeRewardFloat();
    void creditReward(int rewardId, int count);

    int bigLevel_ = 1;
    bool isNeedMove_ = false;
    int nextLevel_ = 0;
    bool isNeedBossLockDialog_ = false;
    bool built_ = false;
    bool touchOn_ = true;

    std::vector<vx::Vec2> levelPos_;  // index = level - 1, all chapters
    std::vector<int> levelType_;

    vx::RefPtr<vx::Layer> container_;
    vx::RefPtr<ScrollViewWithNoSwallow> scroll_;
    std::vector<vx::Sprite*> buttons_;  // children of the container, index (level - 1) mod 30
    std::vector<std::unique_ptr<AAObject>> anis_;
    int fishNumber_ = 0;
    int fishSwims_ = 0;  // fish drawn since the map was built
    vx::Sprite* bird_ = nullptr;
    vx::Sprite* lockSprite_ = nullptr;
    std::unique_ptr<AAObject> unlock_;
    std::unique_ptr<AAObject> wait_;
    vx::MenuItem* switchNext_ = nullptr;
    vx::MenuItem* switchPrev_ = nullptr;

    vx::Menu* topMenu_ = nullptr;
    vx::LabelBMFont* heartLabel_ = nullptr;
    vx::LabelBMFont* heartTimeLabel_ = nullptr;
    vx::LabelBMFont* coinLabel_ = nullptr;
    vx::LabelBMFont* diamondLabel_ = nullptr;
    vx::Sprite* unlimitedAni_ = nullptr;
    vx::Sprite* unlimitedText_ = nullptr;
    std::unique_ptr<AAObject> diamondAni_;
    std::unique_ptr<AAObject> heartAni_;

    vx::Menu* rewardMenu_ = nullptr;
    vx::Sprite* rewardSprite_ = nullptr;
    vx::LabelBMFont* sanLabel_ = nullptr;
    vx::Node* videoReward_ = nullptr;

    Json::Value diamondDoc_, heartDoc_, newLeadingDoc_, smallBossDoc_, checkpointDoc_;

    vx::RefPtr<vx::TouchListener> listener_;
    vx::Vec2 downPoint_;
    bool moved_ = false;
    int pressedTag_ = 0;

    vx::RefPtr<vx::Node> shop_;  // kept even if the shop takes itself away
    std::function<void(bool)> shopTouch_;
    float secondAcc_ = 0;
};
