// Settling: in fall steps, every piece that can moves one cell toward a hole
// below it, beside it (the diagonal slide) or through a portal, and new
// pieces enter the top row. A piece that waited starts later by 0.12 s per
// step waited; the controller gets every step through BoardEvents.
#include <algorithm>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

constexpr float kStepSeconds = 0.12f;

// Only marks the piece and its destination; the tables stay as they are until moveActiveNode
// carries out the move.
void choose(GameNode* n, const MapCoordinate& hole, GameNodeList& active) {
    n->setMoveTargetPos(hole);
    n->setIsInActive(true);
    active.push_back(n);
}

}  // namespace

// moveActiveNode sets a moved piece's run count to mAllMoveCount + 1, which bars it here until
// fixMap starts the next step. That limits a piece to one cell per step. Null is accepted and
// refused.
bool GameMap::mayMoveInStep(const GameNode* n) const {
    // A piece already chosen for another hole in this pass must not be taken twice.
    return n && n->getRunCount() <= mAllMoveCount && !n->getRunAlready() && !n->getIsInActive();
}

GameNode* GameMap::spawnNode(const MapCoordinate& hole) {
    NodeType type = NodeType::Bird0;
    static const NodeType kProps[] = {NodeType::Shell, NodeType::Bullion, NodeType::Egypt};
    // The next prop waits until mCurPropCount has caught up with mpropAppear: with 1 appeared and
    // 0 counted, birds keep coming. The range check on mPropType protects the index into kProps.
    if (mMapType == MapType::Prop && mCurPropCount == mpropAppear && mpropAppear < mPropCount &&
        mPropType >= 1 && mPropType <= 3) {
        type = kProps[mPropType - 1];
        ++mpropAppear;
    } else if (!mRandNodeType.empty()) {
        type = mRandNodeType[vx::randomBelow(static_cast<int>(mRandNodeType.size()))];
    }
    // The start cell lies one row above the board, so moveActiveNode can tell a new piece from one
    // that already owns a cell.
    return GameNode::create(type, {hole.x, mSize.height});
}

// Pairs each hole with at most one piece, column by column from the bottom up. Nothing moves
// during the scan, so a hole left by a chosen piece is found by the next call.
GameNodeList GameMap::findActiveNodes() {
    GameNodeList active;
    for (int x = 0; x < mSize.width; ++x) {
        for (int y = 0; y < mSize.height; ++y) {
            const MapCoordinate h{x, y};
            GameNode* hole = getNode(h);
            if (!hole || hole->getNodeType() != NodeType::Empty || !isTileCanStand(getTile(h))) continue;
            // Testing the top row first also keeps y + 1 on the board for the code below.
            if (y == mSize.height - 1) {
                choose(spawnNode(h), h, active);
                continue;
            }
            auto exit = std::find(mCrossExit.begin(), mCrossExit.end(), h);
            if (exit != mCrossExit.end()) {
                // A portal exit fills only through its portal.
                const MapCoordinate enter = mCrossEnter[static_cast<size_t>(exit - mCrossExit.begin())];
                GameNode* p = getNode(enter);
                if (p && p->getNodeType() != NodeType::Empty && !p->isMus() && !p->isIce() &&
                    !p->isCannon() && mayMoveInStep(p)) {
                    choose(p, h, active);
                    events().pushCrossAction(p, enter, h);
                    events().addNodeToCrossLayer(p);
                }
                continue;
            }
            const MapCoordinate above{x, y + 1};
            int state = checkActive(above);
            if (state == 0) {
                GameNode* p = getNode(above);
                if (mayMoveInStep(p)) choose(p, h, active);
            } else if (state == 2) {
                const MapCoordinate u{x - 1, y + 1}, v{x + 1, y + 1};
                bool left = !isNeighborBetter({x - 1, y}) && checkActive(u) == 0;
                bool right = !isNeighborBetter({x + 1, y}) && checkActive(v) == 0;
                GameNode* pick = nullptr;
                // The sides take turns while both are open: after a left slide the right is
                // preferred, and the reverse. If the preferred side is closed, the other is used.
                if (slideLeftFirst ? left : !right && left) {
                    pick = getNode(u);
                    slideLeftFirst = false;
                } else if (right) {
                    pick = getNode(v);
                    slideLeftFirst = true;
                }
                if (pick && mayMoveInStep(pick)) choose(pick, h, active);
            }
        }
    }
    return active;
}

// Carries out one choice in the tables at once and queues its animation, which runFixMapAction
// starts later.
void GameMap::moveActiveNode(GameNode* n, GameNodeList& moved) {
    n->setIsInActive(false);
    const MapCoordinate target = n->getMoveTargetPos();
    const int ti = indexOfCoordinate(target);
    const MapCoordinate from = n->getMapPosition();
    if (isOnBoard(from) && getNode(from) == n) {
        // The swap sends the empty piece up to the cell just left, making it the next hole to
        // fill.
        swapMapCoordinate(indexOfCoordinate(from), ti);
        if (!(from == target)) {
            n->setRunCount(n->getRunCount() + 1);
            // With mAllMoveCount 3, a piece that has never moved goes from run count 0 to 1 and
            // gets (3 - 1 + 1) * 0.12 = 0.36 s. One that moved in the step before gets 0.
            float delay = static_cast<float>(mAllMoveCount - n->getRunCount() + 1) * kStepSeconds;
            // Counts the waited steps as used, so a later move does not add the same delay again.
            n->setRunCount(mAllMoveCount + 1);
            n->setRunAlready(true);
            events().pushFixMapAction(n, from, delay);
        }
    } else {
        // A new piece has no cell to trade, so it replaces the empty piece in the table.
        mNodeArray[static_cast<size_t>(ti)] = n;
        n->setMapPosition(target);
        n->setRunAlready(true);
        n->setRunCount(mAllMoveCount + 1);
        events().nodeSpawned(n, target);
        events().pushFixMapAction(n, from, static_cast<float>(mAllMoveCount) * kStepSeconds);
    }
    moved.push_back(n);
}

// Settles the tables completely before any animation runs, and returns the longest time reported
// by runFixMapAction.
float GameMap::fixMap() {
    const int cells = mSize.width * mSize.height;
    // Every step fills at least one hole; portals could in principle pass
    // pieces round for ever, so the steps are bounded.
    const int maxSteps = 4 * cells + 16;
    for (int step = 0; step < maxSteps; ++step) {
        GameNodeList active = findActiveNodes();
        if (active.empty()) break;
        GameNodeList moved;
        // Rounds let a whole column drop within one step: with a hole at y = 0, the piece at 1
        // moves first, then the one at 2 into the cell it left, until the top cell gets a new
        // piece.
        for (int round = 0; !active.empty() && round <= cells + 1; ++round) {
            for (const auto& n : active) moveActiveNode(n.get(), moved);
            active = findActiveNodes();
        }
        for (const auto& n : active) n->setIsInActive(false);
        for (const auto& n : moved) n->setRunAlready(false);
        ++mAllMoveCount;
        if (step == maxSteps - 1) vx::log("board: settling stopped after %d fall steps", maxSteps);
    }
    float longest = 0.0f;
    for (size_t i = 0; i < mNodeArray.size(); ++i) {
        // Run counts and mAllMoveCount must return to 0 together; a leftover count above 0 would
        // make mayMoveInStep refuse the piece at the start of the next settling.
        mNodeArray[i]->setRunCount(0);
        longest = std::max(longest, events().runFixMapAction(mNodeArray[i].get(), static_cast<int>(i)));
    }
    mAllMoveCount = 0;
    slideLeftFirst = true;
    return longest;
}
