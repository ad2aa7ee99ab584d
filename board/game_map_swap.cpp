// Which swaps the board accepts and what each sets off. The touch handler,
// the hint search and the bot all ask these same functions.
#include <cstdlib>

#include "board/game_map.h"
#include "engine/base/log.h"

namespace {

// Each of these helpers reads through the pointer, so they may be called only after isCanChanged
// has ruled out null.
bool isLine(const GameNode* n) {
    return n->isBird() &&
           (n->getEffectType() == NodeEffectType::Row || n->getEffectType() == NodeEffectType::Col);
}
bool isNine(const GameNode* n) {
    return n->isBird() && n->getEffectType() == NodeEffectType::Nine;
}
bool isSuper(const GameNode* n) {
    return n->getNodeType() == NodeType::SuperBird;
}
bool hasEffect(const GameNode* n, NodeEffectType e) {
    return n->isBird() && n->getEffectType() == e;
}

}  // namespace

// The basic test for every swap: two different movable pieces that share a side. isCanMove refuses
// ice, so no combination ever starts with a frozen bird.
bool GameMap::isCanChanged(const GameNode* a, const GameNode* b) const {
    if (!a || !b || a == b || !a->isCanMove() || !b->isCanMove()) return false;
    MapCoordinate p = a->getMapPosition(), q = b->getMapPosition();
    if (!isOnBoard(p) || !isOnBoard(q)) return false;
    int dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
    // A sum of 1 means one step along one axis. Cells (2,3) and (3,4) give 1 + 1 = 2 and are
    // refused.
    return dx + dy == 1;
}

// Sorts a pair by what it would set off, whichever order the two come in. It changes nothing and
// does not look for lines, so Normal means only that the two may trade places; isValidSwap asks
// for the line.
SwapKind GameMap::getSwapKind(const GameNode* a, const GameNode* b) const {
    if (!isCanChanged(a, b)) return SwapKind::None;
    if (isLine(a) && isLine(b)) return SwapKind::RowAndCol;
    if (isSuper(a) && isSuper(b)) return SwapKind::SuperAndSuper;
    if (isSuper(a) || isSuper(b)) {
        const GameNode* other = isSuper(a) ? b : a;
        if (hasEffect(other, NodeEffectType::Row)) return SwapKind::SuperAndRow;
        if (hasEffect(other, NodeEffectType::Col)) return SwapKind::SuperAndCol;
        if (hasEffect(other, NodeEffectType::Nine)) return SwapKind::SuperAndNine;
        // A super next to a piece that is neither bird nor super, such as a prop, fails this test
        // and ends as Normal.
        if (other->isBird()) return SwapKind::SuperAndBird;
    }
    if (isNine(a) && isNine(b)) return SwapKind::NineAndNine;
    if ((isNine(a) && hasEffect(b, NodeEffectType::Row)) || (isNine(b) && hasEffect(a, NodeEffectType::Row)))
        return SwapKind::NineAndRow;
    if ((isNine(a) && hasEffect(b, NodeEffectType::Col)) || (isNine(b) && hasEffect(a, NodeEffectType::Col)))
        return SwapKind::NineAndCol;
    return SwapKind::Normal;
}

// Tries the swap on the real board, since isInLine reads the current cells, and then undoes it.
// Pieces trade places for a moment, so this must not run while something else is walking the board
// by position.
bool GameMap::isSwapMakeLine(GameNode* a, GameNode* b) {
    if (!isCanChanged(a, b)) return false;
    int i = indexOfCoordinate(a->getMapPosition()), j = indexOfCoordinate(b->getMapPosition());
    swapMapCoordinate(i, j);
    bool line = isInLine(a) || isInLine(b);
    // The indexes name cells, not pieces, so the same two numbers swap them back. Leaving out this
    // step would turn a mere question into a move.
    swapMapCoordinate(i, j);
    return line;
}

// A combination needs no line; a Normal swap counts only if at least one of the two pieces ends up
// in one.
bool GameMap::isValidSwap(GameNode* a, GameNode* b) {
    SwapKind kind = getSwapKind(a, b);
    if (kind == SwapKind::None) return false;
    return kind != SwapKind::Normal || isSwapMakeLine(a, b);
}

// Both birds are marked because either may form the line. getAllSameNodeArray keeps the mark in a
// line of four or five, so the special bird appears where the player moved.
void GameMap::normalClear(GameNode* a, GameNode* b) {
    swapMapCoordinate(indexOfCoordinate(a->getMapPosition()), indexOfCoordinate(b->getMapPosition()));
    a->setIsClearCenter(true);
    b->setIsClearCenter(true);
}

// Carries out the swap without checking that it is valid; kind should come from getSwapKind for
// this same pair, before either piece moves.
void GameMap::applySwap(SwapKind kind, GameNode* a, GameNode* b) {
    if (!a || !b) return;
    // The combinations hand the super or nine bird first, as their callbacks expect.
    auto first = [&](auto pred) { return pred(a) ? std::pair{a, b} : std::pair{b, a}; };
    switch (kind) {
        case SwapKind::None:
            return;
        case SwapKind::RowAndCol:
            rowAndColClear(a, b);
            break;
        case SwapKind::SuperAndSuper:
            superAndSuperClear(a, b);
            break;
        case SwapKind::SuperAndRow:
        case SwapKind::SuperAndCol:
        case SwapKind::SuperAndNine:
        case SwapKind::SuperAndBird: {
            auto [s, o] = first(isSuper);
            BallMoveOverType t = kind == SwapKind::SuperAndRow    ? BallMoveOverType::RowBird
                                 : kind == SwapKind::SuperAndCol  ? BallMoveOverType::ColBird
                                 : kind == SwapKind::SuperAndNine ? BallMoveOverType::NineBird
                                                                  : BallMoveOverType::Bird;
            superAndOtherClear(s, o, t);
            break;
        }
        case SwapKind::NineAndNine:
            nineAndNineClear(a, b);
            break;
        case SwapKind::NineAndRow: {
            auto [n, o] = first(isNine);
            rowAndNineClear(n, o);
            break;
        }
        case SwapKind::NineAndCol: {
            auto [n, o] = first(isNine);
            colAndNineClear(n, o);
            break;
        }
        case SwapKind::Normal:
            normalClear(a, b);
            // A plain swap only moves and marks the pieces, so it leaves before the combo event.
            // The lines are found later by the board scan.
            return;
    }
    events().comboFired(kind, a, b);
}

// Lists the pairs in column order. A 3 by 3 board of movable pieces has 6 pairs to the right and 6
// upward, so 12 are tested. Each test may swap and restore pieces, which is why this is not const.
BoardMoveList GameMap::getValidSwaps() {
    BoardMoveList moves;
    for (int x = 0; x < mSize.width; ++x) {
        for (int y = 0; y < mSize.height; ++y) {
            GameNode* a = getNode({x, y});
            if (!a || !a->isCanMove()) continue;
            // Right and up only, so each pair comes once.
            const MapCoordinate others[] = {{x + 1, y}, {x, y + 1}};
            for (const auto& o : others) {
                // On the last column or row the neighbour is off the board and comes back null.
                GameNode* b = getNode(o);
                if (b && isValidSwap(a, b)) moves.push_back(BoardMove::swap({x, y}, o));
            }
        }
    }
    return moves;
}
