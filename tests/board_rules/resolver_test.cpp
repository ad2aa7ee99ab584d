// A whole move through the resolver: which swaps are taken, what a move
// spends, the points it scores and what the level controller hears.
#include <gtest/gtest.h>

#include "board/board_resolver.h"
#include "rules_support.h"

using bt::build;
using bt::level;

namespace {

struct Calls : InstantLevel {
    using InstantLevel::InstantLevel;
    std::vector<int> lines, praise;
    int progress = 0, commits = 0;
    void delLine(int n) override {
        lines.push_back(n);
        InstantLevel::delLine(n);
    }
    void playLevelCount(int count) override { praise.push_back(count); }
    void progressAni() override { ++progress; }
    void addScoreAni(bool b) override {
        ++commits;
        InstantLevel::addScoreAni(b);
    }
};

}  // namespace

TEST(Resolver, RefusedSwapsChangeAndSpendNothing) {
    Json::Value l = level({"GYPR", "YGRP", "GPGY"});
    l["icePos"] = bt::cells({{3, 0}});
    l["iceType"] = bt::ints({0});
    auto map = build(l);
    Calls calls(map.get());
    BoardResolver resolver(map.get(), nullptr, &calls);
    const BoardMove refused[] = {
        BoardMove::swap({0, 0}, {1, 1}),  // diagonal
        BoardMove::swap({0, 0}, {2, 0}),  // not neighbours
        BoardMove::swap({0, 0}, {0, 0}),  // itself
        BoardMove::swap({2, 0}, {3, 0}),  // iced
        BoardMove::swap({0, 0}, {-1, 0}), // off the board
        BoardMove::swap({0, 2}, {1, 2}),  // makes no line
    };
    for (const auto& m : refused) {
        std::string before;
        for (const auto& n : map->getNodeArray()) before += std::to_string(static_cast<int>(n->getNodeType()));
        EXPECT_FALSE(resolver.play(m).valid) << boardMoveText(m);
        std::string after;
        for (const auto& n : map->getNodeArray()) after += std::to_string(static_cast<int>(n->getNodeType()));
        EXPECT_EQ(before, after) << boardMoveText(m);
    }
    EXPECT_TRUE(calls.lines.empty());
    EXPECT_EQ(map->getLine(), 20);
}

TEST(Resolver, TimedScoreLevelSpendsNoMoveTargetLevelSpendsOne) {
    struct Case {
        int mapType, moves, time;
        int spent;
    };
    for (const Case c : {Case{1, 0, 60, 0}, Case{1, 20, 0, 1}, Case{2, 20, 0, 1}}) {
        Json::Value l = level({"YPRY", "GGYG"});
        l["mapType"] = c.mapType;
        l["moveLimit"] = c.moves;
        l["timeLimit"] = c.time;
        if (c.mapType == 2) {
            l["targetType1"] = 7;
            l["targetCount1"] = 3;
        }
        auto map = build(l);
        Calls calls(map.get());
        BoardResolver resolver(map.get(), nullptr, &calls);
        ASSERT_TRUE(resolver.play(BoardMove::swap({2, 0}, {3, 0})).valid);
        EXPECT_EQ(static_cast<int>(calls.lines.size()), c.spent) << c.mapType << "/" << c.time;
        EXPECT_EQ(map->getLine(), c.moves - c.spent);
        if (c.mapType == 2) {
            EXPECT_EQ(map->getCurTargetCountArray()[0], 0);
        }
    }
}

TEST(Resolver, PointsByPieceAndFloorReachTheScoreThroughTheLevel) {
    // Three plain birds, one on a one-layer sludge: 3 x 20 + 50, committed
    // once for the scan; the progress bar moves on a target level.
    Json::Value l = level({"YPRY", "GGYG"});
    rt::setTile(l, 0, 0, "J");
    l["mapType"] = 2;
    l["targetType1"] = 7;
    l["targetCount1"] = 9;
    auto map = build(l);
    Calls calls(map.get());
    map->setLevelDelegate(&calls);
    ASSERT_TRUE(map->isValidSwap(map->getNode({2, 0}), map->getNode({3, 0})));
    map->normalClear(map->getNode({2, 0}), map->getNode({3, 0}));
    CascadeState state;
    ASSERT_EQ(map->checkAndCleanMap(state, false), ScanOutcome::Cleared);
    EXPECT_EQ(map->getCurScore(), 110);
    EXPECT_EQ(calls.commits, 1);
    EXPECT_EQ(calls.progress, 1);
    EXPECT_EQ(map->getTile({0, 0}), TilesType::Normal);
    EXPECT_EQ(map->getCurTargetCountArray()[0], 6);
    map->setLevelDelegate(nullptr);
}

TEST(Resolver, ComboPraiseAfterACascadeOfSeveralScans) {
    // The swap makes a G column; the Y above it falls between two Ys, so a
    // second scan is certain whatever the refill brings.
    Json::Value l = level({"PYR", "RGP", "PGR", "GYY"});
    l["randNodeType"] = bt::ints({4, 5, 6});
    auto map = build(l);
    Calls calls(map.get());
    BoardResolver resolver(map.get(), nullptr, &calls);
    MoveResult r = resolver.play(BoardMove::swap({0, 0}, {1, 0}));
    ASSERT_TRUE(r.valid);
    EXPECT_GE(r.combo, 2);
    EXPECT_EQ(calls.praise, std::vector<int>{r.combo});
    EXPECT_EQ(calls.commits, r.combo);
    EXPECT_EQ(resolver.state().combo, 0);
    EXPECT_TRUE(resolver.state().pending.empty());
}
