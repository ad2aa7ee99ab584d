/*
 * Builds a board from level data and answers questions about its cells. Pieces and floors lie in
 * two row-by-row lists under the same index, x + y * width, with y growing upward from the bottom
 * row. getNode and getTile check the coordinate first, so the neighbour queries can step past an
 * edge and simply get null or kTileOffBoard. The swaps work on list indices instead and refuse bad
 * ones with a log line. The fall queries share one test, blocksFall, for what holds pieces up.
 */
#include "board/game_map.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"

GameMap* GameMap::create(int bigLevel, int smallLevel, int isChallenge) {
    return vx::createAuto<GameMap>(bigLevel, smallLevel, isChallenge);
}

GameMap* GameMap::createFromJson(const std::string& json) {
    return vx::createAuto<GameMap>(json);
}

bool GameMap::init(int bigLevel, int smallLevel, int isChallenge) {
    // parseJson takes no arguments, so the level numbers must be stored before it looks for the
    // file.
    setBigLevel(bigLevel);
    setSmallLevel(smallLevel);
    setIsChallenge(isChallenge);
    return parseJson();
}

bool GameMap::init(const std::string& json) {
    return parseLevelJson(json);
}

// A cannon's two cells share one animation: it is cleaned once, through the
// lower cell, and the upper cell forgets it.
GameMap::~GameMap() {
    // Holds the addresses as they were before cleaning. The second pass only compares them and
    // does not follow them.
    std::vector<AAObject*> cannons;
    for (const auto& node : mNodeArray) {
        if (node && node->getNodeType() == NodeType::CannonBottom && node->getAaCannon()) {
            cannons.push_back(node->getAaCannon());
            node->cleanAACannon();
        }
    }
    for (const auto& node : mNodeArray) {
        if (node && std::find(cannons.begin(), cannons.end(), node->getAaCannon()) != cannons.end())
            node->setAaCannon(nullptr);
    }
}

GameNode* GameMap::getNode(const MapCoordinate& c) const {
    if (!isOnBoard(c)) return nullptr;
    size_t i = static_cast<size_t>(indexOfCoordinate(c));
    // The size test covers a map whose size is set while its cell list is still shorter.
    return i < mNodeArray.size() ? mNodeArray[i].get() : nullptr;
}

TilesType GameMap::getTile(const MapCoordinate& c) const {
    if (!isOnBoard(c)) return kTileOffBoard;
    size_t i = static_cast<size_t>(indexOfCoordinate(c));
    return i < mTileArray.size() ? mTileArray[i] : kTileOffBoard;
}

void GameMap::setTileSet(const MapCoordinate& c, TilesType t) {
    if (!isOnBoard(c)) return;
    size_t i = static_cast<size_t>(indexOfCoordinate(c));
    if (i < mTileArray.size()) mTileArray[i] = t;
}

void GameMap::swapMapCoordinate(int i, int j) {
    int n = static_cast<int>(mNodeArray.size());
    if (i < 0 || j < 0 || i >= n || j >= n) {
        vx::log("GameMap: swap of cells %d and %d outside the board", i, j);
        return;
    }
    std::swap(mNodeArray[i], mNodeArray[j]);
    // A piece also stores its own cell, so the positions are exchanged along with the slots.
    // Otherwise getNode and getMapPosition would disagree about where a piece stands.
    GameNode* a = mNodeArray[i].get();
    GameNode* b = mNodeArray[j].get();
    if (a && b) {
        MapCoordinate pa = a->getMapPosition();
        a->setMapPosition(b->getMapPosition());
        b->setMapPosition(pa);
    }
}

void GameMap::swapTile(int i, int j) {
    int n = static_cast<int>(mTileArray.size());
    if (i < 0 || j < 0 || i >= n || j >= n) {
        vx::log("GameMap: tile swap of cells %d and %d outside the board", i, j);
        return;
    }
    std::swap(mTileArray[i], mTileArray[j]);
}

void GameMap::clearStone(const MapCoordinate& c) {
    setTileSet(c, TilesType::Normal);
}

bool GameMap::isTileCanStand(TilesType t) {
    return t != TilesType::Hole && t != TilesType::Stone;
}

