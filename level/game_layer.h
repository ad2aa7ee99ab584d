// The level controller: one played level around the board. It builds the
// board, runs the start sequence, counts moves and seconds, decides the end
// with the board controller, plays the end bonus, grants the rewards, saves
// the result and leads back to the level map. The HUD, the tools and the end
// dialogs hang under this layer.
//
// Set-up, accessors and leaving live in game_layer.cpp, the start sequence in
// game_layer_start.cpp, moves and the clock in game_layer_clock.cpp, the win,
// the fail and the saved result in game_layer_end.cpp, the end bonus's banner
// in game_layer_bonus.cpp, and the HUD in hud.cpp, hud_score.cpp and hud_pause.cpp.
#pragma once

#include <json/json.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/game_content_layer.h"
#include "board/game_map.h"
#include "board/grid.h"
#include "board/level_delegate.h"
#include "engine/runtime/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"

class WinLayer;
class FailLayer;

class GameLayer : public vx::Layer, public LevelDelegate, public AAObjectDelegate {
  public:
    // Z-orders of the layer's children.
    static constexpr int kZBack = 1;
    static constexpr int kZBoard = 2;
    static constexpr int kZStarMark = 4;
    static constexpr int kZBar = 5;
    static constexpr int kZLight = 6;
    static constexpr int kZPopup = 10;
    static constexpr int kZDialog = 12;
    static constexpr int kZWaiting = 100;
    static constexpr int kZSoundMark = 101;
    // Tags on the layer's children.
    static constexpr int kTagDim = 100;
    static constexpr int kTagVexaTime = 30000;
    static constexpr int kTagWaiting = 58000;
    // Action tags.
    static constexpr int kActionProgress = 100;
    static constexpr int kActionDiamondHint = 101;
    // Boosters applied, then play starts this much later.
    static constexpr float kBoosterStartDelay = 1.64f;
    static constexpr int kSpecialScoreFull = 5000;

    // Where the level was entered from and what it was given.
    static GameLayer* create(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge);
    bool init(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge);
    ~GameLayer() override;
    // The layer of the level being played, null outside a level.
    static GameLayer* getInstance();

    void onEnterTransitionDidFinish() override;

    // --- fields ---
    virtual GameMap* getMap() const { return map_.get(); }
    virtual void setMap(GameMap* map) { map_ = map; }
    virtual Grid* getGrid() const { return grid_.get(); }
    virtual GameContentLayer* getContentLayer() const { return content_; }
    virtual int getBigLevel() const { return bigLevel_; }
    virtual void setBigLevel(int v) { bigLevel_ = v; }
    virtual int getSmallLevel() const { return smallLevel_; }
    virtual void setSmallLevel(int v) { smallLevel_ = v; }
    virtual bool getIsChallenge() const { return isChallenge_; }
    virtual void setIsChallenge(bool v) { isChallenge_ = v; }
    virtual int getBirdSmallLevel() const { return birdSmallLevel_; }
    virtual void setBirdSmallLevel(int v) { birdSmallLevel_ = v; }
    virtual int getBirdBigLevel() const { return birdBigLevel_; }
    virtual void setBirdBigLevel(int v) { birdBigLevel_ = v; }
    int getAddScore() const override { return addScore_; }
    void setAddScore(int points) override { addScore_ = points; }
    virtual int getCurSpecialScore() const { return curSpecialScore_; }
    virtual void setCurSpecialScore(int v) { curSpecialScore_ = v; }
    // The coin boosters (VexaCoinItemType values) still to apply at the start.
    virtual const std::vector<int>& getItemIndexVector() const { return itemIndexVector_; }
    virtual void setItemIndexVector(const std::vector<int>& items) { itemIndexVector_ = items; }
    virtual int getItemType() const { return itemType_; }
    virtual void setItemType(int v) { itemType_ = v; }
    virtual int getItemUseIndex() const { return itemUseIndex_; }
    virtual void setItemUseIndex(int v) { itemUseIndex_ = v; }
    virtual bool getIsUsingSpecial() const { return isUsingSpecial_; }
    virtual void setIsUsingSpecial(bool v) { isUsingSpecial_ = v; }
    // The tutorial steps of this level (the guide data's array) and the step in progress.
    virtual const Json::Value& getGuideArray() const { return guideArray_; }
    virtual void setGuideArray(const Json::Value& steps) { guideArray_ = steps; }
    int getGuideIndex() const override { return guideIndex_; }
    void setGuideIndex(int index) override { guideIndex_ = index; }
    // The board's questions to the tutorial step in progress (game_layer_start.cpp, guide_level.h).
    void guideChangeOver() override;
    int getGuideType() const override;
    bool isCanGuideTouchBegin(const vx::Vec2& point) const override;
    void removeGuideLayerAndHand() override;
    virtual int getBossHitCount() const { return bossHitCount_; }
    virtual void setBossHitCount(int v) { bossHitCount_ = v; }
    virtual vx::TouchListener* getTouchListener() const { return touchListener_.get(); }
    virtual void setTouchListener(vx::TouchListener* l) { touchListener_ = l; }
    virtual int getChallengeDiamond() const { return challengeDiamond_; }
    virtual void setChallengeDiamond(int v) { challengeDiamond_ = v; }
    bool getIsMoveScoreLevel() const { return isMoveScoreLevel_; }
    bool getIsLowLimitWarned() const { return isLowLimitWarned_; }
    bool getIsChallengeReported() const { return isChallengeReported_; }
    int getWinHeartCount() const { return winHeartCount_; }
    int getWinCoinCount() const { return winCoinCount_; }
    WinLayer* getWinLayer() const { return winLayer_; }
    FailLayer* getFailLayer() const { return failLayer_; }
    // The parsed timeline documents of the level ("starLight.json", ...); null for one not loaded.
    const Json::Value* getDocument(const std::string& name) const;
    // A timeline object from a preloaded document (or, failing that, the file), not started; null when
    // neither can be read.
    AAObject* makeObject(const std::string& name);

