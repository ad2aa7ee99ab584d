// Special birds going off, chains of blasts, and the combinations a swap of
// two specials sets off. A blast marks every piece it reaches (IsBoom) so a
// chain never takes a piece twice; the marks go at the end of each clear.
#include <algorithm>

#include "board/game_map.h"
#include "engine/base/random.h"

// The single entry point for blast damage to one cell: stone first, then the piece, then the
// sludge below. Cells off the board are ignored, so callers may pass coordinates past the edge. It
// recurses through fireSpecial when it meets a special bird.
void GameMap::hitCell(const MapCoordinate& c) {
    if (!isOnBoard(c)) return;
    if (getTile(c) == TilesType::Stone) {
        clearStone(c);
        events().tileHit(c, TilesType::Stone, TilesType::Normal);
    }
    GameNode* n = getNode(c);
    // The mark is set before anything else happens to the piece. Two row birds in one row would
    // otherwise set each other off without end.
    if (n && n->getNodeType() != NodeType::Empty && !n->getIsBoom()) {
        n->setIsBoom(true);
        mBoomed.push_back(n);
        // Ice is tested first, so a frozen special bird loses a layer here and its effect does not
        // go off.
        if (n->isIce()) {
            hitIce(n, true);
        } else if (n->getNodeType() == NodeType::SuperBird ||
                   (n->isBird() && n->getEffectType() != NodeEffectType::None)) {
            fireSpecial(n);
        } else if (n->isBird() || n->isGuard()) {
            removePiece(n, ClearType::None, true);
        } else if (n->isMus()) {
            hitMus(n);
        } else if (n->isCannon()) {
            // Hitting either half charges the bottom; from the top half that is the cell at y - 1.
            GameNode* bottom = n->getNodeType() == NodeType::CannonBottom ? n : getNode({c.x, c.y - 1});
            if (bottom && bottom->getNodeType() == NodeType::CannonBottom) bottom->setIsCannonActive(true);
        }
    }
    // Whatever stood there, a blast takes the whole sludge under it.
    TilesType before = getTile(c);
    boomTilesNode(c);
    if (getTile(c) != before) events().tileHit(c, before, getTile(c));
}

// Plays the effect but leaves the piece on the board; fireSpecial decides about removal. Marking
// it here as well covers callers that did not come through hitCell.
void GameMap::setOffSpecial(GameNode* p) {
    if (!p) return;
    if (!p->getIsBoom()) {
        p->setIsBoom(true);
        mBoomed.push_back(p);
    }
    const MapCoordinate c = p->getMapPosition();
    if (p->getNodeType() == NodeType::SuperBird) {
        // The stored colour may be unset; superBoom then draws one itself.
        superBoom(p, p->getBoomMeNodeType());
        return;
    }
    NodeEffectType e = p->getEffectType();
    if (e == NodeEffectType::None) return;
    events().specialFired(p, e, c);
    switch (e) {
        case NodeEffectType::Row:
            blastRow(c.y);
            break;
        case NodeEffectType::Col:
            blastCol(c.x);
            break;
        case NodeEffectType::Nine:
            blastArea(c, 1);
            break;
        default:
            break;
    }
}

// Sets off the effect first and removes the piece afterwards, because removal would lose the
// effect and type that setOffSpecial reads.
void GameMap::fireSpecial(GameNode* p) {
    if (!p) return;
    setOffSpecial(p);
    // A nine bird goes off once, stays for the board to settle, then goes again.
    if (p->isBird() && p->getEffectType() == NodeEffectType::Nine && !p->getIsZhaDan()) {
        // The piece stays with this flag set, and fireArmedNines looks for it later. On the second
        // firing the flag is already true, so the code falls through to the removal.
        p->setIsZhaDan(true);
        return;
    }
    removePiece(p, ClearType::None, true);
}

void GameMap::blastRow(int y) {
    for (int x = 0; x < mSize.width; ++x) hitCell({x, y});
}

void GameMap::blastCol(int x) {
    for (int y = 0; y < mSize.height; ++y) hitCell({x, y});
}

void GameMap::blastArea(const MapCoordinate& centre, int radius) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) hitCell({centre.x + dx, centre.y + dy});
}

