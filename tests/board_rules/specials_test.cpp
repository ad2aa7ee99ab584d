// Special birds made by matches, what each combination of two specials
// clears, and chains of blasts.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_resolver.h"
#include "rules_support.h"

using bt::build;
using bt::level;

// Each case makes one swap and runs one scan. The special must appear on the piece the player
// moved, and a line of four gives an effect across its own direction: a column of four makes a Row
// bird, a row of four a Col bird.
TEST(Specials, MatchesLeaveTheirSpecialOnTheMovedPiece) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        MapCoordinate from, to;
        NodeType type;
        NodeEffectType effect;
    };
    // In each board the swap brings G from `from` to `to`, completing the shape there.
    const Case cases[] = {
        {"vertical four gives a row bird",
         {"GPR", "GRP", "YGP", "GYR"},
         {1, 1},
         {0, 1},
         NodeType::Bird0,
         NodeEffectType::Row},
        {"horizontal four gives a column bird",
         {"PRGPR", "GGYGP"},
         {2, 1},
         {2, 0},
         NodeType::Bird0,
         NodeEffectType::Col},
        {"five gives a super bird",
         {"PRGPR", "GGYGG"},
         {2, 1},
         {2, 0},
         NodeType::SuperBird,
         NodeEffectType::None},
        {"a crossing gives a nine bird",
         {"RGPY", "PGRP", "GYGG"},
         {0, 0},
         {1, 0},
         NodeType::Bird0,
         NodeEffectType::Nine},
    };
    for (const auto& c : cases) {
        auto map = build(level(c.rows));
        ASSERT_TRUE(map) << c.name;
        // The board must start without a line, so that the group cleared by the scan is the one
        // the swap completes.
        ASSERT_FALSE(map->hasAnyLine()) << c.name;
        // Both pointers are taken before the swap because they follow the pieces, not the cells.
        // Afterwards the moved piece reports c.to as its position.
        GameNode* moved = map->getNode(c.from);
        GameNode* other = map->getNode(c.to);
        ASSERT_TRUE(map->isValidSwap(moved, other)) << c.name;
        rt::Recorder rec;
        map->setBoardEvents(&rec);
        map->applySwap(map->getSwapKind(moved, other), moved, other);
        CascadeState state;
        EXPECT_EQ(map->checkAndCleanMap(state, false), ScanOutcome::Cleared) << c.name;
        EXPECT_EQ(moved->getMapPosition(), c.to) << c.name;
        EXPECT_EQ(moved->getNodeType(), c.type) << c.name;
        EXPECT_EQ(moved->getEffectType(), c.effect) << c.name;
        EXPECT_EQ(rec.made.size(), 1u) << c.name;
        EXPECT_EQ(state.combo, 1);
        // One scan leaves one entry in pending, flagged as needing a map fix. The test stops
        // before anything falls, so the new special can be checked where it was made.
        ASSERT_EQ(state.pending.size(), 1u);
        EXPECT_TRUE(state.pending[0]->getIsNeedFixMap());
        map->setBoardEvents(nullptr);
    }
}

