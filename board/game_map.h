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

#include "board/board_events.h"
#include "board/board_move.h"
#include "board/board_property.h"
#include "board/board_types.h"
#include "board/check_data.h"
#include "board/level_delegate.h"
#include "board/game_node.h"
#include "engine/base/ref.h"

using GameNodeList = std::vector<vx::RefPtr<GameNode>>;

// What the board keeps between the scans of one cascade: the combo counter,
// the clear delay of the last scan, the clears waiting for the board to
// settle, and the guard-turn flag a valid swap raises.
struct CascadeState {
    int combo = 0;
    float clearDelay = 0.48f;
    std::vector<vx::RefPtr<CheckData>> pending;
    bool guardTurn = false;
};

// What a scan of the board leads to.
enum class ScanOutcome {
    Cleared,    // something went: settle (cleanNodeOverCB) after the clear delay, then scan again
    GuardTurn,  // nothing left to clear and the moving guards are due (runSpecialGuard)
    Rest,       // the board is at rest: look for a hint or a dead board
};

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

    // ===== the rules: matching, clearing, specials, obstacles, settling, hints =====
public:
    // Where the board reports what it does and the level controller it calls
    // back; not retained, null puts back the do-nothing defaults.
    void setBoardEvents(BoardEvents* events);
    void setLevelDelegate(LevelDelegate* level);
    BoardEvents& events() const { return *mEvents; }
    LevelDelegate& level() const { return *mLevel; }
    // Scores count twice while set (the end-of-level bonus).
    bool getIsDoubleScore() const { return mIsDoubleScore; }
    void setIsDoubleScore(bool on) { mIsDoubleScore = on; }
    // A map with the same cells and values and fresh pieces without display,
    // for trying a move without touching this one.
    GameMap* cloneForSimulation() const;

    // --- matching (game_map_match.cpp) ---
    // 1 left, 2 right, 3 up, 4 down.
    GameNodeList getSameNodeArrayWithDirection(int direction, const GameNode* piece) const;
    GameNodeList getVerticalSameNodeArray(const GameNode* piece) const;
    GameNodeList getHorizonSameNodeArray(const GameNode* piece) const;
    ClearType getAllSameNodeArray(GameNode* piece, GameNodeList& out, bool mark);
    ClearType getClearGroupWithNode(GameNode* piece, GameNodeList& out, bool mark);
    // The first group of the board scan (columns from the left, rows from the
    // bottom, marks set); false when the board holds none.
    bool findClearGroup(GameNodeList& out, ClearType& type);
    // True when some bird that is not moving stands in a line of three (no mark changes).
    bool hasAnyLine();
    // True when the piece's own clear group is not empty, i.e. when
    // getClearGroupWithNode would find a group; counts without building lists.
    bool isInLine(const GameNode* piece) const;

    // --- swapping (game_map_swap.cpp) ---
    bool isCanChanged(const GameNode* a, const GameNode* b) const;
    // The rule a swap of a with b sets off; None when they cannot be swapped.
    SwapKind getSwapKind(const GameNode* a, const GameNode* b) const;
    // The ordinary swap test: exchange, look for groups without marking, undo.
    bool isSwapMakeLine(GameNode* a, GameNode* b);
    // A swap the board accepts: a combination, or an ordinary swap that makes a line.
    bool isValidSwap(GameNode* a, GameNode* b);
    // Carries out a swap already judged valid (no move spent here); the board
    // is then scanned with checkAndCleanMap.
    void applySwap(SwapKind kind, GameNode* a, GameNode* b);
    // An ordinary swap: exchange the cells and mark both pieces as centres.
    void normalClear(GameNode* a, GameNode* b);
    // Every swap the board accepts now, each pair once.
    BoardMoveList getValidSwaps();

    // --- clearing and scoring (game_map_clear.cpp) ---
    // The one way the board gains points: `points` 0 scores the piece by its kind.
    int scorePiece(GameNode* piece, int points);
    // Clears a match group; types 2 to 4 leave a special bird on the centre.
    void clearGroup(const GameNodeList& group, ClearType type);
    // One scan of the board with what follows it (see ScanOutcome).
    ScanOutcome checkAndCleanMap(CascadeState& state, bool flag);
    // Counts a clear made outside a scan (a combination, a tool, a cannon) like
    // a scan that cleared: the caller settles the board and scans again.
    ScanOutcome commitClear(CascadeState& state);
    // The clear's animations are over: drop one pending record and settle.
    float cleanNodeOverCB(CascadeState& state);
    // Props standing on their exits go; true if any did.
    bool collectProps();
    // Cells at which props are collected (the level's "hint", else the bottom row).
    MapCoordinateList propExits() const;

    // --- specials and combinations (game_map_special.cpp) ---
    // A blast reaches the cell: pieces, covers and floors take their hit and
    // specials hit in turn go off.
    void hitCell(const MapCoordinate& c);
    // Sets off the special the piece carries (a line, a nine, a super bird).
    void fireSpecial(GameNode* piece);
    // The blast alone, the piece stays (a centre that takes a new special).
    void setOffSpecial(GameNode* piece);
    // Forgets which pieces the last blasts reached; run after a clear made of hitCell calls.
    void resetBoomMarks();
    void blastRow(int y);
    void blastCol(int x);
    void blastArea(const MapCoordinate& centre, int radius);
    // A super bird clears every bird of `colour` (a colour on the board when Empty).
    void superBoom(GameNode* super, NodeType colour);
    // Nine birds that went off once go off again once the board has settled.
    bool fireArmedNines();
    // Makes a plain bird a line or nine bird (1 row, 2 col, 3 nine).
    bool addLightBird(GameNode* bird, int effect);
    // The birds the end-of-level lights land on: for each light a row and a
    // column drawn at random, kept when the cell holds a plain bird whose row
    // and column hold no special; after 1000 draws any plain bird. Fewer when
    // the board runs out of plain birds.
    GameNodeList pickBonusLightBirds(int count) const;
    void rowAndColClear(GameNode* a, GameNode* b);
    void superAndSuperClear(GameNode* a, GameNode* b);
    void superAndOtherClear(GameNode* super, GameNode* other, BallMoveOverType type);
    void nineAndNineClear(GameNode* a, GameNode* b);
    void rowAndNineClear(GameNode* nine, GameNode* row);
    void colAndNineClear(GameNode* nine, GameNode* col);

    // --- obstacles (game_map_obstacle.cpp) ---
    // A matched piece next to these cells: mus marked, guards hit, cannons charged.
    void hitNeighboursOfClear(const MapCoordinate& c);
    // Ice loses a layer; the piece goes with its last one. True if the piece went.
    bool hitIce(GameNode* piece, bool byBlast);
    // A mus loses a layer; true if it went.
    bool hitMus(GameNode* mus);
    // Takes a blocker or a guard off the board with its points and targets.
    void takePiece(GameNode* piece);
    bool clearAllMus();
    bool fireAllCannon();
    // The moving guards each step onto a neighbour; true if any moved.
    bool runSpecialGuard();
    // Empties a piece that a match or a blast took, with its points, floor and targets.
    void removePiece(GameNode* piece, ClearType how, bool byBlast);

    // --- settling (game_map_fix.cpp) ---
    // Lets pieces fall, slide and come through portals and fills the top row;
    // answers the longest fall in seconds.
    float fixMap();
    GameNodeList findActiveNodes();

    // --- hints, shuffle and tools (game_map_hint.cpp, game_map_tool.cpp) ---
    GameNodeList getHintMoveNodeArray();
    bool shuffle();
    // The refresh tool's rearrangement: only plain and special birds without ice
    // change places, and it ends with a move on the board whenever one can exist.
    bool refresh();
    void useDiamondItemHammer(GameNode* piece);
    void useDiamondItemNine(GameNode* piece);
    // The swap tool: exchanges two neighbouring pieces without needing a line.
    bool useDiamondItemChange(GameNode* a, GameNode* b);
    bool useDiamondItemSuper(GameNode* piece);
    bool shuffleByItem();

private:
    bool mayMoveInStep(const GameNode* n) const;
    void moveActiveNode(GameNode* n, GameNodeList& moved);
    GameNode* spawnNode(const MapCoordinate& hole);
    void comboBegin(GameNode* a, GameNode* b);
    void comboEnd(GameNode* a, GameNode* b);
    bool hasMoveOnBoard();
    static BoardEvents sNoEvents;
    static LevelDelegate sNoLevel;
    BoardEvents* mEvents = &sNoEvents;
    LevelDelegate* mLevel = &sNoLevel;
    bool mIsDoubleScore = false;
    // Pieces a blast has reached in the current clear (their IsBoom is set).
    GameNodeList mBoomed;
};
