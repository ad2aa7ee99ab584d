// The board side of the diamond tools: each acts on the touched piece, then
// tells the level controller to lower the stock and disarm.
#include "board/game_map.h"

void GameMap::useDiamondItemHammer(GameNode* piece) {
    if (!piece) return;
    hitCell(piece->getMapPosition());
    resetBoomMarks();
    level().useDiamondItemStock(1);
    level().cancelUseDiamondItem();
}

void GameMap::useDiamondItemNine(GameNode* piece) {
    if (!piece) return;
    blastArea(piece->getMapPosition(), 1);
    resetBoomMarks();
    level().useDiamondItemStock(2);
    level().cancelUseDiamondItem();
}

bool GameMap::useDiamondItemChange(GameNode* a, GameNode* b) {
    if (!isCanChanged(a, b)) return false;
    normalClear(a, b);
    level().useDiamondItemStock(3);
    level().cancelUseDiamondItem();
    return true;
}

bool GameMap::useDiamondItemSuper(GameNode* piece) {
    if (!piece || !piece->isBird() || piece->isIce()) return false;
    piece->setNodeType(NodeType::SuperBird);
    piece->setEffectType(NodeEffectType::None);
    piece->setIsZhaDan(false);
    events().specialBirdMade(piece, NodeEffectType::Super);
    level().useDiamondItemStock(4);
    level().cancelUseDiamondItem();
    return true;
}

bool GameMap::shuffleByItem() {
    return refresh();
}
