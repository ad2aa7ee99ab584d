// What the in-level items and the end dialogs need of the level around them:
// its layer, board and map, the HUD's labels and switches, and the level
// controller's actions. The level controller answers through a small adapter;
// tests answer with a stand-in.
#pragma once

#include <vector>

class GameMap;
class GameContentLayer;
namespace vx {
class Node;
}

class LevelUIHost {
  public:
    virtual ~LevelUIHost() = default;

    // The level layer: dialogs, effects and the tool menu are its children.
    virtual vx::Node* getLayer() = 0;
    virtual GameMap* getMap() = 0;
    // Null while the board is not built.
    virtual GameContentLayer* getBoard() = 0;
    virtual int getBigLevel() const = 0;
    virtual int getSmallLevel() const = 0;
    virtual bool getIsChallenge() const = 0;
    virtual bool getIsVexaTime() const = 0;

    // --- start sequence ---
    // The boosters chosen before the level; the list is emptied.
    virtual std::vector<int> takeItemIndexVector() = 0;
    virtual void startGame() = 0;

    // --- HUD ---
    virtual void setAddScore(int points) = 0;
    virtual void addScoreAni(bool keepCharge) = 0;
    virtual void delLine(int n) = 0;
    // Null when the HUD has none.
    virtual vx::Node* getMovesLabel() = 0;
    virtual vx::Node* getScoreLabel() = 0;
    // The pause button and the pause panel's menu.
    virtual void setPauseTouchEnabled(bool enabled) = 0;
    virtual void addHttpLoading() = 0;
    virtual void removeHttpLoading() = 0;
    virtual int getCurSpecialScore() const = 0;
    virtual void setCurSpecialScore(int charge) = 0;
    virtual bool getIsUsingSpecial() const = 0;
    virtual void setIsUsingSpecial(bool on) = 0;

    // --- end of the level ---
    virtual int getChallengeDiamond() const = 0;
    virtual void itemWinNextCB() = 0;
    virtual void itemWinReplayCB() = 0;
    virtual void itemWinBackHomeCB() = 0;
    virtual void threeStarGameWin(int price) = 0;
};
