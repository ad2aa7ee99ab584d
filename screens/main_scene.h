// The main menu's scene: brings in the menu's folders and sheets and hosts
// the one MainLayer.
#pragma once

#include "engine/scene/scene.h"

class MainLayer;

class MainScene : public vx::Scene {
  public:
    static MainScene* create();
    bool init() override;
    ~MainScene() override;

    void onEnter() override;
    void onExit() override;
    MainLayer* getMainLayer() const { return layer_; }

  private:
    void removeSearchPaths();

    bool pathsAdded_ = false;
    MainLayer* layer_ = nullptr;  // a child of this scene
};
