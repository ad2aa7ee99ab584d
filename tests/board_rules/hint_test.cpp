// Hints, dead boards, the shuffle's twenty checks and the refresh tool.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_resolver.h"
#include "rules_support.h"

using bt::build;
using bt::level;

// Small boards written as rows of letters show how the map finds moves and what happens when it
// finds none. Rows are given top first, so the last string is y = 0. The hint list is the common
// yardstick: most tests look at it, let shuffle, refresh, shuffleByItem or the resolver's
// startPlay act, and then check the list or the pieces again. The tool test instead plays moves
// through the resolver with a level that records the calls it receives.
TEST(Hints, EveryWinningPairIsFoundFromBothSides) {
    auto map = build(level({"PRYP", "GGYG"}));
    GameNodeList hints = map->getHintMoveNodeArray();
    // (2,0)Y <-> (3,0)G makes G G G: listed from (2,0) and from (3,0).
    auto has = [&](MapCoordinate a, MapCoordinate b) {
        return std::any_of(hints.begin(), hints.end(), [&](const auto& n) {
            return n->getMapPosition() == a && n->getHintTargetNode()->getMapPosition() == b;
        });
    };
    EXPECT_TRUE(has({2, 0}, {3, 0}));
    EXPECT_TRUE(has({3, 0}, {2, 0}));
    for (const auto& n : hints) EXPECT_TRUE(map->isValidSwap(n.get(), n->getHintTargetNode()));
    // The bot's list names each accepted pair once.
    BoardMoveList swaps = map->getValidSwaps();
    EXPECT_EQ(std::count(swaps.begin(), swaps.end(), BoardMove::swap({2, 0}, {3, 0})), 1);
}

TEST(Hints, OnlyMoveIsASuperBirdSoTheBoardDoesNotShuffle) {
    auto map = build(level({"GYPR", "PRGY"}));
    // The super bird replaces the P in the corner. The hint list does not report it as a move, yet
    // startPlay has to accept the board, so an empty list alone must not trigger a shuffle.
    map->getNode({0, 0})->setNodeType(NodeType::SuperBird);
    ASSERT_TRUE(map->getHintMoveNodeArray().empty());
    rt::Recorder rec;
    BoardResolver resolver(map.get(), &rec);
    std::vector<int> before;
    // The recorder shows only shuffles that were reported; comparing the types cell by cell also
    // catches a rearrangement nobody announced.
    for (const auto& n : map->getNodeArray()) before.push_back(static_cast<int>(n->getNodeType()));
    EXPECT_TRUE(resolver.startPlay());
    EXPECT_TRUE(rec.shuffles.empty());
    std::vector<int> after;
    for (const auto& n : map->getNodeArray()) after.push_back(static_cast<int>(n->getNodeType()));
    EXPECT_EQ(before, after);
}

namespace {

// Counts the calls and passes each one on, so the base class still does its own part in losing the
// level.
struct FailCounter : InstantLevel {
    using InstantLevel::InstantLevel;
    int fails = 0;
    void runFail(bool show) override {
        ++fails;
        InstantLevel::runFail(show);
    }
};

}  // namespace

TEST(Hints, SingleFreeBirdFailsAfterTwentyChecksAndTheLevelIsLost) {
    auto map = build(level({"T2T", "TGT"}));
    rt::Recorder rec;
    FailCounter fail(map.get());
    BoardResolver resolver(map.get(), &rec, &fail);
    EXPECT_FALSE(map->shuffle());
    EXPECT_FALSE(resolver.startPlay());
    EXPECT_TRUE(resolver.isDead());
    EXPECT_TRUE(resolver.isGameFail());
    // The count covers the direct shuffle as well as startPlay, so the loss is reported once in
    // total.
    EXPECT_EQ(fail.fails, 1);
    // A lost level refuses further moves, even between two cells that exist.
    EXPECT_FALSE(resolver.play(BoardMove::swap({1, 0}, {1, 1})).valid);
    // Every cell blocked: the same, never a hang.
    auto blocked = build(level({"TTT", "TTT"}));
    BoardResolver r2(blocked.get());
    EXPECT_FALSE(r2.startPlay());
}

TEST(Hints, ShuffleRearrangesOnlyFreeBirdsAndEndsWithAMove) {
    for (long seed = 1; seed <= 10; ++seed) {
        // Three colours with no move, an iced bird and a mus among them.
        Json::Value l = level({"PYPG", "GGTG", "PYYP", "GPYP"});
        l["icePos"] = bt::cells({{0, 0}});
        l["iceType"] = bt::ints({0});
        auto map = build(l, seed);
        map->getNode({3, 3})->setEffectType(NodeEffectType::Row);
        // Pieces are followed by pointer, because another bird of the same colour landing in the
        // cell would look the same by type.
        GameNode* iced = map->getNode({0, 0});
        GameNode* mus = map->getNode({2, 2});
        ASSERT_TRUE(map->getHintMoveNodeArray().empty());
        EXPECT_TRUE(map->shuffle());
        EXPECT_FALSE(map->getHintMoveNodeArray().empty());
        EXPECT_EQ(map->getNode({0, 0}), iced);
        EXPECT_EQ(map->getNode({2, 2}), mus);
    }
}

