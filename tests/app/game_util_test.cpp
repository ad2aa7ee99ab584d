/*
 * Pins down the lookup tables and small calculations of GameUtil: item prices and texts,
 * conversions between item numberings, chapter numbering, level targets read from JSON, file names
 * for pictures and sounds, and wall-clock days. Each test calls static functions and compares the
 * answers with literal values, so no fixture or frame loop is involved. The clock test sets a
 * process-wide time and clears it at its end.
 */
#include "app/game_util.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include "engine/base/clock.h"

namespace {

TEST(ItemCatalogue, PricesAndTexts) {
    // The index is the item type. Types 0 and 6 lie just outside the diamond range of 1 to 5 and
    // must cost 0; coin items already end at 4.
    const int diamond[] = {0, 33, 99, 88, 30, 10, 0};
    const int coin[] = {0, 550, 300, 150, 500, 0, 0};
    for (int t = 0; t <= 6; ++t) {
        EXPECT_EQ(GameUtil::getDiamondItemPrice(t), diamond[t]) << t;
        EXPECT_EQ(GameUtil::getCoinItemPrice(t), coin[t]) << t;
    }
    EXPECT_EQ(GameUtil::getDiamondItemPrice(-1), 0);
    EXPECT_EQ(GameUtil::getCoinItemInfo(1), "5 cutees will blow up around the touch spot.");
    EXPECT_EQ(GameUtil::getCoinItemInfo(2), "Eliminate any badass crew.");
    EXPECT_EQ(GameUtil::getCoinItemInfo(3), "");
    EXPECT_EQ(GameUtil::getCoinItemInfo(4), "Unlock the birdie.");
}

TEST(ItemCatalogue, ItemNumbersMatchTheRewardTable) {
    // Reward ids: 0-3 diamond tools 1-4, 4 coin booster 1, 5 booster 3, 6 tool 5, 7 booster 4, 8 booster 2.
    const int diamondToNew[] = {-1, 0, 1, 2, 3, 6, -1};
    const int coinToNew[] = {-1, 4, 8, 5, 7, -1};
    for (int t = 0; t <= 6; ++t) EXPECT_EQ(GameUtil::diamondItemToNewItem(t), diamondToNew[t]) << t;
    for (int t = 0; t <= 5; ++t) EXPECT_EQ(GameUtil::coinItemToNewItem(t), coinToNew[t]) << t;
    // The round trip runs over real types only, because every type outside the range maps to -1
    // and cannot be turned back. Type 5, for example, goes to reward 6 and back to 5.
    for (int t = 1; t <= 5; ++t)
        EXPECT_EQ(GameUtil::newItemToDiamondItem(GameUtil::diamondItemToNewItem(t)), t);
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(GameUtil::newItemToCoinItem(GameUtil::coinItemToNewItem(t)), t);
    EXPECT_EQ(GameUtil::newItemToCoinItem(12), -1);
    // Reward 4 is a coin booster, so the diamond lookup must refuse it rather than return a tool.
    EXPECT_EQ(GameUtil::newItemToDiamondItem(4), -1);
}

TEST(ItemCatalogue, LevelNumbering) {
    // The rows sit on both sides of each chapter border: level 30 is the boss of chapter 1, and 31
    // opens chapter 2.
    struct {
        int level, chapter;
        bool boss;
    } rows[] = {{1, 1, false}, {29, 1, false}, {30, 1, true}, {31, 2, false},
                {60, 2, true}, {61, 3, false}, {90, 3, true}};
    for (auto r : rows) {
        EXPECT_EQ(GameUtil::getBigLevelBySmallLevel(r.level), r.chapter) << r.level;
        EXPECT_EQ(GameUtil::isBossLevel(r.level), r.boss) << r.level;
    }
    EXPECT_EQ(GameUtil::getBigLevelCount(), 3);
}

TEST(ItemCatalogue, TargetCountFromTheLevelFile) {
    // Map type 3 takes propCount, so 6 wins over the score of 4000, while type 2 gives 0 in spite
    // of its score. A missing type falls back to the score; wrongly typed values or a root that is
    // no object give 0.
    Json::Value score, prop, target, bad;
    score["mapType"] = 1;
    score["levelMasteryScore1"] = 4000;
    prop["mapType"] = 3;
    prop["propCount"] = 6;
    prop["levelMasteryScore1"] = 4000;
    target["mapType"] = 2;
    target["levelMasteryScore1"] = 4000;
    bad["mapType"] = "one";
    bad["levelMasteryScore1"] = "lots";
    Json::Value noType;
    noType["levelMasteryScore1"] = 900;
    EXPECT_EQ(GameUtil::getTargetCountFromType(score, 1, 1), 4000);
    EXPECT_EQ(GameUtil::getTargetCountFromType(prop, 1, 2), 6);
    EXPECT_EQ(GameUtil::getTargetCountFromType(target, 1, 3), 0);
    EXPECT_EQ(GameUtil::getTargetCountFromType(noType, 1, 4), 900);
    EXPECT_EQ(GameUtil::getTargetCountFromType(bad, 1, 5), 0);
    EXPECT_EQ(GameUtil::getTargetCountFromType(Json::Value("x"), 1, 5), 0);
}

TEST(ItemCatalogue, PraiseNames) {
    // File numbers run one behind the level: 2 gives playLevel1 and 8 gives playLevel7. Levels 1
    // and 9 fall outside and give an empty name.
    EXPECT_EQ(GameUtil::getPlayLevelStr(1), "");
    EXPECT_EQ(GameUtil::getPlayLevelStr(2), "playLevel1.png");
    EXPECT_EQ(GameUtil::getPlayLevelMusic(8), "playLevel7.mp3");
    EXPECT_EQ(GameUtil::getPlayLevelMusic(9), "");
    EXPECT_EQ(GameUtil::getTargetString(1), "targettext1.png");
    EXPECT_EQ(GameUtil::getTargetString(6), "targettext6.png");
    EXPECT_EQ(GameUtil::getTargetString(0), "");
    EXPECT_EQ(GameUtil::getTargetString(9), "");
    EXPECT_EQ(GameUtil::getGameFailStr(1, 0, 0), "Not enough points!");
    EXPECT_EQ(GameUtil::getGameFailStr(2, 0, 0), "Targets not cleared!");
}

TEST(ItemCatalogue, WallClockDays) {
    // The time is 20000 whole days plus one hour. The day count drops the hour; getNowTimeOfDay
    // keeps it and counts milliseconds from 1970, not from midnight.
    vx::Clock::set(86400LL * 20000 + 3600);
    EXPECT_EQ(GameUtil::getDayFrom1970(), 20000);
    EXPECT_EQ(GameUtil::getNowTimeOfDay(), (86400LL * 20000 + 3600) * 1000);
    vx::Clock::clear();
}

}  // namespace
