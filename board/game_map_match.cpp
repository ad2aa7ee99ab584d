// Lines of one colour: runs from a piece, its clear group and shape, the
// cell that receives a new special bird, and the board scan's first group.
#include <algorithm>

#include "board/game_map.h"
#include "engine/base/random.h"

namespace {

// Compares addresses, so two birds of the same colour still count as different members.
bool contains(const GameNodeList& list, const GameNode* n) {
    return std::any_of(list.begin(), list.end(), [n](const auto& e) { return e.get() == n; });
}

}  // namespace

// Walks outward from the piece and stops at the first cell that has no node, holds another type or
// is still moving. The piece itself is left out, so callers add 1 for a line's length. Effects and
// ice are not looked at and do not break a run. A null piece, a piece that is no bird or an
// unknown direction gives an empty run.
GameNodeList GameMap::getSameNodeArrayWithDirection(int direction, const GameNode* piece) const {
    GameNodeList run;
    if (!piece || !piece->isBird()) return run;
    int dx = 0, dy = 0;
    switch (direction) {
        case 1:
            dx = -1;
            break;
        case 2:
            dx = 1;
            break;
        case 3:
            dy = 1;
            break;
        case 4:
            dy = -1;
            break;
        default:
            return run;
    }
    MapCoordinate p = piece->getMapPosition();
    // The loop has no limit of its own and ends only because getNode gives null past the edge.
    // With a bird at x = 2, its colour at 3 and 4 and another at 5, direction 2 keeps steps 1 and
    // 2 and breaks at step 3.
    for (int step = 1;; ++step) {
        GameNode* n = getNode({p.x + dx * step, p.y + dy * step});
        if (!n || n->getNodeType() != piece->getNodeType() || n->getIsMoving()) break;
        run.push_back(n);
    }
    return run;
}

GameNodeList GameMap::getVerticalSameNodeArray(const GameNode* piece) const {
    GameNodeList run = getSameNodeArrayWithDirection(3, piece);
    GameNodeList down = getSameNodeArrayWithDirection(4, piece);
    run.insert(run.end(), down.begin(), down.end());
    return run;
}

GameNodeList GameMap::getHorizonSameNodeArray(const GameNode* piece) const {
    GameNodeList run = getSameNodeArrayWithDirection(1, piece);
    GameNodeList right = getSameNodeArrayWithDirection(2, piece);
    run.insert(run.end(), right.begin(), right.end());
    return run;
}

// Rebuilds out as the lines through this one piece. With mark false it is a pure query; with mark
// true it also settles which member carries the clear-centre mark.
ClearType GameMap::getAllSameNodeArray(GameNode* piece, GameNodeList& out, bool mark) {
    out.clear();
    if (!piece || !piece->isBird()) return ClearType::None;
    GameNodeList vertical = getVerticalSameNodeArray(piece);
    GameNodeList horizontal = getHorizonSameNodeArray(piece);
    // The runs lack the piece, so two neighbours mean a line of 3. One neighbour gives 0, not 2,
    // which keeps that pair out of the group.
    int v = vertical.size() >= 2 ? static_cast<int>(vertical.size()) + 1 : 0;
    int h = horizontal.size() >= 2 ? static_cast<int>(horizontal.size()) + 1 : 0;
    if (v > 0) {
        out = vertical;
        out.push_back(piece);
    }
    if (h > 0) {
        out.insert(out.end(), horizontal.begin(), horizontal.end());
        // When both lines exist the vertical step has already added the piece, and a second entry
        // would inflate the group's size.
        if (!contains(out, piece)) out.push_back(piece);
    }

    // Three is what remains after the tests below. Their order matters: 5 down and 3 across is
    // Five, though out then holds 7 pieces, while 4 and 3 is Cross with 6.
    ClearType type = ClearType::Three;
    if (v == 0 && h == 0)
        type = ClearType::None;
    else if (v >= 5 || h >= 5)
        type = ClearType::Five;
    else if (v >= 3 && h >= 3)
        type = ClearType::Cross;
    else if (v == 4 || h == 4)
        type = ClearType::Four;

    if (!mark) return type;
    switch (type) {
        case ClearType::None:
            // A swapped bird that made no line drops the mark normalClear gave it, so it cannot
            // claim the centre of a later group.
            piece->setIsClearCenter(false);
            break;
        case ClearType::Three:
            for (const auto& n : out) n->setIsClearCenter(false);
            break;
        case ClearType::Four:
        case ClearType::Five: {
            // The move's own mark wins; a cascade's line gets one at random.
            bool kept = false;
            for (const auto& n : out) {
                if (!n->getIsClearCenter()) continue;
                // The first marked member in list order keeps the mark and later ones lose it,
                // leaving one centre per line.
                if (kept) n->setIsClearCenter(false);
                kept = true;
            }
            if (!kept) out[vx::randomBelow(static_cast<int>(out.size()))]->setIsClearCenter(true);
            break;
        }
        case ClearType::Cross:
            for (const auto& n : out) n->setIsClearCenter(false);
            // Both lines run through the piece, so it is the crossing.
            piece->setIsClearCenter(true);
            break;
    }
    return type;
}

