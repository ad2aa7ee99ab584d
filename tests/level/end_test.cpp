// The end of a level by kind, the saved result and the rewards, and the end
// bonus: the board's check finds the end, the level decides and saves.
#include "level_helpers.h"
#include "progress/game_data.h"

namespace lt {
namespace {

// Drives a level to its end by setting score, moves, time or targets directly on the map, then
// lets frames run until the level layer reports the result.
class End : public LevelTest {
  protected:
    // Frames until the level is won or failed.
    bool decided(double limit = 60) {
        // Watching both flags ends the wait as soon as the level ends the wrong way, instead of
        // using up the limit. A true result therefore says nothing about which way it ended; the
        // caller checks that.
        return waitFor([this] { return layer->getIsWon() || layer->getIsFailed(); }, limit);
    }
    void setTargets(std::vector<int> counts) { map()->setCurTargetCountArray(counts); }
    // The end bonus's lights on the level layer (z-order 6).
    int lightsShown() const {
        // Looks at direct children alone, and tells the lights from the rest by their z-order.
        int n = 0;
        for (vx::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == GameLayer::kZLight) ++n;
        return n;
    }
};

TEST_F(End, EachKindOfLevelIsWonOrLostByItsRule) {
    struct Case {
        const char* name;
        int level;
        int score;
        int moves;
        int seconds;               // -1 leaves the level's own
        std::vector<int> targets;  // empty leaves them
        int props;                 // -1 leaves them
        bool won;
        int stars;
    };
    // Levels 2, 6, 1 and 8 stand for the target, prop, move score and timed kinds. A high score
    // doesn't make up for an unmet goal: 2500 points with 4 targets left is a loss. On level 1 the
    // first star needs 800, so 900 wins and 700 loses.
    const Case cases[] = {
        {"targets met, one star", 2, 1500, 0, -1, {0}, -1, true, 1},
        {"targets met, score too low", 2, 500, 0, -1, {0}, -1, false, 0},
        {"moves gone first", 2, 2500, 0, -1, {4}, -1, false, 0},
        {"props home", 6, 3100, 0, -1, {}, 3, true, 2},
        {"props short", 6, 3100, 0, -1, {}, 2, false, 0},
        {"move score level reached", 1, 900, 0, -1, {}, -1, true, 1},
        {"move score level short", 1, 700, 0, -1, {}, -1, false, 0},
        {"timed level reached", 8, 9500, 0, 0, {}, -1, true, 3},
        {"timed level short", 8, 100, 0, 0, {}, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the stars the previous row left in memory. Level 2 earns one star in the first row
        // and must show 0 in the second.
        GameData::destroyInstance();
        ASSERT_TRUE(open(c.level));
        // Puts the player's frontier beyond the highest level in the table, 8, so no row is a win
        // at the frontier.
        GameData::getInstance()->setBirdPosSmallLevel(20);
        map()->setCurScore(c.score);
        map()->setLine(c.moves);
        if (c.seconds >= 0) map()->setTime(c.seconds);
        if (!c.targets.empty()) setTargets(c.targets);
        if (c.props >= 0) map()->setCurPropCount(c.props);
        ASSERT_TRUE(decided());
        EXPECT_EQ(layer->getIsWon(), c.won);
        EXPECT_EQ(layer->getIsFailed(), !c.won);
        EXPECT_EQ(vx::AudioEngine::instance().recorder()->currentMusic(),
                  c.won ? "win_beijing.mp3" : "fail.mp3");
        EXPECT_EQ(GameData::getInstance()->getSmallLevelStar(c.level), c.stars);
        EXPECT_FALSE(board()->getTouchListener()->isEnabled());
        EXPECT_FALSE(layer->getPauseMenu()->isEnabled());
        // The result is on disk.
        GameData::destroyInstance();
        // A new instance has to read the saved data; asking the old one would show just what was
        // in memory.
        GameData::getInstance()->loadMapData();
        EXPECT_EQ(GameData::getInstance()->getSmallLevelStar(c.level), c.stars);
    }
}

// The rows build on each other: saved stars, best score and frontier carry over from play to play,
// so their order can't be changed. Coins follow the stars of the play itself, 3, 5 or 7 for one,
// two or three, while saved stars and best score don't fall after a worse play.
TEST_F(End, RewardsAndTheSavedResultAcrossReplays) {
    struct Case {
        const char* name;
        int score;
        int hearts;      // granted by this win
        int coins;       // granted by this win
        int savedStars;  // after it
        int best;        // best score after it
        int frontier;    // after it
    };
    // Level 1: thresholds 800, 1600, 2600; played in order, each a fresh level scene.
    const Case cases[] = {
        {"first win, two stars", 1700, 1, 5, 2, 1700, 2},
        {"three stars later", 2700, 2, 7, 3, 2700, 2},
        {"three stars again", 2650, 0, 7, 3, 2700, 2},
        {"a worse replay", 999, 0, 3, 3, 2700, 2},
        {"a loss", 100, 0, 0, 3, 2700, 2},
    };
    GameData* data = GameData::getInstance();
    data->setBirdPosSmallLevel(1);
    data->setSmallLevelIsLock(1, false);
    // Level 2 starts locked with the frontier at 1, so the first win visibly opens it and moves
    // the frontier to 2. Later wins on level 1 leave the frontier there.
    data->setSmallLevelIsLock(2, true);
    data->saveMapData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins add up over the rows, so each row compares with the amount it started from.
        int coinsBefore = GameData::getInstance()->getCoinsCount();
        ASSERT_TRUE(open(1));
        map()->setCurScore(c.score);
        map()->setLine(0);
        ASSERT_TRUE(decided());
        data = GameData::getInstance();
        EXPECT_EQ(layer->getWinHeartCount(), c.hearts);
        EXPECT_EQ(layer->getWinCoinCount(), c.coins);
        EXPECT_EQ(data->getCoinsCount() - coinsBefore, c.coins);
        EXPECT_EQ(data->getSmallLevelStar(1), c.savedStars);
        // Level 1 is the one level played here, so the chapter total equals its stars. A replay
        // replaces them: 2 and then 3 gives 3, not 5.
        EXPECT_EQ(data->getBigLevelStar(), c.savedStars);
        EXPECT_EQ(data->getSmallLevelBestScore(1), c.best);
        EXPECT_EQ(data->getBirdPosSmallLevel(), c.frontier);
        EXPECT_FALSE(data->getSmallLevelIsLock(2));
    }
    // The expected 2 matches the grant of the second play, not the sum of both grants, 1 + 2 = 3.
    EXPECT_EQ(GameData::getInstance()->getSmallLevelHeartCount(1), 2);
}

// Reaching three stars at once grants all three hearts in a single win, where the replay that rose
// from two stars to three granted 2.
TEST_F(End, FirstWinWithThreeStarsGrantsThreeHearts) {
    GameData::getInstance()->setBirdPosSmallLevel(1);
    ASSERT_TRUE(open(1));
    map()->setCurScore(5999);
    map()->setLine(0);
    ASSERT_TRUE(decided());
    EXPECT_TRUE(layer->getIsWon());
    EXPECT_EQ(layer->getWinHeartCount(), 3);
    EXPECT_EQ(layer->getWinCoinCount(), 13);
}

TEST_F(End, BonusSpendsNineMovesAsSixLightsThenThree) {
    ASSERT_TRUE(open(2));
    runIntro();
    settle();
    map()->setCurScore(1500);
    map()->setLine(9);
    setTargets({0});
    // Each round of lights spends its moves at once and shows its lights on the level.
    std::vector<int> rounds;
    std::vector<int> movesAfter;
    int line = map()->getLine();
    ASSERT_TRUE(waitFor(
        [&] {
            // The wait's condition also records the rounds: any change in the moves left marks a
            // new one. From 9 to 3 gives a round of 6, from 3 to 0 a round of 3.
            if (map()->getLine() != line) {
                rounds.push_back(line - map()->getLine());
                line = map()->getLine();
                movesAfter.push_back(line);
                // Runs one more frame so that the lights of this round are on the layer when they
                // are counted.
                driver.frames(1);
                EXPECT_EQ(lightsShown(), rounds.back());
            }
            return layer->getIsWon() || layer->getIsFailed();
        },
        90));
    EXPECT_TRUE(layer->getIsWon());
    EXPECT_EQ(rounds, (std::vector<int>{6, 3}));
    EXPECT_EQ(movesAfter, (std::vector<int>{3, 0}));
    // The sound belongs to the bonus as a whole, so two rounds still play it once.
    EXPECT_EQ(played("vexatime.mp3"), 1);
    EXPECT_EQ(map()->getLine(), 0);
    EXPECT_FALSE(layer->getIsVexaTime());
    EXPECT_GT(map()->getCurScore(), 1500);
}

TEST_F(End, BonusWithoutMovesSetsOffTheSpecialsAndWins) {
    ASSERT_TRUE(open(2));
    runIntro();
    settle();
    map()->getNode({3, 3})->setEffectType(NodeEffectType::Row);
    // The effect was set on the map's node directly, so the board's bodies have to be brought in
    // line with it.
    board()->syncBodies();
    map()->setCurScore(1500);
    map()->setLine(0);
    setTargets({0});
    bool anyLight = false;
    ASSERT_TRUE(waitFor(
        [&] {
            // Collects over the whole run, since a light that came and went would not be seen by a
            // single check at the end.
            anyLight = anyLight || lightsShown() > 0;
            return layer->getIsWon() || layer->getIsFailed();
        },
        60));
    EXPECT_TRUE(layer->getIsWon());
    EXPECT_FALSE(anyLight);
    EXPECT_EQ(played("vexatime.mp3"), 1);
    EXPECT_GT(map()->getCurScore(), 1500);
    // The bonus may not leave a special on the board, including the row effect placed at {3, 3}.
    for (const auto& n : map()->getNodeArray()) EXPECT_EQ(n->getEffectType(), NodeEffectType::None);
}

TEST_F(End, ThreeStarPurchaseTurnsALossIntoAThreeStarWin) {
    GameData::getInstance()->setDiamondCount(50);
    ASSERT_TRUE(open(1));
    map()->setCurScore(100);
    map()->setLine(0);
    ASSERT_TRUE(decided());
    ASSERT_TRUE(layer->getIsFailed());
    // The argument is the price in diamonds: 50 - 20 leaves 30. The score is raised from 100 to
    // 2600, the threshold of level 1's third star, and the saved stars follow.
    layer->threeStarGameWin(20);
    EXPECT_TRUE(layer->getIsWon());
    EXPECT_EQ(map()->getCurScore(), 2600);
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 30);
    EXPECT_EQ(GameData::getInstance()->getSmallLevelStar(1), 3);
}

}  // namespace
}  // namespace lt
