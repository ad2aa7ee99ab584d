// A level or the level map played headless on the built asset tree with a
// fresh save, so chapter 1's tutorials are due.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/headless/driver.h"
#include "level/game_layer.h"
#include "level/game_scene.h"
#include "level/guide_level.h"

namespace gt {

class GuideEnv : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Chapter 1's level `level` in its scene, until the layer exists.
    GameLayer* open(int level);
    void close();
    // Frames until `done` holds, at most `limit` seconds.
    bool waitFor(const std::function<bool()>& done, double limit = 20);
    // The target panel has gone and the tutorial (if any) has its first step up.
    LevelGuide* waitForGuide();
    void tapCentre(const vx::Rect& r) { driver.tap({r.midX(), r.midY()}); }
    vx::Vec2 at(int x, int y) const { return board()->worldPositionOfCell({x, y}); }
    GameContentLayer* board() const { return layer->getContentLayer(); }
    GameMap* map() const { return layer->getMap(); }
    LevelGuide* guide() const { return LevelGuide::of(layer); }
    std::string dialogText() const;

    vx::HeadlessDriver driver;
    vx::RefPtr<GameScene> scene;
    GameLayer* layer = nullptr;
    std::string dataDir;
};

}  // namespace gt