bool GameMap::isHasEnabeldSuper() const {
    static const MapCoordinate kSides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& node : mNodeArray) {
        // A super bird counts as enabled once one of its four side neighbours is a bird without
        // ice. Diagonal neighbours do not count.
        if (!node || node->getNodeType() != NodeType::SuperBird) continue;
        MapCoordinate p = node->getMapPosition();
        for (const auto& d : kSides) {
            GameNode* n = getNode({p.x + d.x, p.y + d.y});
            if (n && n->isBird() && !n->isIce()) return true;
        }
    }
    return false;
}

GameNode* GameMap::getRandNormalBird(const GameNodeList& exclude) const {
    // Plain means a bird without an effect. Ice is not tested here, and exclude is matched by
    // object, not by colour or cell.
    auto fits = [&](GameNode* n) {
        if (!n || !n->isBird() || n->getEffectType() != NodeEffectType::None) return false;
        return std::none_of(exclude.begin(), exclude.end(), [n](const auto& e) { return e.get() == n; });
    };
    // Without a fitting bird the draws below would never end.
    auto first = std::find_if(mNodeArray.begin(), mNodeArray.end(), [&](const auto& n) { return fits(n.get()); });
    if (first == mNodeArray.end()) return nullptr;
    // Cells are drawn until one fits; on a board where hardly any does, the
    // draws stop after a while and the first fitting bird is taken.
    for (int draw = 0; draw < 10000; ++draw) {
        int x = vx::randomBelow(mSize.width);
        int y = vx::randomBelow(mSize.height);
        GameNode* n = getNode({x, y});
        if (fits(n)) return n;
    }
    return first->get();
}

bool GameMap::isBorder(const GameNode* node) const {
    // Tests for the top row: with a height of 9, only y = 8 qualifies.
    return node && node->getMapPosition().y == mSize.height - 1;
}

bool GameMap::blocksFall(const MapCoordinate& c) const {
    TilesType t = getTile(c);
    if (t == TilesType::Hole || t == TilesType::Stone) return true;
    GameNode* n = getNode(c);
    return n && (n->isMus() || n->isIce() || n->isCannon());
}

int GameMap::hasHangThingUp(const MapCoordinate& c) const {
    return blocksFall({c.x, c.y + 1}) ? 1 : 0;
}

// Answers 0 for an ordinary piece, 1 for a gap open from above and 2 for a cell that is blocked.
// An Empty piece at (3,4) gives 2 with an iced bird at (3,5) and 1 with a free bird there. The
// blocker test comes before the Empty test, so an Empty piece over a hole also gives 2.
int GameMap::checkActive(const MapCoordinate& c) const {
    GameNode* n = getNode(c);
    if (!n) return 1;
    if (blocksFall(c)) return 2;
    if (n->getNodeType() == NodeType::Empty) return hasHangThingUp(c) ? 2 : 1;
    return 0;
}

bool GameMap::isNeighborBetter(const MapCoordinate& c) const {
    GameNode* n = getNode(c);
    if (!n || !isTileCanStand(getTile(c))) return false;
    return n->getNodeType() == NodeType::Empty || n->getIsInActive();
}

GameNode* GameMap::getCenterNode(const GameNodeList& nodes) {
    for (const auto& n : nodes)
        if (n && n->getIsClearCenter()) return n.get();
    return nullptr;
}

GameNodeList GameMap::getCanShuffleArray() const {
    GameNodeList out;
    for (const auto& n : mNodeArray)
        if (n && n->isBird() && !n->isIce()) out.push_back(n);
    return out;
}

bool GameMap::isCanMoveSpecialGuard(const GameNode* guard, GameNodeList& out) const {
    if (!guard) return false;
    static const MapCoordinate kUpDownRightLeft[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    MapCoordinate p = guard->getMapPosition();
    bool any = false;
    for (const auto& d : kUpDownRightLeft) {
        GameNode* n = getNode({p.x + d.x, p.y + d.y});
        if (n && ((n->isBird() && !n->isIce()) || n->getNodeType() == NodeType::SuperBird)) {
            // Neighbours are appended in the order up, down, right, left. What out already held
            // stays, so the return value speaks only for this call.
            out.push_back(n);
            any = true;
        }
    }
    return any;
}
