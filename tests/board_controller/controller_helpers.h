// A board controller on a running headless scene, with a stand-in level
// controller that counts what the board asks of it, and board snapshots to
// compare an animated game with an instant one.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_resolver.h"
#include "board/game_content_layer.h"
#include "engine/platform/headless/driver.h"
#include "engine/scene/scene.h"

namespace bc {

// Every cell (type, effect, cover, floor) with score, moves and targets.
std::string snapshot(const GameMap& map);

// Moves come off the map and points go into its score, as with the instant
// resolver, so both games count alike; the calls are counted.
class StandInLevel : public InstantLevel {
  public:
    explicit StandInLevel(GameMap* map) : InstantLevel(map), map_(map) {}
    void delLine(int n) override {
        delLineCalls += n;
        spent.push_back(n);
        InstantLevel::delLine(n);
    }
    // With a banner hook the level "plays" the banner and the test ends it.
    bool runVexaTimeAni() override {
        ++banners;
        if (!bannerHook) return false;
        bannerHook();
        return true;
    }
    void playLevelCount(int count) override { praised = count; }
    void runFail(bool showDialog) override {
        ++failDialogs;
        InstantLevel::runFail(showDialog);
    }
    void gameWin() override { ++wins; }
    void gameFail() override {
        ++fails;
        decided = snapshot(*map_);
    }
    // The clock stops when the board has found the level won, before its bonus.
    void pauseTimeCount() override { decided = snapshot(*map_); }
    vx::Node* getLevelLayer() const override { return layer; }
    int getGuideType() const override { return guideType; }
    bool isCanGuideTouchBegin(const vx::Vec2& point) const override { return !guideCell || guideCell(point); }
    void removeGuideLayerAndHand() override { ++guideHandsRemoved; }
    void guideChangeOver() override { ++guideSteps; }
    int getDiamondItemUseingType() const override { return tool; }
    void useDiamondItemStock(int type) override { toolsUsed.push_back(type); }
    void cancelUseDiamondItem() override { tool = 0; }

    int delLineCalls = 0;
    std::vector<int> spent;  // each delLine in turn
    int banners = 0;
    std::function<void()> bannerHook;
    int praised = 0;
    int failDialogs = 0;
    int wins = 0;
    int fails = 0;
    vx::Node* layer = nullptr;
    int guideType = 0;
    std::function<bool(const vx::Vec2&)> guideCell;  // where the tutorial lets a touch in
    int guideHandsRemoved = 0;
    int guideSteps = 0;
    int tool = 0;  // the diamond tool armed on the HUD
    std::vector<int> toolsUsed;
    std::string decided;  // the board when the level was decided

  private:
    GameMap* map_;
};

// The text of a fixture level of this suite.
std::string levelText(const std::string& name);
// A map read from a fixture with srand48(seed) right before, as the level tool does.
vx::RefPtr<GameMap> loadLevel(const std::string& name, long seed);
// Searches the asset tree of this build ("" when the build made none).
std::string builtAssetRoot();

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the board of a fixture level (search paths as set by the test: none by default).
    void open(const std::string& level, long seed = 1);
    // Searches the built asset tree like the game does; false when this build has none.
    bool useBuiltAssets();
    // Frames until the board can be touched again, at most `limit` seconds; answers the seconds taken.
    double settle(double limit = 30);
    vx::Vec2 at(int x, int y) const { return board->worldPositionOfCell({x, y}); }
    // The first swap the model accepts, and a neighbouring pair it refuses.
    BoardMove firstValidSwap() const;
    BoardMove firstInvalidSwap() const;
    // True when every piece has a body at its cell and no empty cell has one.
    ::testing::AssertionResult bodiesMatchModel() const;

    vx::HeadlessDriver driver;
    vx::RefPtr<vx::Scene> scene;
    vx::RefPtr<GameMap> map;
    vx::RefPtr<Grid> grid;
    std::unique_ptr<StandInLevel> level;
    vx::RefPtr<GameContentLayer> board;
};

}  // namespace bc