// Hits every piece of one colour. The super may be null, in which case no event is sent. If no
// colour is given and the board holds no bird, nothing happens.
void GameMap::superBoom(GameNode* super, NodeType colour) {
    if (colour == NodeType::Empty || static_cast<int>(colour) >= kBirdColourCount) {
        // Set off by a blast: one of the colours on the board, drawn once.
        std::vector<NodeType> present;
        for (const auto& n : mNodeArray)
            if (n->isBird() && std::find(present.begin(), present.end(), n->getNodeType()) == present.end())
                present.push_back(n->getNodeType());
        if (present.empty()) return;
        colour = present[vx::randomBelow(static_cast<int>(present.size()))];
    }
    if (super) {
        super->setIsSuperBooming(true);
        // Storing the colour on the piece keeps a drawn one readable after this call.
        super->setBoomMeNodeType(colour);
        events().specialFired(super, NodeEffectType::Super, super->getMapPosition());
    }
    // Cells are gathered before the first hit, since chained blasts change types while the list is
    // in use. A bird already taken by a chain is empty or marked, and hitCell passes over it.
    MapCoordinateList cells;
    for (const auto& n : mNodeArray)
        if (n->getNodeType() == colour) cells.push_back(n->getMapPosition());
    for (const auto& c : cells) hitCell(c);
}

// Gives each waiting nine its second blast. The answer tells whether any was waiting, not how many
// went off in this loop.
bool GameMap::fireArmedNines() {
    GameNodeList armed;
    for (const auto& n : mNodeArray)
        if (n->isBird() && n->getEffectType() == NodeEffectType::Nine && n->getIsZhaDan()) armed.push_back(n);
    for (const auto& n : armed) {
        // An earlier nine's blast may have reached this one, and hitCell has then fired it
        // already. Without the test it would go off a third time.
        if (!n->isBird() || !n->getIsZhaDan() || n->getIsBoom()) continue;
        n->setIsBoom(true);
        mBoomed.push_back(n);
        fireSpecial(n.get());
    }
    resetBoomMarks();
    return !armed.empty();
}

// Only chooses birds and does not change them. Each pick should have no special bird in its row or
// column; when such a bird cannot be drawn, getRandNormalBird supplies one. The list is shorter
// than count when that too finds none.
GameNodeList GameMap::pickBonusLightBirds(int count) const {
    GameNodeList picked;
    MapSize size = getSize();
    auto special = [](const GameNode* n) {
        return (n->isBird() && n->getEffectType() != NodeEffectType::None) || n->getNodeType() == NodeType::SuperBird;
    };
    auto fits = [&](GameNode* n) {
        // The candidate has no effect itself, so it cannot block itself when its own row and
        // column are scanned below.
        if (!n || !n->isBird() || n->getEffectType() != NodeEffectType::None) return false;
        if (std::any_of(picked.begin(), picked.end(), [n](const auto& p) { return p.get() == n; })) return false;
        MapCoordinate c = n->getMapPosition();
        for (int x = 0; x < size.width; ++x)
            if (GameNode* o = getNode({x, c.y}); o && special(o)) return false;
        for (int y = 0; y < size.height; ++y)
            if (GameNode* o = getNode({c.x, y}); o && special(o)) return false;
        return true;
    };
    for (int i = 0; i < count; ++i) {
        GameNode* chosen = nullptr;
        // Bounded: a board where no bird fits would otherwise draw for ever.
        for (int draw = 0; draw < 1000 && !chosen; ++draw) {
            int y = vx::randomBelow(size.height), x = vx::randomBelow(size.width);
            if (GameNode* n = getNode({x, y}); fits(n)) chosen = n;
        }
        if (!chosen) chosen = getRandNormalBird(picked);
        if (!chosen) break;
        picked.push_back(chosen);
    }
    return picked;
}

// Effects are given as numbers: 1 row, 2 column, 3 nine, the mapping used in superAndOtherClear.
// An existing effect is never overwritten, and a refusal changes nothing and sends no event.
bool GameMap::addLightBird(GameNode* bird, int effect) {
    if (!bird || !bird->isBird() || bird->isIce() || bird->getEffectType() != NodeEffectType::None)
        return false;
    if (effect < 1 || effect > 3) return false;
    bird->setEffectType(static_cast<NodeEffectType>(effect));
    events().specialBirdMade(bird, bird->getEffectType());
    return true;
}