// Every pair is laid on the line-free filler, swapped through applySwap and compared cell by cell.
// Since the test never calls fixMap, emptied cells stay empty and show the exact reach of the
// blast.
TEST(Specials, CombinationsClearWhatTheirRuleSays) {
    using Cells = std::function<bool(int x, int y)>;
    struct Case {
        const char* name;
        NodeType typeA;
        NodeEffectType effectA;
        NodeType typeB;
        NodeEffectType effectB;
        SwapKind kind;
        // A null function means the expected cells depend on colour and come from the colour2
        // snapshot instead.
        Cells cleared;  // cells that must be empty; every other cell keeps its piece
    };
    // a at (3,3) swaps with b at (4,3); the blasts centre on the cell the
    // first-named piece moves to. In the filler every row holds a P (Bird2),
    // but only the even columns do.
    const auto row3col4 = [](int x, int y) { return y == 3 || x == 4; };
    // The order of a pair matters for the centre. In "nine and row" the nine moves to (4,3),
    // clearing rows 2 to 4. In "col and nine" the nine is b and moves to (3,3), so columns 2 to 4
    // go, not 3 to 5. In "super and col" the super bird ends on (3,3), which is why that one cell
    // of an odd column empties too.
    const Case cases[] = {
        {"row and col", NodeType::Bird0, NodeEffectType::Row, NodeType::Bird1, NodeEffectType::Col,
         SwapKind::RowAndCol, row3col4},
        {"col and col", NodeType::Bird0, NodeEffectType::Col, NodeType::Bird1, NodeEffectType::Col,
         SwapKind::RowAndCol, row3col4},
        {"super and super", NodeType::SuperBird, NodeEffectType::None, NodeType::SuperBird,
         NodeEffectType::None, SwapKind::SuperAndSuper, [](int, int) { return true; }},
        {"nine and nine", NodeType::Bird0, NodeEffectType::Nine, NodeType::Bird1, NodeEffectType::Nine,
         SwapKind::NineAndNine, [](int x, int y) { return x >= 2 && x <= 6 && y >= 1 && y <= 5; }},
        {"nine and row", NodeType::Bird0, NodeEffectType::Nine, NodeType::Bird1, NodeEffectType::Row,
         SwapKind::NineAndRow, [](int, int y) { return y >= 2 && y <= 4; }},
        {"col and nine", NodeType::Bird0, NodeEffectType::Col, NodeType::Bird1, NodeEffectType::Nine,
         SwapKind::NineAndCol, [](int x, int) { return x >= 2 && x <= 4; }},
        {"super and plain", NodeType::SuperBird, NodeEffectType::None, NodeType::Bird2, NodeEffectType::None,
         SwapKind::SuperAndBird, nullptr},
        {"super and row", NodeType::SuperBird, NodeEffectType::None, NodeType::Bird2, NodeEffectType::Row,
         SwapKind::SuperAndRow, [](int, int) { return true; }},
        {"super and col", NodeType::Bird2, NodeEffectType::Col, NodeType::SuperBird, NodeEffectType::None,
         SwapKind::SuperAndCol, [](int x, int y) { return x % 2 == 0 || (x == 3 && y == 3); }},
    };
    for (const auto& c : cases) {
        auto map = build(level(rt::noLineRows(7, 7)));
        GameNode* a = map->getNode({3, 3});
        GameNode* b = map->getNode({4, 3});
        a->setNodeType(c.typeA);
        a->setEffectType(c.effectA);
        b->setNodeType(c.typeB);
        b->setEffectType(c.effectB);
        // The kind must come out the same whichever piece is named first: Col with Nine is
        // NineAndCol, just as Nine with Row is NineAndRow.
        EXPECT_EQ(map->getSwapKind(a, b), c.kind) << c.name;
        EXPECT_TRUE(map->isValidSwap(a, b)) << c.name;
        // The colour a plain super-bird swap clears, before anything moves.
        std::vector<bool> colour2;
        // The snapshot is filled row by row from y 0, which matches the index y * 7 + x used
        // below: cell (4,3) is entry 3 * 7 + 4 = 25.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                colour2.push_back(map->getNode({x, y})->getNodeType() == NodeType::Bird2);
        map->applySwap(c.kind, a, b);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                bool want = c.cleared ? c.cleared(x, y) : colour2[static_cast<size_t>(y * 7 + x)];
                // The snapshot predates the swap, so it has the plain Bird2 at (4,3) and misses
                // (3,3). Both swapped pieces are used up, so both cells must be empty.
                if (c.kind == SwapKind::SuperAndBird && ((x == 3 || x == 4) && y == 3)) want = true;
                EXPECT_EQ(rt::isEmpty(*map, x, y), want) << c.name << " at " << x << "," << y;
            }
        }
        // applySwap has to clear its own boom marks before it returns, on pieces it hit and on
        // those it passed by.
        for (const auto& n : map->getNodeArray()) EXPECT_FALSE(n->getIsBoom()) << c.name;
    }
}

// The chain runs from the hammer on the Col bird at (1,1), up column 1 to the Row bird at (1,5),
// then along row 5 to the super bird at (6,5).
TEST(Specials, BlastsSetOffTheSpecialsTheyReach) {
    auto map = build(level(rt::noLineRows(7, 7)));
    map->getNode({1, 1})->setEffectType(NodeEffectType::Col);
    map->getNode({1, 5})->setEffectType(NodeEffectType::Row);
    map->getNode({6, 5})->setNodeType(NodeType::SuperBird);
    rt::Recorder rec;
    map->setBoardEvents(&rec);
    map->useDiamondItemHammer(map->getNode({1, 1}));
    for (int y = 0; y < 7; ++y) EXPECT_TRUE(rt::isEmpty(*map, 1, y));
    for (int x = 0; x < 7; ++x) EXPECT_TRUE(rt::isEmpty(*map, x, 5));
    // The super bird reached by the row went off on one colour of the board.
    ASSERT_EQ(rec.fired.size(), 3u);
    EXPECT_EQ(rec.fired[2], NodeEffectType::Super);
    map->setBoardEvents(nullptr);
}

// A nine bird fires twice: the first blast leaves it in place and flagged, and a scan after the
// board has been filled sets it off again and uses it up.
TEST(Specials, NineBirdGoesOffAgainOnceTheBoardHasSettled) {
    auto map = build(level(rt::noLineRows(7, 7)));
    GameNode* nine = map->getNode({3, 3});
    nine->setEffectType(NodeEffectType::Nine);
    map->useDiamondItemHammer(nine);
    EXPECT_TRUE(nine->getIsZhaDan());
    EXPECT_EQ(nine->getEffectType(), NodeEffectType::Nine);
    int emptied = 0;
    for (int x = 2; x <= 4; ++x)
        for (int y = 2; y <= 4; ++y) emptied += rt::isEmpty(*map, x, y);
    // The blast covers 3 x 3 = 9 cells, but the nine bird keeps its own, which leaves 8 empty.
    EXPECT_EQ(emptied, 8);
    // The board has to be filled before the scan. The fill may move the nine bird, so the checks
    // that follow use its pointer and not cell (3,3).
    map->fixMap();
    CascadeState state;
    EXPECT_EQ(map->checkAndCleanMap(state, false), ScanOutcome::Cleared);
    EXPECT_EQ(nine->getNodeType(), NodeType::Empty);
    EXPECT_FALSE(nine->getIsZhaDan());
}
