// The level's scene: loads the level's pictures behind the loading screen,
// then builds the level controller (GameLayer) over them.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene.h"

class GameLayer;

class GameScene : public vx::Scene {
  public:
    // Shows a loading screen of the given type on the scene and calls `done`
    // when it has finished; answers the screen's node (the scene removes it).
    using LoadingStarter = std::function<vx::Node*(vx::Scene* scene, int type, std::function<void()> done)>;
    // The loading screen lives above the level; the screens that own it hand it in here.
    static void setLoadingStarter(LoadingStarter starter);

    static GameScene* create(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge);
    bool init(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge);

    void onEnter() override;
    // The loading screen has finished: the sheets, then the level layer.
    void loadOverCB();

    virtual int getBigLevel() const { return bigLevel_; }
    virtual void setBigLevel(int v) { bigLevel_ = v; }
    virtual int getSmallLevel() const { return smallLevel_; }
    virtual void setSmallLevel(int v) { smallLevel_ = v; }
    virtual bool getIsChallenge() const { return isChallenge_; }
    virtual void setIsChallenge(bool v) { isChallenge_ = v; }
    virtual const std::vector<int>& getItemIndexVector() const { return items_; }
    virtual void setItemIndexVector(const std::vector<int>& items) { items_ = items; }
    vx::Node* getLoadingLayer() const { return loading_; }
    GameLayer* getGameLayer() const { return gameLayer_; }

    // The level's sheets and search paths (also used by tools that draw a level).
    static void addSearchPaths(int bigLevel);
    static void loadSheets(int bigLevel, int smallLevel, bool isChallenge);
    // The chapter whose scenery a level shows.
    // The folders (under the screen-class prefix) the level adds to the search path.
    static std::vector<std::string> searchFolders(int bigLevel);
    static int backgroundNumber(int bigLevel, int smallLevel, bool isChallenge);

  private:
    int bigLevel_ = 1;
    int smallLevel_ = 1;
    bool isChallenge_ = false;
    std::vector<int> items_;
    vx::Node* loading_ = nullptr;  // a child while loading
    GameLayer* gameLayer_ = nullptr;
    bool loaded_ = false;
};
