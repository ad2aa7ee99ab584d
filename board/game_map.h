// The board of one level as plain data: pieces and floors per cell, score,
// limits, targets, boss values, portals and spawn colours, with the small
// queries and changes the board's rules are built from. It owns no display
// objects except through its pieces.
//
// The table and its queries live in game_map.cpp, target counting and the
// win test in game_map_target.cpp, the level reader in game_map_level.cpp and
// the finding and decoding of level files in game_map_file.cpp.
#pragma once

#include <string>
#include <vector>

#include "board/board_property.h"
#include "board/board_types.h"
#include "board/game_node.h"
#include "engine/base/ref.h"

using GameNodeList = std::vector<vx::RefPtr<GameNode>>;

class GameMap : public vx::Ref {
public:
    // Reads the level file of the chapter and level (or of the challenge);
    // null when the file is missing or does not describe a board.
    static GameMap* create(int bigLevel, int smallLevel, int isChallenge);
    // Builds a map from the level's JSON text as it stands (already decoded).
    static GameMap* createFromJson(const std::string& json);
    GameMap() = default;
    ~GameMap() override;
    bool init(int bigLevel, int smallLevel, int isChallenge);
    bool init(const std::string& json);

    // --- fields and properties, in the order the game declares them ---
protected:
    // The GuardFish and GuardHat pieces still on the board, in creation order.
    GameNodeList specialGuardArray;

    BOARD_PROPERTY(MapSize, Size, {})

protected:
    // One piece per cell (an empty cell holds an Empty piece) and one floor per cell.
    GameNodeList mNodeArray;
    std::vector<TilesType> mTileArray;

public:
    virtual GameNodeList& getNodeArray() { return mNodeArray; }
    virtual const GameNodeList& getNodeArray() const { return mNodeArray; }
    virtual void setNodeArray(const GameNodeList& nodes) { mNodeArray = nodes; }
    virtual std::vector<TilesType>& getTileArray() { return mTileArray; }
    virtual const std::vector<TilesType>& getTileArray() const { return mTileArray; }
    virtual void setTileArray(const std::vector<TilesType>& tiles) { mTileArray = tiles; }

    BOARD_PROPERTY(int, CurScore, 0)
    BOARD_PROPERTY(int, BigLevel, 0)
    BOARD_PROPERTY(int, SmallLevel, 0)
    BOARD_PROPERTY(int, IsChallenge, 0)
    // Moves left.
    BOARD_PROPERTY(int, Line, 0)
    // Seconds left.
    BOARD_PROPERTY(int, Time, 0)
    // Lowest row shown when the level starts.
    BOARD_PROPERTY(int, StartPosRow, 0)
    BOARD_PROPERTY(bool, IsNeedScroll, false)
    BOARD_READONLY(MapType, MapType, MapType::Score)
    BOARD_READONLY(int, Score1, 0)
    BOARD_READONLY(int, Score2, 0)
    BOARD_READONLY(int, Score3, 0)

protected:
    std::vector<MapTargetType> mTargetTypeArray;
    std::vector<int> mTargetCountArray;
    std::vector<int> mCurTargetCountArray;
    std::vector<int> mBossHitTypeArray;

public:
    virtual const std::vector<MapTargetType>& getTargetTypeArray() const { return mTargetTypeArray; }
    virtual const std::vector<int>& getTargetCountArray() const { return mTargetCountArray; }
    // What is still to do per target; never below 0.
    virtual const std::vector<int>& getCurTargetCountArray() const { return mCurTargetCountArray; }
    virtual void setCurTargetCountArray(const std::vector<int>& counts) { mCurTargetCountArray = counts; }
    virtual const std::vector<int>& getBossHitTypeArray() const { return mBossHitTypeArray; }

