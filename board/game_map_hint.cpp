// Moves at rest: the hint list, the dead-board shuffle and the refresh
// tool's rearrangement.
#include <algorithm>

#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace {

constexpr int kShuffleChecks = 20;
constexpr int kRefreshTries = 60;

bool freeBird(const GameNode* n) {
    return n && n->isBird() && !n->isIce();
}

}  // namespace

GameNodeList GameMap::getHintMoveNodeArray() {
    GameNodeList hints;
    static const MapCoordinate kLeftBelowAboveRight[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (int x = 0; x < mSize.width; ++x) {
        for (int y = 0; y < mSize.height; ++y) {
            GameNode* a = getNode({x, y});
            if (!freeBird(a)) continue;
            for (const auto& d : kLeftBelowAboveRight) {
                GameNode* b = getNode({x + d.x, y + d.y});
                if (!freeBird(b)) continue;
                int i = indexOfCoordinate({x, y}), j = indexOfCoordinate({x + d.x, y + d.y});
                // getClearGroupWithNode without marking finds a group exactly
                // when the piece stands in a line; counting is enough here.
                swapMapCoordinate(i, j);
                bool line = isInLine(a) || isInLine(b);
                swapMapCoordinate(i, j);
                if (!line) continue;
                hints.push_back(a);
                a->setHintTargetNode(b);
            }
        }
    }
    return hints;
}

bool GameMap::hasMoveOnBoard() {
    return !getHintMoveNodeArray().empty() || isHasEnabeldSuper();
}

bool GameMap::shuffle() {
    for (int check = 1;; ++check) {
        if (hasMoveOnBoard()) {
            events().shuffleDone(true);
            return true;
        }
        if (check == kShuffleChecks) {
            events().shuffleDone(false);
            return false;
        }
        GameNodeList list = getCanShuffleArray();
        while (list.size() >= 2) {
            int n = static_cast<int>(list.size());
            int i = vx::randomBelow(n);
            int j = vx::randomBelow(n);
            // Redrawn until it differs; with two or more pieces this ends at
            // once in practice, and the bound keeps it from ever hanging.
            for (int tries = 0; j == i && tries < 64; ++tries) j = vx::randomBelow(n);
            if (j == i) j = (i + 1) % n;
            GameNode* a = list[static_cast<size_t>(i)].get();
            GameNode* b = list[static_cast<size_t>(j)].get();
            swapMapCoordinate(indexOfCoordinate(a->getMapPosition()), indexOfCoordinate(b->getMapPosition()));
            if (a->getBody() && b->getBody()) {
                vx::Vec2 pa = a->getBody()->getPosition();
                a->getBody()->setPosition(b->getBody()->getPosition());
                b->getBody()->setPosition(pa);
            }
            list.erase(list.begin() + std::max(i, j));
            list.erase(list.begin() + std::min(i, j));
        }
    }
}

bool GameMap::refresh() {
    // Plain birds without ice trade colours; everything else keeps its cell.
    std::vector<GameNode*> slots;
    for (const auto& n : mNodeArray)
        if (freeBird(n.get()) && n->getEffectType() == NodeEffectType::None) slots.push_back(n.get());
    std::vector<NodeType> colours;
    for (GameNode* n : slots) colours.push_back(n->getNodeType());
    auto deal = [&](std::vector<NodeType> order) {
        for (size_t k = 0; k < slots.size(); ++k) slots[k]->setNodeType(order[k]);
    };
    auto shuffled = [&](std::vector<NodeType> c) {
        for (size_t k = c.size(); k > 1; --k)
            std::swap(c[k - 1], c[static_cast<size_t>(vx::randomBelow(static_cast<int>(k)))]);
        return c;
    };
    // A few plain deals that leave no line but a move.
    for (int t = 0; t < kRefreshTries; ++t) {
        deal(shuffled(colours));
        if (!hasAnyLine() && hasMoveOnBoard()) {
            events().shuffleDone(true);
            return true;
        }
    }
    // Otherwise build a move on purpose: a slot p beside a swappable piece q,
    // with two slots r1, r2 that line up with q away from p, all of one colour
    // that has three birds among the slots.
    std::vector<int> count(kBirdColourCount, 0);
    for (NodeType c : colours) ++count[static_cast<size_t>(c)];
    auto slotAt = [&](const MapCoordinate& c) -> int {
        GameNode* n = getNode(c);
        auto it = std::find(slots.begin(), slots.end(), n);
        return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
    };
    static const MapCoordinate kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int colour = 0; colour < kBirdColourCount; ++colour) {
        if (count[static_cast<size_t>(colour)] < 3) continue;
        for (size_t p = 0; p < slots.size(); ++p) {
            MapCoordinate pc = slots[p]->getMapPosition();
            for (const auto& d : kSides) {
                MapCoordinate qc{pc.x + d.x, pc.y + d.y};
                if (!isCanChanged(slots[p], getNode(qc))) continue;
                // Lines through q across the swap direction, or straight on beyond q.
                const MapCoordinate across{d.y, d.x};
                const std::pair<MapCoordinate, MapCoordinate> pairs[] = {
                    {{qc.x + across.x, qc.y + across.y}, {qc.x - across.x, qc.y - across.y}},
                    {{qc.x + across.x, qc.y + across.y}, {qc.x + 2 * across.x, qc.y + 2 * across.y}},
                    {{qc.x - across.x, qc.y - across.y}, {qc.x - 2 * across.x, qc.y - 2 * across.y}},
                    {{qc.x + d.x, qc.y + d.y}, {qc.x + 2 * d.x, qc.y + 2 * d.y}}};
                for (const auto& [r1, r2] : pairs) {
                    int s1 = slotAt(r1), s2 = slotAt(r2);
                    if (s1 < 0 || s2 < 0 || s1 == static_cast<int>(p) || s2 == static_cast<int>(p)) continue;
                    std::vector<NodeType> rest = colours;
                    for (int k = 0; k < 3; ++k)
                        rest.erase(std::find(rest.begin(), rest.end(), static_cast<NodeType>(colour)));
                    rest = shuffled(rest);
                    std::vector<NodeType> order;
                    for (size_t k = 0, next = 0; k < slots.size(); ++k) {
                        bool chosen = k == p || static_cast<int>(k) == s1 || static_cast<int>(k) == s2;
                        order.push_back(chosen ? static_cast<NodeType>(colour) : rest[next++]);
                    }
                    deal(order);
                    if (hasMoveOnBoard()) {
                        events().shuffleDone(true);
                        return true;
                    }
                }
            }
        }
    }
    bool ok = hasMoveOnBoard();
    if (!ok) vx::log("board: refresh found no arrangement with a move");
    events().shuffleDone(ok);
    return ok;
}
