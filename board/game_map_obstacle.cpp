// Obstacles and collectibles around a clear: ice and mus layers, guards,
// charged cannons, and the moving guards' turn after a move.
#include "board/game_map.h"
#include "engine/base/random.h"

namespace {

constexpr MapCoordinate kSides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
// A cannon fires at this many birds.
constexpr int kCannonShots = 3;

}  // namespace

// Removes a piece that is not a matched bird, such as a guard or the last mus layer. Score and
// event come before clearNode, which wipes the type and effect they are given. The cover goes last
// because clearNode's target count still reads it.
void GameMap::takePiece(GameNode* piece) {
    if (!piece || piece->getNodeType() == NodeType::Empty) return;
    scorePiece(piece, 0);
    events().nodeCleared(piece, piece->getMapPosition(), ClearType::None, piece->getEffectType());
    clearNode(piece->getMapPosition());
    piece->setCoverType(CoverType::None);
}

// Run for a cell where birds were cleared; only the four side cells count, not the diagonals.
// Pieces already marked by a blast are passed over.
void GameMap::hitNeighboursOfClear(const MapCoordinate& c) {
    for (const auto& d : kSides) {
        MapCoordinate p{c.x + d.x, c.y + d.y};
        GameNode* n = getNode(p);
        if (!n || n->getIsBoom()) continue;
        if (n->isMus()) {
            // Several birds of one clear beside a mus take one layer, at the end of the scan.
            n->setISMusClear(true);
        } else if (n->isGuard()) {
            n->setIsBoom(true);
            // The list lets resetBoomMarks find the marked pieces again, so each setIsBoom(true)
            // is paired with a push here.
            mBoomed.push_back(n);
            takePiece(n);
        } else if (n->isCannon()) {
            // A cannon fills two cells with its bottom one below its top. The charge is kept on
            // the bottom, the part fireAllCannon looks for.
            GameNode* bottom = n->getNodeType() == NodeType::CannonBottom ? n : getNode({p.x, p.y - 1});
            if (bottom && bottom->getNodeType() == NodeType::CannonBottom) bottom->setIsCannonActive(true);
        }
    }
}

// Takes one layer and answers true only when the last one went and the piece was removed with it.
// A bird under thicker ice stays where it is.
bool GameMap::hitIce(GameNode* piece, bool byBlast) {
    if (!piece || !piece->isIce()) return false;
    if (piece->getCoverType() == CoverType::Ice1) {
        events().obstacleHit(piece, piece->getMapPosition(), 0);
        removePiece(piece, ClearType::None, byBlast);
        return true;
    }
    piece->setCoverType(static_cast<CoverType>(static_cast<int>(piece->getCoverType()) - 1));
    events().obstacleHit(piece, piece->getMapPosition(), static_cast<int>(piece->getCoverType()) + 1);
    return false;
}

bool GameMap::hitMus(GameNode* mus) {
    if (!mus || !mus->isMus()) return false;
    if (mus->getNodeType() == NodeType::Mus1) {
        events().obstacleHit(mus, mus->getMapPosition(), 0);
        takePiece(mus);
        return true;
    }
    // Stepping down by 1 needs the mus types to be consecutive in the enum. From Mus3 the piece
    // becomes Mus2, and the event reports 2 layers left.
    mus->setNodeType(static_cast<NodeType>(static_cast<int>(mus->getNodeType()) - 1));
    events().obstacleHit(mus, mus->getMapPosition(),
                         static_cast<int>(mus->getNodeType()) - static_cast<int>(NodeType::Mus1) + 1);
    return false;
}

// Takes one layer from each mus marked by hitNeighboursOfClear. The mark is dropped before the
// hit, so the next call does not count it again.
bool GameMap::clearAllMus() {
    GameNodeList marked;
    for (const auto& n : mNodeArray)
        if (n->isMus() && n->getISMusClear()) marked.push_back(n);
    for (const auto& n : marked) {
        n->setISMusClear(false);
        hitMus(n.get());
    }
    return !marked.empty();
}

// The charged cannons are listed first. One that is charged by these shots and is not in the list
// keeps its charge for a later call.
bool GameMap::fireAllCannon() {
    GameNodeList charged;
    for (const auto& n : mNodeArray)
        if (n->getNodeType() == NodeType::CannonBottom && n->getIsCannonActive()) charged.push_back(n);
    for (const auto& cannon : charged) {
        cannon->setIsCannonActive(false);
        // Draws from the list of plain birds, so the pick always ends.
        GameNodeList candidates;
        for (const auto& n : mNodeArray)
            if (n->isBird() && !n->isIce() && n->getEffectType() == NodeEffectType::None && !n->getIsMoving())
                candidates.push_back(n);
        MapCoordinateList targets;
        for (int shot = 0; shot < kCannonShots && !candidates.empty(); ++shot) {
            int at = vx::randomBelow(static_cast<int>(candidates.size()));
            targets.push_back(candidates[at]->getMapPosition());
            // A drawn bird leaves the list, so one cannon never aims at the same bird twice. With
            // only 2 candidates it fires 2 shots.
            candidates.erase(candidates.begin() + at);
        }
        events().cannonFired(cannon.get(), targets);
        // All targets are fixed and reported before the first hit, since a hit can change the
        // board.
        for (const auto& c : targets) hitCell(c);
        // Clearing the marks after each cannon lets the next one hit pieces that survived this
        // one.
        resetBoomMarks();
    }
    return !charged.empty();
}

bool GameMap::runSpecialGuard() {
    bool moved = false;
    // Works on a copy because clearNode erases from specialGuardArray.
    const GameNodeList guards = specialGuardArray;
    for (const auto& g : guards) {
        GameNodeList out;
        if (!isCanMoveSpecialGuard(g.get(), out)) continue;
        // Relies on isCanMoveSpecialGuard answering true only with at least one cell in out, as
        // the draw needs a range above 0.
        GameNode* to = out[vx::randomBelow(static_cast<int>(out.size()))].get();
        // Both cells are read before the swap, which changes the positions the pieces report.
        MapCoordinate from = g->getMapPosition(), dest = to->getMapPosition();
        swapMapCoordinate(indexOfCoordinate(from), indexOfCoordinate(dest));
        events().guardMoved(g.get(), from, dest);
        moved = true;
    }
    return moved;
}