    BOARD_READONLY(int, PropCount, 0)
    // 1 Shell, 2 Bullion, 3 Egypt.
    BOARD_READONLY(int, PropType, 0)
    // Props spawned so far.
    BOARD_PROPERTY(int, propAppear, 0)
    BOARD_PROPERTY(int, CurPropCount, 0)
    BOARD_READONLY(int, BossHp, 0)
    BOARD_PROPERTY(int, CurBossHp, 0)
    BOARD_PROPERTY(int, BossHitMax, 0)
    BOARD_PROPERTY(int, BossHitMin, 0)
    // Number of the current fall step while the board settles.
    BOARD_PROPERTY(int, AllMoveCount, 0)

protected:
    MapCoordinateList mCrossEnter;
    MapCoordinateList mCrossExit;
    std::vector<NodeType> mRandNodeType;
    MapCoordinateList mHintVector;
    // Which upper neighbour a diagonal fall tries first.
    bool slideLeftFirst = true;
    // Pieces made from "@", kept only until the initial-match check.
    GameNodeList randomNodeArray;

public:
    // Portals: piece k leaves at CrossEnter[k] and comes back at CrossExit[k].
    virtual const MapCoordinateList& getCrossEnter() const { return mCrossEnter; }
    virtual const MapCoordinateList& getCrossExit() const { return mCrossExit; }
    // The bird colours this level spawns.
    virtual const std::vector<NodeType>& getRandNodeType() const { return mRandNodeType; }
    // Cells at which props are collected.
    virtual const MapCoordinateList& getHintVector() const { return mHintVector; }

    GameNodeList& getSpecialGuardArray() { return specialGuardArray; }
    bool getSlideLeftFirst() const { return slideLeftFirst; }
    void setSlideLeftFirst(bool left) { slideLeftFirst = left; }

    // --- the table ---
    GameNode* getNode(const MapCoordinate& c) const;  // null off the board
    TilesType getTile(const MapCoordinate& c) const;  // kTileOffBoard off the board
    void setTileSet(const MapCoordinate& c, TilesType t);
    int indexOfCoordinate(const MapCoordinate& c) const { return c.x + c.y * mSize.width; }
    bool isOnBoard(const MapCoordinate& c) const {
        return c.x >= 0 && c.x < mSize.width && c.y >= 0 && c.y < mSize.height;
    }
    // Exchanges the pieces at two cell indices; each takes the other's cell.
    void swapMapCoordinate(int i, int j);
    void swapTile(int i, int j);
    void clearStone(const MapCoordinate& c);
    static bool isTileCanStand(TilesType t);

    // --- queries the rules use ---
    bool isHasEnabeldSuper() const;
    // A random plain bird not in `exclude`; null when there is none.
    GameNode* getRandNormalBird(const GameNodeList& exclude) const;
    bool isBorder(const GameNode* node) const;
    int hasHangThingUp(const MapCoordinate& c) const;
    int checkActive(const MapCoordinate& c) const;
    bool isNeighborBetter(const MapCoordinate& c) const;
    static GameNode* getCenterNode(const GameNodeList& nodes);
    GameNodeList getCanShuffleArray() const;
    bool isCanMoveSpecialGuard(const GameNode* guard, GameNodeList& out) const;

    // --- clearing and targets ---
    bool checkIsHasTargetType(MapTargetType t) const;
    void clearTarget(MapTargetType t, int n);
    bool checkIsWin() const;
    void clearTilesNode(const MapCoordinate& c);
    void boomTilesNode(const MapCoordinate& c);
    void clearNodeTarget(const GameNode* node);
    void clearNode(const MapCoordinate& c);

    // --- the level file ---
    // Reads, decodes and parses this map's level file.
    bool parseJson();
    // Everything after the file is decoded: size, cells, spawn colours, limits,
    // targets, portals, ice. False (logged) when the text is not a board.
    bool parseLevelJson(const std::string& json);
    // Name of the level file ("data2/level_35.json" or a challenge file).
    std::string levelFileName() const;
    static TilesType initTiles(const std::string& code);
    // The piece a "pieces" string stands for; "@" gives a random colour.
    GameNode* initNodes(const std::string& code, const MapCoordinate& cell);
    // Recolours the random pieces so that none completes a line of three.
    void randomNodesCheck();

private:
    bool blocksFall(const MapCoordinate& c) const;
};