    // --- the level (game_layer_start.cpp, game_layer_clock.cpp, game_layer_end.cpp) ---
    // Starts the tutorial if one is due, else starts play.
    void startGame();
    void addGuide();
    // The last tutorial step is over: play starts.
    void allGuideOver();
    // Play begins: tools, the clock, the idle hint.
    void playStarts();
    void delLine(int n) override;
    void setLine();
    void timeSchedule(float dt);
    void refreshTime();
    void startTimeCount();
    void pauseTimeCount() override;
    bool getIsTimeCounting() const { return isTimeCounting_; }
    // What the moves label shows: seconds on a score level with time, moves otherwise.
    bool showsMoves() const;
    void gameWin() override;
    void gameFail() override;
    void runFail(bool showDialog) override;
    void runFail();
    void saveGame(bool isWin);
    void threeStarGameWin(int price);
    // The star count a score earns on this level (0 to 3).
    int starsForScore(int score) const;
    // Won (the win dialog is up or coming) or failed: the level is decided.
    bool getIsWon() const { return isWon_; }
    bool getIsFailed() const { return isFailed_; }
    void addWin();
    void addFail();

    // --- the end bonus's banner (game_layer_bonus.cpp); the board runs the bonus ---
    void addVexaTimeAni();
    // Shows the banner; true when it plays (the board's explosions follow its end).
    bool runVexaTimeAni() override;
    bool getIsVexaTime() const override;

    // --- leaving ---
    // Opens the level map at a chapter, walking the player's marker on or not, with the
    // pre-level dialog of a level open on arrival (0 for none). The map lives above the
    // level, so it hands this in (screens/level_screens.cpp).
    using LevelMapOpener = std::function<void(int chapter, bool walk, int dialogLevel)>;
    static void setLevelMapOpener(LevelMapOpener opener);
    void itemWinNextCB(vx::Ref* sender);
    void itemWinReplayCB(vx::Ref* sender);
    void itemWinBackHomeCB(vx::Ref* sender);
    void itemRestartCB(vx::Ref* sender);
    void itemExitCB(vx::Ref* sender);

    // --- the HUD (hud.cpp, hud_score.cpp, hud_pause.cpp) ---
    void addUp();
    void addDown();
    void addUI();
    void addTargetShow();
    void runTargetShow();
    vx::Sprite* getTargetSprite(MapTargetType kind);
    void addScoreAni(bool fromBooster) override;
    void progressAni() override;
    void clearStar(AAObject* star);
    void itemPauseCB(vx::Ref* sender);
    void itemMusicCB(vx::Ref* sender);
    void itemSoundCB(vx::Ref* sender);
    bool onTouchBegan(vx::Touch* touch);
    void addTouchListener();
    void addLessFiveAni();
    void addDiamondHint();
    void cleanDiamondHint();
    void stopDiamondHintAction();
    void playLevelCount(int n) override;
    void addHttpLoading();
    void removeHttpLoading();
    void refreshCoin() {}
    bool getIsPaused() const { return isPaused_; }
    // Tools 1..5 that can be used on this level (chapter 1 unlocks them one by one).
    bool isDiamondItemAvailable(int type) const;

