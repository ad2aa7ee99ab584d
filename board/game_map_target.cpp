// Target counting, floor layers and the win test of GameMap.
#include <algorithm>

#include "board/game_map.h"

bool GameMap::checkIsHasTargetType(MapTargetType t) const {
    return std::find(mTargetTypeArray.begin(), mTargetTypeArray.end(), t) != mTargetTypeArray.end();
}

// The two arrays run in parallel, type and amount left. The shorter length is used so that a
// mismatch cannot read past the end. A type that is no target of this map is ignored.
void GameMap::clearTarget(MapTargetType t, int n) {
    size_t count = std::min(mTargetTypeArray.size(), mCurTargetCountArray.size());
    for (size_t i = 0; i < count; ++i) {
        if (mTargetTypeArray[i] != t) continue;
        // Stops at 0: with 1 left and n = 2, the count becomes 0, not -1.
        mCurTargetCountArray[i] = std::max(0, mCurTargetCountArray[i] - n);
    }
}

bool GameMap::checkIsWin() const {
    switch (mMapType) {
        case MapType::Score:
            // Reaching the score is not enough; both the time and the moves must have run out as
            // well, so play goes on until then.
            return mCurScore >= mScore1 && mTime <= 0 && mLine <= 0;
        case MapType::Prop:
            return mCurPropCount >= mPropCount;
        case MapType::Boss:
            return mCurBossHp <= 0;
        case MapType::Target:
        case MapType::SludgeTarget:
        case MapType::GuardTarget:
            // The counts go down to 0, so the map is won when none is left above it. An empty list
            // also passes.
            return std::all_of(mCurTargetCountArray.begin(), mCurTargetCountArray.end(),
                               [](int left) { return left <= 0; });
    }
    return true;
}

// An ordinary clear takes one layer of sludge, and the target is counted only when the last one
// goes. Sludge3 therefore needs three clears and counts once.
void GameMap::clearTilesNode(const MapCoordinate& c) {
    switch (getTile(c)) {
        case TilesType::Sludge1:
            setTileSet(c, TilesType::Normal);
            clearTarget(MapTargetType::Sludge, 1);
            break;
        case TilesType::Sludge2:
            setTileSet(c, TilesType::Sludge1);
            break;
        case TilesType::Sludge3:
            setTileSet(c, TilesType::Sludge2);
            break;
        default:
            break;
    }
}

// A blast takes all layers in one go, yet still counts 1, so a cell is worth the same however it
// is cleared.
void GameMap::boomTilesNode(const MapCoordinate& c) {
    TilesType t = getTile(c);
    if (t == TilesType::Sludge1 || t == TilesType::Sludge2 || t == TilesType::Sludge3) {
        setTileSet(c, TilesType::Normal);
        clearTarget(MapTargetType::Sludge, 1);
    }
}

// Must run while the piece still has its type, effect and cover. One bird can lower two targets: a
// special bird without cover counts as special and for its colour.
void GameMap::clearNodeTarget(const GameNode* node) {
    if (!node) return;
    if (node->isBird()) {
        if (node->getEffectType() != NodeEffectType::None) clearTarget(MapTargetType::SpecialBird, 1);
        if (node->getCoverType() == CoverType::Ice1) clearTarget(MapTargetType::Ice, 1);
        // A covered bird leaves here, so it does not count towards its colour.
        if (node->getCoverType() != CoverType::None) return;
        int colour = static_cast<int>(node->getNodeType());
        // The colour targets are not one block: colours 0 to 4 become 7 to 11, while 5 and 6
        // become 14 and 15. A new colour or target type must keep these sums right.
        clearTarget(static_cast<MapTargetType>(colour <= 4 ? colour + 7 : colour + 9), 1);
        return;
    }
    switch (node->getNodeType()) {
        case NodeType::SuperBird:
            clearTarget(MapTargetType::SpecialBird, 1);
            break;
        case NodeType::Guard:
            clearTarget(MapTargetType::Guard, 1);
            break;
        case NodeType::GuardFish:
            clearTarget(MapTargetType::GuardFish, 1);
            break;
        case NodeType::GuardHat:
            clearTarget(MapTargetType::GuardHat, 1);
            break;
        default:
            break;
    }
}

// Empties the cell but keeps its node, which stays as an Empty piece. The order is strict:
// targets, guard cleanup and the list search all read the type that the last line wipes. The cover
// is left alone.
void GameMap::clearNode(const MapCoordinate& c) {
    GameNode* node = getNode(c);
    if (!node) return;
    clearNodeTarget(node);
    if (vx::Node* body = node->getBody()) {
        if (node->isGuard()) node->cleanAAGuard();
        body->removeFromParent();
        node->setBody(nullptr);
    }
    if (node->getNodeType() == NodeType::GuardFish || node->getNodeType() == NodeType::GuardHat) {
        // A guard left in this list would still be picked up by runSpecialGuard after it is gone
        // from the board.
        auto it = std::find_if(specialGuardArray.begin(), specialGuardArray.end(),
                               [node](const auto& g) { return g.get() == node; });
        if (it != specialGuardArray.end()) specialGuardArray.erase(it);
    }
    node->setEffectType(NodeEffectType::None);
    node->setNodeType(NodeType::Empty);
}