namespace {

// Exchanges the two pieces' cells and answers where the first one landed.
MapCoordinate swapPair(GameMap& map, GameNode* a, GameNode* b) {
    map.swapMapCoordinate(map.indexOfCoordinate(a->getMapPosition()),
                          map.indexOfCoordinate(b->getMapPosition()));
    // Read after the swap, so this is the cell b held before. The combinations use it as the
    // centre of their blast.
    return a->getMapPosition();
}

}  // namespace

// The pair is marked first so that their own effects do not go off as well,
// and taken off the board after the blast.
void GameMap::comboBegin(GameNode* a, GameNode* b) {
    // Both pieces must be non-null. hitCell skips marked pieces, so the blast passes over the pair
    // while still clearing the tiles under it.
    for (GameNode* n : {a, b}) {
        n->setIsBoom(true);
        mBoomed.push_back(n);
    }
}

void GameMap::comboEnd(GameNode* a, GameNode* b) {
    removePiece(a, ClearType::None, true);
    removePiece(b, ClearType::None, true);
    resetBoomMarks();
}

// Whether the two are rows, columns or one of each, the result is a full row and a full column
// through a's new cell.
void GameMap::rowAndColClear(GameNode* a, GameNode* b) {
    MapCoordinate c = swapPair(*this, a, b);
    comboBegin(a, b);
    blastRow(c.y);
    blastCol(c.x);
    comboEnd(a, b);
}

void GameMap::superAndSuperClear(GameNode* a, GameNode* b) {
    swapPair(*this, a, b);
    comboBegin(a, b);
    // Covers the whole board. Specials in the way still go off, but the marks keep any piece from
    // being hit twice.
    for (int y = 0; y < mSize.height; ++y) blastRow(y);
    comboEnd(a, b);
}

void GameMap::superAndOtherClear(GameNode* super, GameNode* other, BallMoveOverType type) {
    swapPair(*this, super, other);
    // Only the super is marked. The other bird has the chosen colour and must be hit with the rest
    // so that its own effect goes off.
    super->setIsBoom(true);
    mBoomed.push_back(super);
    NodeType colour = other->getNodeType();
    if (type == BallMoveOverType::Bird) {
        superBoom(super, colour);
    } else {
        int effect = type == BallMoveOverType::RowBird ? 1 : type == BallMoveOverType::ColBird ? 2 : 3;
        super->setIsSuperBooming(true);
        super->setBoomMeNodeType(colour);
        events().specialFired(super, NodeEffectType::Super, super->getMapPosition());
        MapCoordinateList cells;
        // Birds are turned into specials first and hit only after the loop; firing during it would
        // remove some before they were changed. A bird that addLightBird refuses, such as one
        // under ice, is still listed and hit.
        for (const auto& n : mNodeArray) {
            if (n->getNodeType() != colour) continue;
            addLightBird(n.get(), effect);
            cells.push_back(n->getMapPosition());
        }
        for (const auto& c : cells) hitCell(c);
    }
    removePiece(super, ClearType::None, true);
    resetBoomMarks();
}

void GameMap::nineAndNineClear(GameNode* a, GameNode* b) {
    MapCoordinate c = swapPair(*this, a, b);
    comboBegin(a, b);
    // Radius 2 is a square of 5 by 5, 25 cells. In a corner only 3 by 3 remain, as hitCell drops
    // the rest.
    blastArea(c, 2);
    comboEnd(a, b);
}

void GameMap::rowAndNineClear(GameNode* nine, GameNode* row) {
    MapCoordinate c = swapPair(*this, nine, row);
    comboBegin(nine, row);
    // Three rows around the landing cell. At y = 0 the row at -1 is skipped and rows 0 and 1 are
    // blasted.
    for (int dy = -1; dy <= 1; ++dy)
        if (c.y + dy >= 0 && c.y + dy < mSize.height) blastRow(c.y + dy);
    comboEnd(nine, row);
}

void GameMap::colAndNineClear(GameNode* nine, GameNode* col) {
    MapCoordinate c = swapPair(*this, nine, col);
    comboBegin(nine, col);
    for (int dx = -1; dx <= 1; ++dx)
        if (c.x + dx >= 0 && c.x + dx < mSize.width) blastCol(c.x + dx);
    comboEnd(nine, col);
}
