// A board on a headless scene inside a stand-in level that answers what the
// items and the end dialogs ask of the level, the built asset tree, fresh
// player data and settings, recorded sounds and a fake server.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "board/game_content_layer.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/audio.h"
#include "engine/scene/scene.h"
#include "level/end_server.h"
#include "level/items_host.h"
#include "level/items_level.h"

namespace lu {

// The level around the board: moves and score go to the map, the tools to
// the items node, and every call of the dialogs is counted.
class StandInLevel : public LevelUIHost, public LevelDelegate {
  public:
    // LevelUIHost
    vx::Node* getLayer() override { return layer; }
    GameMap* getMap() override { return map; }
    GameContentLayer* getBoard() override { return board; }
    int getBigLevel() const override { return bigLevel; }
    int getSmallLevel() const override { return smallLevel; }
    bool getIsChallenge() const override { return challenge; }
    bool getIsVexaTime() const override { return vexaTime; }
    std::vector<int> takeItemIndexVector() override {
        std::vector<int> out = boosters;
        boosters.clear();
        return out;
    }
    void startGame() override { ++started; }
    void setAddScore(int points) override { addScore = points; }
    int getAddScore() const override { return addScore; }
    void addScoreAni(bool keepCharge) override;
    void delLine(int n) override;
    vx::Node* getMovesLabel() override { return movesLabel; }
    vx::Node* getScoreLabel() override { return scoreLabel; }
    void setPauseTouchEnabled(bool enabled) override { pauseEnabled = enabled; }
    void addHttpLoading() override { ++loadingShown; }
    void removeHttpLoading() override { ++loadingRemoved; }
    int getCurSpecialScore() const override { return special; }
    void setCurSpecialScore(int v) override { special = v; }
    bool getIsUsingSpecial() const override { return usingSpecial; }
    void setIsUsingSpecial(bool on) override { usingSpecial = on; }
    int getChallengeDiamond() const override { return challengeDiamond; }
    void itemWinNextCB() override { leaving.push_back("next"); }
    void itemWinReplayCB() override { leaving.push_back("replay"); }
    void itemWinBackHomeCB() override { leaving.push_back("home"); }
    void threeStarGameWin(int price) override;
    // LevelDelegate: the board's side of the tools.
    int getDiamondItemUseingType() const override { return items ? items->getDiamondItemUseingType() : 0; }
    void useDiamondItemStock(int type) override {
        if (items) items->useDiamondItemStock(type);
    }
    void cancelUseDiamondItem() override {
        if (items) items->cancelUseDiamondItem();
    }
    vx::Node* getLevelLayer() const override { return layer; }

    vx::Node* layer = nullptr;
    GameMap* map = nullptr;
    GameContentLayer* board = nullptr;
    LevelItems* items = nullptr;
    vx::Node* movesLabel = nullptr;
    vx::Node* scoreLabel = nullptr;
    int bigLevel = 2, smallLevel = 35;
    bool challenge = false, vexaTime = false;
    std::vector<int> boosters;
    int started = 0, addScore = 0, special = 0;
    int scoreAniCalls = 0, keptCharge = 0;
    bool usingSpecial = false, pauseEnabled = true;
    int loadingShown = 0, loadingRemoved = 0, challengeDiamond = 0;
    std::vector<std::string> leaving;
    std::vector<int> threeStarWins;
};

// A request the fake server received.
struct Request {
    std::string url;
    Json::Value body;
    bool encrypted = false;
    EndServer::Done done;
};

class LevelUITest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the board of a fixture level of this suite and the items on the bottom bar.
    void open(const std::string& level, long seed = 1);
    // Frames until the board rests (at most `limit` seconds).
    void settle(double limit = 30);
    // Presses a menu item by name (its callback as a tap would run it).
    bool press(const std::string& name);
    vx::Vec2 cell(int x, int y) const { return board->worldPositionOfCell({x, y}); }
    // Answers the oldest request of the fake server.
    void answer(bool responded, int status = 200, const Json::Value& body = Json::Value());
    std::vector<std::string> effects() const;
    // Saves the running scene under the build's shot folder (for looking at).
    void shot(const std::string& name);
    std::string stock() const;

    vx::HeadlessDriver driver;
    vx::RefPtr<vx::Scene> scene;
    vx::RefPtr<vx::Layer> layer;
    vx::RefPtr<GameMap> map;
    vx::RefPtr<Grid> grid;
    vx::RefPtr<GameContentLayer> board;
    StandInLevel level;
    LevelItems* items = nullptr;
    std::deque<Request> requests;
    std::vector<std::vector<int>> confirms;
    vx::RecordingAudioBackend* audio = nullptr;
};

}  // namespace lu
