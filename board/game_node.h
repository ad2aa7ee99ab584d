// One piece of the board: its kind, ice cover, cell, special effect, the
// marks the clear code sets on it, and slots for its display objects.
#pragma once

#include <string>

#include "board/board_property.h"
#include "board/board_types.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "timeline/aa_object.h"

// A piece is the delegate of its own animations and keeps every hook as it is.
class GameNode : public vx::Ref, public AAObjectDelegate {
public:
    static GameNode* create(NodeType type, MapCoordinate position);
    bool init(NodeType type, MapCoordinate position);
    // Cleans every animation but the cannon's, which the map cleans once for
    // both cells of a cannon.
    ~GameNode() override;

    // The colour a super bird clears when it is set off.
    BOARD_PROPERTY(NodeType, BoomMeNodeType, NodeType::Empty)
    BOARD_PROPERTY(NodeType, NodeType, NodeType::Empty)
    BOARD_PROPERTY(CoverType, CoverType, CoverType::None)
    BOARD_PROPERTY(MapCoordinate, MapPosition, {})
    // Cell the piece falls to in the current fall step.
    BOARD_PROPERTY(MapCoordinate, MoveTargetPos, {})
    // The picture on the board, a child of the board layer.
    BOARD_RETAIN(vx::Node, Body)
    BOARD_RETAIN(vx::Node, ScoreFont)
    BOARD_PROPERTY(NodeEffectType, EffectType, NodeEffectType::None)
    BOARD_PROPERTY(bool, IsAddLight, false)
    BOARD_PROPERTY(bool, IsBoom, false)
    BOARD_PROPERTY(bool, IsZhaDan, false)
    // Points the piece is worth when cleared (see countScore).
    BOARD_PROPERTY(int, CoScore, 0)
    BOARD_PROPERTY(int, BoomNum, 0)
    // Partner of this piece in the current hint. Not retained: both pieces
    // live in the map's table and point at each other.
    BOARD_PROPERTY(GameNode*, HintTargetNode, nullptr)
    BOARD_PROPERTY(float, ScoreRate, 1.0f)
    // A mus or an ice next to this piece has already been hit in this clear.
    BOARD_PROPERTY(bool, ISMusClear, false)
    BOARD_PROPERTY(bool, ISIceClear, false)
    BOARD_PROPERTY(bool, IsCannonActive, false)
    // Taking part in the current fall step.
    BOARD_PROPERTY(bool, IsInActive, false)
    BOARD_PROPERTY(bool, IsSpecialNode, false)
    // Being swapped or animated; such a piece does not match.
    BOARD_PROPERTY(bool, IsMoving, false)
    // The cell that receives the new special bird of a clear.
    BOARD_PROPERTY(bool, IsClearCenter, false)
    BOARD_PROPERTY(bool, IsSuperBooming, false)
    // Fall step at which the piece may move next.
    BOARD_PROPERTY(int, RunCount, 0)
    BOARD_PROPERTY(bool, RunAlready, false)

    // Timeline objects that animate the piece, owned by it. The board
    // controller creates them; a board without display leaves them empty.
    BOARD_PROPERTY(AAObject*, AaBody, nullptr)
    BOARD_PROPERTY(AAObject*, AaLight, nullptr)
    BOARD_PROPERTY(AAObject*, AaRowArrow, nullptr)
    BOARD_PROPERTY(AAObject*, AaRowArrow2, nullptr)
    BOARD_PROPERTY(AAObject*, AaColArrow, nullptr)
    BOARD_PROPERTY(AAObject*, AaColArrow2, nullptr)
    BOARD_PROPERTY(AAObject*, AaBoomRowLight, nullptr)
    BOARD_PROPERTY(AAObject*, AaBoomColLight, nullptr)
    BOARD_PROPERTY(AAObject*, AaBoomBird, nullptr)
    BOARD_PROPERTY(AAObject*, AaAni, nullptr)
    BOARD_PROPERTY(AAObject*, AaBoomBoomObject, nullptr)
    BOARD_PROPERTY(AAObject*, AaBoomOverObject, nullptr)
    BOARD_PROPERTY(AAObject*, AaGuardObject, nullptr)
    BOARD_PROPERTY(AAObject*, AaNineBack, nullptr)
    BOARD_PROPERTY(AAObject*, AaNineBack2, nullptr)
    BOARD_PROPERTY(AAObject*, AaNineFront, nullptr)
    BOARD_PROPERTY(AAObject*, AaCannon, nullptr)

public:
    bool isBird() const;  // colours 0..6
    bool isProp() const;
    bool isCannon() const;
    bool isMus() const;
    bool isIce() const;  // under one to three layers of ice
    bool isGuard() const;
    bool isCanBeTouch() const;
    // An explosion affects it.
    bool getIsCanBoom() const;
    bool isCanMove() const;
    // Its points are multiplied by ScoreRate.
    bool isCanRateScore() const;

    // Raises CoScore to the least the piece is worth; run just before scoring.
    void countScore();

    // Sprite-frame names of the piece's picture and of its ice cover.
    std::string getNodeFileName() const;
    std::string getCoverNodeFileName() const;

    // Each stops its animation, takes its root node off the board and deletes it.
    void cleanAABody();
    void cleanAALight();
    void cleanAARowArrow();
    void cleanAARowArrow2();
    void cleanAAColArrow();
    void cleanAAColArrow2();
    void cleanAABoomRowLight();
    void cleanAABoomColLight();
    void cleanAABoomBird();
    void cleanAAAni();
    void cleanAABoomBoomObject();
    void cleanAABoomOverObject();
    void cleanAAGuard();
    void cleanAANineBack();
    void cleanAANineBack2();
    void cleanAANineFront();
    void cleanAACannon();
    // Every animation except the guard's and the cannon's.
    void cleanAll();

private:
    static void cleanObject(AAObject*& object);
};
