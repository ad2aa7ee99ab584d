// The board controller: the layer that shows the board, takes the player's
// touches and plays the model's moves with their timing, animations and
// sounds. Every rule is the model's (GameMap); this class only sequences it
// and listens to what the model reports.
//
// Set-up, layout, bodies and the per-frame check live in
// game_content_layer.cpp, touch and swap in game_content_layer_touch.cpp,
// the timed cascade and the model's reports in game_content_layer_cascade.cpp,
// hints, shuffle and the guards' turn in game_content_layer_hint.cpp, the
// end of a won level in game_content_layer_bonus.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/board_events.h"
#include "board/board_pieces.h"
#include "board/game_map.h"
#include "board/grid.h"
#include "board/level_delegate.h"
#include "board/tiles_layer.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"

class GameContentLayer : public vx::Layer, public BoardEvents {
  public:
    // Seconds per cell of a swap, and per fall step.
    static constexpr float kSwapTime = 0.15f;
    static constexpr float kFallStepTime = 0.12f;
    // Seconds without a touch before the idle hint shows.
    static constexpr float kIdleHintDelay = 5.0f;
    // Action tags on a body.
    static constexpr int kFallActionTag = 7001;
    static constexpr int kHintActionTag = 7002;
    static constexpr int kSwapActionTag = 7003;

    // `level` is not retained: the level controller owns this layer.
    static GameContentLayer* create(GameMap* map, Grid* grid, LevelDelegate* level);
    bool init(GameMap* map, Grid* grid, LevelDelegate* level);
    ~GameContentLayer() override;

    GameMap* getMap() const { return map_.get(); }
    Grid* getGrid() const { return grid_.get(); }
    TilesLayer* getTilesLayer() const { return tiles_; }
    BoardPieces& getPieces() { return pieces_; }
    vx::TouchListener* getTouchListener() const { return listener_.get(); }
    // Where a cell's centre is on screen, in design points.
    vx::Vec2 worldPositionOfCell(const MapCoordinate& c) const;

    // --- set-up and the per-frame check (game_content_layer.cpp) ---
    void addSymbol();
    void addNodes();
    void addTouchListener();
    void checkAndClearSchedule(float dt);
    bool isGameWin() const;
    bool isGameFail() const;
    // The level is decided: no more touches, no more checks.
    bool getIsOver() const { return isOver_; }
    // Nothing is moving, clearing or pending on the board.
    bool isIdle() const;
    // Bodies and pictures made to match the model again (after a shuffle or a tool).
    void syncBodies();

    // --- touch and swap (game_content_layer_touch.cpp) ---
    bool onTouchBegan(vx::Touch* touch);
    void onTouchMoved(vx::Touch* touch);
    bool isCanTouch() const;
    bool isCanChanged(GameNode* a, GameNode* b) const;
    void touchOverClearNode();
    // The swap tool's exchange is paid for with the tool: it spends no move.
    void runChangeNodeAction(GameNode* a, GameNode* b, std::function<void()> continuation,
                             bool spendMove = true);
    void runChangeNodeAndRecoverAction(GameNode* a, GameNode* b);
    void normalClearCB(GameNode* a, GameNode* b, bool byTool);
    // A combination of specials: the model fires it, then the cascade goes on.
    void comboClearCB(SwapKind kind, GameNode* a, GameNode* b);
    void addSelectFrame(GameNode* node);
    void removeSelectFrame();
    GameNode* getSelectedNode() const { return selected_.get(); }
    bool getIsSwapping() const { return isSwapping_; }

    // --- the cascade (game_content_layer_cascade.cpp) ---
    void checkAndCleanMap(bool flag);
    // What follows a scan (or a clear the model committed): settle, the guards, or rest.
    void continueCascade(ScanOutcome outcome);
    void cleanNodeOverCB(CheckData* record);
    void birdDownOver();
    void playDropSound();
    void stopDropSound();
    bool getIsClearing() const { return isClearing_; }
    bool getIsFixingMap() const { return isFixingMap_; }
    const CascadeState& getCascade() const { return cascade_; }

    // --- hints, shuffle and the guards (game_content_layer_hint.cpp) ---
    void checkHintOrShuffle();
    void shuffle();
    // The refresh tool: the same sequence with the tool's rearrangement.
    void shuffleByItem();
    void playShuffleStartAni();
    void playShuffleOverAni();
    void runSpecialGuard();
    void addHintAction();
    void runBirdHintAni();
    void stopHintAction();
    bool getIsShuffleing() const { return isShuffleing_; }
    void setIsShuffleing(bool on) { isShuffleing_ = on; }
    // The kept hint list (pieces with a winning partner) and the pair that wiggles now.
    const GameNodeList& getHintNodes() const { return hints_; }
    bool getIsHinting() const { return hintShown_.size() == 2; }
    const GameNodeList& getHintShown() const { return hintShown_; }

