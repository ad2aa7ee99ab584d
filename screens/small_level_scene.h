// The level map's scene: adds the map's folders to the search paths, loads
// its textures behind the loading screen, then its sheets, and hosts one
// SmallLevelLayer with the four values it was made with.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "screens/loading_layer.h"

class SmallLevelScene : public vx::Scene, public LoadingSceneInfo {
  public:
    // chapter 1..3; isNeedMove: play the unlock walk; nextLevel: open that
    // level's dialog (0 = none); isNeedBossLockDialog: say the boss needs stars.
    static SmallLevelScene* create(int bigLevel, bool isNeedMove, int nextLevel, bool isNeedBossLockDialog);
    bool init(int bigLevel, bool isNeedMove, int nextLevel, bool isNeedBossLockDialog);
    ~SmallLevelScene() override;
    void onExit() override;

    int getBigLevel() const override { return bigLevel_; }
    virtual void setBigLevel(int v) { bigLevel_ = v; }
    virtual bool getIsNeedMove() const { return isNeedMove_; }
    virtual void setIsNeedMove(bool v) { isNeedMove_ = v; }
    virtual int getNextLevel() const { return nextLevel_; }
    virtual void setNextLevel(int v) { nextLevel_ = v; }
    virtual bool getIsNeedBossLockDialog() const { return isNeedBossLockDialog_; }
    virtual void setIsNeedBossLockDialog(bool v) { isNeedBossLockDialog_ = v; }
    int getSmallLevel() const override { return 0; }

    void onEnter() override;
    // The textures have arrived: sheets in, loading screen out, the map in.
    void loadingOverCB();

    // The map's folders (under the resolution folder) and sheets, in the order they are added.
    static std::vector<std::string> searchFolders();
    static std::vector<std::string> sheetList();

  private:
    void removeSearchPaths();
    int bigLevel_ = 1;
    bool isNeedMove_ = false;
    int nextLevel_ = 0;
    bool isNeedBossLockDialog_ = false;
    bool entered_ = false;
    std::vector<std::string> addedPaths_;
    LoadingLayer* loading_ = nullptr;  // a child while loading
};
