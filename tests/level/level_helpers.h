// A level played headless on the built asset tree: the level scene loaded,
// the start sequence run, moves dragged in by touch, and what the level saved.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/driver.h"
#include "engine/runtime/audio.h"
#include "level/game_layer.h"
#include "level/game_scene.h"

namespace lt {

class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds chapter 1's level `level` in its scene and runs it until the layer exists
    // (the start sequence has not played yet).
    GameLayer* open(int level, std::vector<int> items = {}, bool challenge = false, long seed = 1);
    // Plays the target panel and the boosters: play has started after this.
    void runIntro();
    // Frames until the board can be touched or the level is decided; the seconds it took.
    double settle(double limit = 30);
    // Frames until `done` holds, at most `limit` seconds; false if it never did.
    bool waitFor(const std::function<bool()>& done, double limit = 60);
    // Drags the first swap the model accepts (or the greedy one); false if there is none.
    bool dragMove(bool greedy = false);
    // Times an effect was played since the level was opened.
    int played(const std::string& effect) const;
    vx::Vec2 at(int x, int y) const { return board()->worldPositionOfCell({x, y}); }
    GameContentLayer* board() const { return layer->getContentLayer(); }
    GameMap* map() const { return layer->getMap(); }

    vx::HeadlessDriver driver;
    vx::RefPtr<GameScene> scene;
    GameLayer* layer = nullptr;
    std::string dataDir;
};

}  // namespace lt