    vx::Node* getMovesLabel() const { return movesLabel_; }
    vx::Node* getScoreLabel() const { return scoreLabel_; }
    // Where a star sits on the bar (1..3), in layer space.
    vx::Vec2 getStarPosition(int star) const;
    // The lit star over star 1..3 (null if its picture is missing).
    vx::Node* getStarLit(int star) const;
    const std::vector<vx::Node*>& getTargetLabels() const { return targetLabels_; }
    const std::vector<vx::Node*>& getTargetTicks() const { return targetTicks_; }
    vx::Node* getPropLabel() const { return propLabel_; }
    vx::Node* getProgressHead() const;
    // Where the star bar starts (its end is star 3's x).
    vx::Vec2 getProgressStart() const { return progressStart_; }
    // The score level's short bar: its fill and the head on it.
    vx::Node* getSmallBarFill() const { return smallBarFill_; }
    vx::Node* getSmallBarHead() const { return smallBarHead_; }
    vx::Node* getTargetPanel() const { return targetPanel_; }
    vx::Menu* getPauseMenu() const { return pauseMenu_; }
    vx::Menu* getPausePanelMenu() const { return pausePanelMenu_; }
    vx::Node* getPausePanel() const { return pausePanel_; }
    vx::Node* getDimLayer() const { return dimLayer_; }
    vx::Node* getMusicOffMark() const { return musicOff_; }
    vx::Node* getSoundOffMark() const { return soundOff_; }
    int getDiamondHintCount() const { return static_cast<int>(hintObjects_.size()); }
    vx::Node* getHttpLoading() const { return httpLoading_; }

    // --- what the board asks of the level ---
    vx::Node* getLevelLayer() const override { return const_cast<GameLayer*>(this); }
    int getDiamondItemUseingType() const override;
    void useDiamondItemStock(int type) override;
    void cancelUseDiamondItem() override;

  private:
    void loadDocuments();
    void addBack();
    void addContentLayer();
    // Plays a timeline once on this layer; it deletes itself when it ends.
    AAObject* playOnce(const std::string& doc, const vx::Vec2& position, int z);
    void releaseObject(AAObject* object);
    // The moves label's text by the display rule.
    std::string shownLimit() const;
    // Everything the player could press or touch, on or off (end of the level).
    void disableAllTouches();
    void setPauseShown(bool paused);
    void openLevelMap(int chapter, bool walk, int dialogLevel);
    void sendChallengeReport();
    // The parts that belong to the tools and the end dialogs.
    void uiAddItem();
    void uiUseCoinItem();
    void uiSetToolMenuEnabled(bool on);
    void uiShowWin();
    void uiShowFail();
    void uiSetSpecialPercent(float percent);

    static GameLayer* instance_;

    vx::RefPtr<GameMap> map_;
    vx::RefPtr<Grid> grid_;
    GameContentLayer* content_ = nullptr;  // a child (through the clipping node)
    int bigLevel_ = 1;
    int smallLevel_ = 1;
    bool isChallenge_ = false;
    int birdSmallLevel_ = 1;
    int birdBigLevel_ = 1;
    int addScore_ = 0;
    int curSpecialScore_ = 0;
    std::vector<int> itemIndexVector_;
    int itemType_ = 0;
    int itemUseIndex_ = -1;
    bool isUsingSpecial_ = false;
    Json::Value guideArray_{Json::arrayValue};
    int guideIndex_ = 0;
    int bossHitCount_ = 0;
    vx::RefPtr<vx::TouchListener> touchListener_;
    int challengeDiamond_ = 0;
    float timeAccumulator_ = 0;
    bool isMoveScoreLevel_ = false;
    bool isLowLimitWarned_ = false;
    bool isChallengeReported_ = false;
    int winHeartCount_ = 0;
    int winCoinCount_ = 0;
    WinLayer* winLayer_ = nullptr;  // children
    FailLayer* failLayer_ = nullptr;
    vx::Node* winNode_ = nullptr;  // the same dialogs as nodes
    vx::Node* failNode_ = nullptr;
    std::map<std::string, Json::Value> documents_;

    // the level's course
    bool isTimeCounting_ = false;
    bool isWon_ = false;
    bool isFailed_ = false;
    bool introStarted_ = false;
    // the end bonus's banner
    std::unique_ptr<AAObject> vexaTimeAni_;
    // every timeline object played once (stars, warnings) until it finishes
    std::vector<std::unique_ptr<AAObject>> effects_;

    // HUD
    vx::Node* movesLabel_ = nullptr;  // all children of this layer
    vx::Node* scoreLabel_ = nullptr;
    vx::Node* starLit_[3] = {nullptr, nullptr, nullptr};
    vx::Vec2 starPos_[3];
    std::vector<vx::Node*> targetLabels_;
    std::vector<vx::Node*> targetTicks_;
    vx::Node* propLabel_ = nullptr;
    vx::Node* targetPanel_ = nullptr;
    vx::Node* smallBarHead_ = nullptr;  // the root of smallBarHeadAni_
    std::unique_ptr<AAObject> smallBarHeadAni_;
    vx::Node* smallBarFill_ = nullptr;
    vx::Vec2 smallBarStart_;
    std::unique_ptr<AAObject> progressHead_;
    vx::Vec2 progressStart_;
    vx::Menu* pauseMenu_ = nullptr;
    vx::Menu* pausePanelMenu_ = nullptr;
    vx::Node* pausePanel_ = nullptr;
    vx::Node* dimLayer_ = nullptr;
    vx::Node* musicOff_ = nullptr;
    vx::Node* soundOff_ = nullptr;
    vx::Node* httpLoading_ = nullptr;
    bool isPaused_ = false;
    std::vector<std::unique_ptr<AAObject>> hintObjects_;
};