TEST(Hints, RefreshKeepsBlockersIceAndSpecialsInPlaceAndLeavesAMove) {
    for (long seed = 1; seed <= 10; ++seed) {
        Json::Value l = level({"GYPRG", "YTRGY", "PRGYP", "RGYPR"});
        l["icePos"] = bt::cells({{4, 0}});
        // Ice types count from zero here: 2 is the Ice3 checked after the refresh.
        l["iceType"] = bt::ints({2});
        auto map = build(l, seed);
        map->getNode({0, 1})->setEffectType(NodeEffectType::Nine);
        map->getNode({2, 1})->setNodeType(NodeType::Guard);
        std::vector<int> counts(kBirdColourCount, 0);
        // The bird check comes first because the type is then used as an index into an array with
        // one slot per bird colour.
        for (const auto& n : map->getNodeArray())
            if (n->isBird()) ++counts[static_cast<size_t>(n->getNodeType())];
        GameNode* nine = map->getNode({0, 1});
        // The colour is kept beside the pointer: a refresh that recolours pieces where they stand
        // would leave the pointer equal and change only the type.
        int nineColour = static_cast<int>(nine->getNodeType());
        ASSERT_TRUE(map->shuffleByItem());
        EXPECT_TRUE(map->getNode({1, 2})->isMus());
        EXPECT_EQ(map->getNode({4, 0})->getCoverType(), CoverType::Ice3);
        EXPECT_EQ(map->getNode({0, 1}), nine);
        EXPECT_EQ(static_cast<int>(nine->getNodeType()), nineColour);
        EXPECT_EQ(map->getNode({2, 1})->getNodeType(), NodeType::Guard);
        EXPECT_FALSE(map->getHintMoveNodeArray().empty());
        std::vector<int> after(kBirdColourCount, 0);
        for (const auto& n : map->getNodeArray())
            if (n->isBird()) ++after[static_cast<size_t>(n->getNodeType())];
        EXPECT_EQ(after, counts) << "a refresh moves colours, it makes none";
    }
}

TEST(Tools, EachToolActsOnTheTouchedPieceAndDisarms) {
    // The overrides only record and do not call the base, so the test sees exactly which tool was
    // charged and how often a tool was disarmed.
    struct Stock : InstantLevel {
        using InstantLevel::InstantLevel;
        std::vector<int> used;
        int cancels = 0;
        void useDiamondItemStock(int type) override { used.push_back(type); }
        void cancelUseDiamondItem() override { ++cancels; }
    };
    auto map = build(level(rt::noLineRows(6, 6)));
    Stock stock(map.get());
    BoardResolver resolver(map.get(), nullptr, &stock);
    const int line = map->getLine();
    GameNode* hammered = map->getNode({2, 2});
    EXPECT_TRUE(resolver.play(BoardMove::tool(BoardMove::Kind::Hammer, {2, 2})).valid);
    EXPECT_NE(map->getNode({2, 2}), hammered) << "the piece went and the cell was refilled";
    EXPECT_TRUE(resolver.play(BoardMove::tool(BoardMove::Kind::Nine, {3, 3})).valid);
    GameNode* a = map->getNode({0, 0});
    GameNode* b = map->getNode({1, 0});
    EXPECT_TRUE(resolver.play(BoardMove::tool(BoardMove::Kind::Change, {0, 0}, {1, 0})).valid);
    // Columns 0 and 1 and row 0 are out of the earlier blasts' reach, and the
    // exchange makes no line there, so the two simply trade cells.
    EXPECT_EQ(a->getMapPosition(), (MapCoordinate{1, 0}));
    EXPECT_EQ(b->getMapPosition(), (MapCoordinate{0, 0}));
    // Looked up only now, since the earlier tools and their refills may have put a different piece
    // in this cell.
    GameNode* bird = map->getNode({5, 5});
    ASSERT_TRUE(bird->isBird());
    EXPECT_TRUE(resolver.play(BoardMove::tool(BoardMove::Kind::Super, {5, 5})).valid);
    // The tool converts the piece in place, so the same object is a super bird afterwards.
    EXPECT_EQ(bird->getNodeType(), NodeType::SuperBird);
    // In order of play: Hammer is charged as 1, Nine as 2, Change as 3 and Super as 4.
    EXPECT_EQ(stock.used, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(stock.cancels, 4);
    EXPECT_EQ(map->getLine(), line) << "tools spend no move";
}

TEST(Hints, RefreshFindsTheFewArrangementsWithAMove) {
    // One row of five: only a handful of the ten colour orders hold a move.
    for (long seed = 1; seed <= 20; ++seed) {
        // Three G and two Y have ten orders. GGYGY, GYGGY, YGGYG and YGYGG are one swap from three
        // G in a row; three others already hold that line, and the last three, the starting order
        // among them, have neither. A refresh that gave up after a few unlucky draws would fail on
        // some seeds.
        auto map = build(level({"GYGYG"}), seed);
        ASSERT_TRUE(map->getHintMoveNodeArray().empty());
        EXPECT_TRUE(map->refresh()) << seed;
        EXPECT_FALSE(map->getHintMoveNodeArray().empty()) << seed;
    }
    // Two birds of each colour can never line up: refresh says so.
    auto map = build(level({"GYGY"}));
    EXPECT_FALSE(map->refresh());
}