    // --- the end of the level (game_content_layer_bonus.cpp) ---
    // A won level: the bonus (boss levels go straight to the level controller).
    void gameWin();
    void gameFail();
    // The bonus: the banner, then rounds of specials going off and lights
    // turning the moves left into line birds.
    void vexaTime();
    void boomLightBird();
    void aniOverCleanAndFixMap();
    void moveLineLight();
    void disappearLightSpriteWin(const GameNodeList& targets);
    void freeLightSpriteWin();
    // The level controller's getIsVexaTime answers this.
    bool getIsVexaTime() const { return isVexaTime_; }

    // --- what the model reports (game_content_layer_cascade.cpp) ---
    void pushFixMapAction(GameNode* node, const MapCoordinate& from, float delay) override;
    float runFixMapAction(GameNode* node, int cellIndex) override;
    void pushCrossAction(GameNode* node, const MapCoordinate& enter, const MapCoordinate& exit) override;
    void addNodeToCrossLayer(GameNode* node) override;
    void nodeSpawned(GameNode* node, const MapCoordinate& cell) override;
    void nodeCleared(GameNode* node, const MapCoordinate& at, ClearType how, NodeEffectType effect) override;
    void specialBirdMade(GameNode* node, NodeEffectType effect) override;
    void specialFired(GameNode* node, NodeEffectType kind, const MapCoordinate& centre) override;
    void comboFired(SwapKind kind, GameNode* a, GameNode* b) override;
    void obstacleHit(GameNode* node, const MapCoordinate& at, int layersLeft) override;
    void tileHit(const MapCoordinate& at, TilesType before, TilesType after) override;
    void propCollected(GameNode* node, const MapCoordinate& at) override;
    void cannonFired(GameNode* cannon, const MapCoordinateList& targets) override;
    void guardMoved(GameNode* guard, const MapCoordinate& from, const MapCoordinate& to) override;
    void scoreAdded(int points, const MapCoordinate& at) override;

  private:
    // One queued fall step of a piece.
    struct FallStep {
        MapCoordinate from, to;
        float delay = 0;
    };

    vx::Vec2 cellPosition(const MapCoordinate& c) const { return grid_->layerPositionFromMapCoordinate(c); }
    // The layer the level controller shows its own effects on (this layer when there is none).
    vx::Node* levelLayer();
    // Runs `fn` after `seconds` on this layer, whatever the animations do.
    void after(float seconds, std::function<void()> fn);
    // A decoration played once at a cell, deleted when it ends (or with the layer).
    void playEffect(const std::string& doc, const MapCoordinate& at, int z, float rotation = 0);
    void releaseEffect(AAObject* object);
    void applyTool(int type, GameNode* node);
    void restartIdleTimer();
    void runShuffleSequence(bool byItem);
    void continueBonus();
    void finishBonus();

    vx::RefPtr<GameMap> map_;
    vx::RefPtr<Grid> grid_;
    LevelDelegate* level_ = nullptr;
    LevelDelegate noLevel_;
    BoardPieces pieces_;
    TilesLayer* tiles_ = nullptr;  // a child
    vx::RefPtr<vx::TouchListener> listener_;
    std::vector<std::unique_ptr<AAObject>> symbols_;
    std::vector<std::unique_ptr<AAObject>> effects_;
    std::vector<std::unique_ptr<AAObject>> lights_;

    // touch and swap
    vx::RefPtr<GameNode> selected_;
    vx::RefPtr<GameNode> second_;
    vx::RefPtr<vx::Node> selectFrame_;
    bool isSwapping_ = false;
    // A tool went off and the board has not come to rest since.
    bool toolApplied_ = false;

    // cascade
    CascadeState cascade_;
    bool isClearing_ = false;
    bool isFixingMap_ = false;
    bool isShuffleing_ = false;
    bool isOver_ = false;
    bool started_ = false;
    bool isVexaTime_ = false;
    bool isBannerPlaying_ = false;
    bool isLightFlying_ = false;
    bool dropSoundOn_ = false;
    std::map<GameNode*, std::vector<FallStep>> falls_;

    // hints
    GameNodeList hints_;
    GameNodeList hintShown_;
    bool hintArmed_ = false;
    float idleSeconds_ = 0;
};