ClearType GameMap::getClearGroupWithNode(GameNode* piece, GameNodeList& out, bool mark) {
    GameNodeList own;
    ClearType type = getAllSameNodeArray(piece, own, mark);
    out = own;
    GameNode* centre = mark && type == ClearType::Cross ? getCenterNode(own) : nullptr;
    // An arm of an L or a T reports the crossing's larger group.
    const GameNodeList members = own;
    // In an L of 3 and 3, the end of an arm sees only its own 3 pieces, but the corner sees 5.
    // Asking each member in turn finds that larger group.
    for (const auto& m : members) {
        if (m.get() == piece) continue;
        GameNodeList other;
        ClearType otherType = getAllSameNodeArray(m.get(), other, mark);
        if (other.size() > own.size()) {
            out = other;
            type = otherType;
            if (otherType == ClearType::Cross) centre = getCenterNode(own);
        }
    }
    if (mark && centre) {
        if (!contains(out, centre)) {
            centre->setIsClearCenter(false);
            out.push_back(centre);
        }
        centre->setIsClearCenter(true);
    }
    return type;
}

// Gives one group per call, scanning column by column, and leaves clear-centre marks changed on
// the birds it visits. When no group is found, out is empty and type is None.
bool GameMap::findClearGroup(GameNodeList& out, ClearType& type) {
    for (int x = 0; x < mSize.width; ++x) {
        for (int y = 0; y < mSize.height; ++y) {
            GameNode* n = getNode({x, y});
            if (!n || !n->isBird() || n->getIsMoving()) continue;
            type = getClearGroupWithNode(n, out, true);
            if (!out.empty()) return true;
        }
    }
    out.clear();
    type = ClearType::None;
    return false;
}

// The same line rule as getAllSameNodeArray, but it builds no list and leaves marks alone. It does
// not ask whether the piece itself is moving; hasAnyLine checks that first.
bool GameMap::isInLine(const GameNode* piece) const {
    if (!piece || !piece->isBird()) return false;
    const MapCoordinate p = piece->getMapPosition();
    auto run = [&](int dx, int dy) {
        int n = 0;
        for (int step = 1;; ++step) {
            GameNode* o = getNode({p.x + dx * step, p.y + dy * step});
            if (!o || o->getNodeType() != piece->getNodeType() || o->getIsMoving()) return n;
            ++n;
        }
    };
    // Both sides are added up, so one match on each side is enough: 1 + 1 = 2 neighbours, a line
    // of 3.
    return run(0, 1) + run(0, -1) >= 2 || run(-1, 0) + run(1, 0) >= 2;
}

bool GameMap::hasAnyLine() {
    for (const auto& n : mNodeArray)
        if (n && !n->getIsMoving() && isInLine(n.get())) return true;
    return false;
}
