// The HUD's updates: stars and score, target ticks, praise, the pause menu
// and its switches, the tool hint by chapter and level.
#include "app/app_hooks.h"
#include "engine/runtime/settings.h"
#include "level/hud_util.h"
#include "level_helpers.h"

namespace lt {
namespace {

// Feeds points to the level layer the way a clear does, without playing moves, so each test picks
// the exact score change it needs.
class Hud : public LevelTest {
  protected:
    // setAddScore() holds the points as pending; addScoreAni() moves them into the map's score and
    // sets the pending amount back to 0. The false marks them as not coming from a booster, which
    // matters for the special bird's charge.
    void gain(int points) {
        layer->setAddScore(points);
        layer->addScoreAni(false);
    }
};

TEST_F(Hud, StarsLightWhenAClearReachesOrCrossesTheirThresholds) {
    struct Case {
        const char* name;
        int from, gain;
        std::vector<bool> lit;  // stars 1..3
    };
    // Level 1: 800, 1600, 2600.
    const Case cases[] = {
        {"ends exactly on the first", 700, 100, {true, false, false}},
        {"carries over two", 700, 1000, {true, true, false}},
        {"starts on a threshold", 800, 100, {false, false, false}},
        {"all three at once", 0, 3000, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(1));
        // Setting the score on the map lights no star by itself, so any lit star comes from the
        // gain.
        map()->setCurScore(c.from);
        gain(c.gain);
        EXPECT_EQ(map()->getCurScore(), c.from + c.gain);
        EXPECT_EQ(layer->getAddScore(), 0);
        driver.seconds(3);  // the star lights play out
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(layer->getStarLit(i + 1)->isVisible(), c.lit[i]) << "star " << i + 1;
        // The sound goes with the third star alone: the second row lights two stars and still
        // expects 0.
        EXPECT_EQ(played("getStar.mp3"), c.lit[2] ? 1 : 0);
        EXPECT_EQ(hud::text(layer->getScoreLabel()), std::to_string(c.from + c.gain));
    }
}

TEST_F(Hud, BarHeadsFollowTheScore) {
    ASSERT_TRUE(open(1));  // 800 for the short bar, 2600 for the star bar
    float start = layer->getProgressStart().x, end = layer->getStarPosition(3).x;
    ASSERT_TRUE(layer->getProgressHead());
    ASSERT_TRUE(layer->getSmallBarFill());
    ASSERT_TRUE(layer->getSmallBarHead());
    // Both are measured from their starting places, because the short bar is checked by how far it
    // moves and not by where it stands.
    float fill0 = layer->getSmallBarFill()->getPositionX();
    float head0 = layer->getSmallBarHead()->getPositionX();
    gain(400);
    layer->progressAni();
    driver.seconds(0.4);
    // 400 of 2600 points puts the head about 15% of the way along. The short bar ends at 800, so
    // the same 400 points move it half its length.
    EXPECT_NEAR(layer->getProgressHead()->getPositionX(), start + (end - start) * 400 / 2600, 0.01);
    float half = layer->getSmallBarFill()->getPositionX() - fill0;
    EXPECT_GT(half, 0);
    EXPECT_NEAR(layer->getSmallBarHead()->getPositionX() - head0, half, 0.01);
    // Past the thresholds both stop at their ends.
    gain(4000);
    layer->progressAni();
    driver.seconds(0.4);
    EXPECT_NEAR(layer->getProgressHead()->getPositionX(), end, 0.01);
    // The score is now 4400, past both ends. The short bar has moved its full length, twice the
    // distance it made for 400 of 800.
    EXPECT_NEAR(layer->getSmallBarFill()->getPositionX() - fill0, 2 * half, 0.01);
}

TEST_F(Hud, ScoreLabelBouncesOnlyWhenTheScoreChanges) {
    ASSERT_TRUE(open(1));
    // A gain of 0 still goes through addScoreAni(), which must not start the bounce.
    gain(0);
    driver.seconds(0.1);
    EXPECT_FLOAT_EQ(layer->getScoreLabel()->getScale(), 1.0f);
    gain(50);
    driver.seconds(0.1);
    // Caught in the middle of the bounce, when the label is smaller than normal; 0.4 s later it is
    // back at full size.
    EXPECT_LT(layer->getScoreLabel()->getScale(), 1.0f);
    driver.seconds(0.4);
    EXPECT_FLOAT_EQ(layer->getScoreLabel()->getScale(), 1.0f);
    EXPECT_EQ(hud::text(layer->getScoreLabel()), "50");
}

TEST_F(Hud, SpecialBirdChargeStopsAtFiveThousandAndSkipsBoosterPoints) {
    ASSERT_TRUE(open(1));
    gain(3000);
    EXPECT_EQ(layer->getCurSpecialScore(), 3000);
    layer->setAddScore(5000);
    // True marks booster points, so these 5000 leave the charge at 3000. The next gain would make
    // it 5500, and it stops at 5000.
    layer->addScoreAni(true);
    EXPECT_EQ(layer->getCurSpecialScore(), 3000);
    gain(2500);
    EXPECT_EQ(layer->getCurSpecialScore(), 5000);
}

TEST_F(Hud, TargetCountsBounceAndTurnIntoTicksAtZero) {
    ASSERT_TRUE(open(4));  // two targets of 15
    vx::Node* first = layer->getTargetLabels()[0];
    vx::Node* second = layer->getTargetLabels()[1];
    // One target is still open and the other is done, so a single update shows both outcomes: a
    // label that bounces at 7, and a label hidden behind a tick.
    map()->setCurTargetCountArray({7, 0});
    layer->progressAni();
    driver.seconds(0.1);
    EXPECT_EQ(hud::text(first), "7");
    // The label rests at a scale of 0.76 and not 1, so the bounce is measured against that.
    EXPECT_LT(first->getScale(), 0.76f);
    driver.seconds(0.4);
    EXPECT_NEAR(first->getScale(), 0.76f, 1e-4);
    EXPECT_TRUE(first->isVisible());
    // A tick doesn't exist until its target reaches 0, so the entry is null and must be checked
    // before use.
    EXPECT_EQ(layer->getTargetTicks()[0], nullptr);
    EXPECT_FALSE(second->isVisible());
    ASSERT_TRUE(layer->getTargetTicks()[1]);
    EXPECT_EQ(layer->getTargetTicks()[1]->getPosition(), second->getPosition());
}

TEST_F(Hud, PropCounterShowsCollectedOverTotal) {
    ASSERT_TRUE(open(6));
    map()->setCurPropCount(2);
    layer->progressAni();
    EXPECT_EQ(hud::text(layer->getPropLabel()), "2/3");
}

TEST_F(Hud, PraiseForCascadeStepsTwoToEight) {
    ASSERT_TRUE(open(1));
    // Step n plays sound n - 1: 2 gives playLevel1 and 8 gives playLevel7. Steps 1 and 9 lie just
    // outside the range and would ask for 0 and 8, which must stay silent.
    for (int n : {1, 2, 8, 9}) layer->playLevelCount(n);
    EXPECT_EQ(played("playLevel1.mp3"), 1);
    EXPECT_EQ(played("playLevel7.mp3"), 1);
    EXPECT_EQ(played("playLevel0.mp3") + played("playLevel8.mp3"), 0);
}

TEST_F(Hud, PauseMenuOpensOnlyOnAnIdleBoardAndKeepsTheMoves) {
    ASSERT_TRUE(open(2));
    runIntro();
    ASSERT_TRUE(dragMove());
    // The swap has to be running when the pause button is pressed, or the refusal would not be
    // tested.
    driver.frames(2);
    layer->itemPauseCB(nullptr);  // the board is busy with the swap
    EXPECT_FALSE(layer->getIsPaused());
    settle();
    driver.seconds(0.5);
    // Read after the board has settled, so the move made above is already counted and any later
    // change comes from the tap.
    std::string moves = hud::text(layer->getMovesLabel());
    layer->itemPauseCB(nullptr);
    ASSERT_TRUE(layer->getIsPaused());
    EXPECT_TRUE(layer->getDimLayer()->isVisible());
    EXPECT_TRUE(layer->getPausePanel()->isVisible());
    EXPECT_TRUE(layer->getPausePanelMenu()->isEnabled());
    EXPECT_FALSE(board()->getTouchListener()->isEnabled());
    // A touch that no button takes closes the menu.
    driver.tap(at(3, 3));
    EXPECT_FALSE(layer->getIsPaused());
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
    EXPECT_TRUE(board()->getTouchListener()->isEnabled());
    // Leaves time for a swap set off by the tap to show in the move count; the closing touch must
    // not also be a move.
    driver.seconds(1.5);
    EXPECT_EQ(hud::text(layer->getMovesLabel()), moves);
}

TEST_F(Hud, MusicAndSoundSwitchesFlipTheSettingsAndMarks) {
    ASSERT_TRUE(open(2));
    runIntro();
    settle();
    layer->itemPauseCB(nullptr);
    layer->itemMusicCB(nullptr);
    // The default is the opposite of the expected value, so the check passes only if the switch
    // really stored false. The check for switching back uses false as its default for the same
    // reason.
    EXPECT_FALSE(vx::Settings::instance().getBool("isMusicOpen", true));
    EXPECT_FLOAT_EQ(vx::AudioEngine::instance().getMusicVolume(), 0.0f);
    EXPECT_TRUE(layer->getMusicOffMark()->isVisible());
    layer->itemSoundCB(nullptr);
    EXPECT_FALSE(vx::Settings::instance().getBool("isSoundOpen", true));
    EXPECT_FLOAT_EQ(vx::AudioEngine::instance().getEffectsVolume(), 0.0f);
    EXPECT_TRUE(layer->getSoundOffMark()->isVisible());
    // Closing the menu hides the marks; opening it again shows them from the settings.
    layer->itemPauseCB(nullptr);
    EXPECT_FALSE(layer->getMusicOffMark()->isVisible());
    // itemPauseCB() opens and closes the menu in turn, so the calls here have to stay paired.
    layer->itemPauseCB(nullptr);
    EXPECT_TRUE(layer->getMusicOffMark()->isVisible());
    layer->itemMusicCB(nullptr);
    EXPECT_TRUE(vx::Settings::instance().getBool("isMusicOpen", false));
    EXPECT_FLOAT_EQ(vx::AudioEngine::instance().getMusicVolume(), 1.0f);
    EXPECT_FALSE(layer->getMusicOffMark()->isVisible());
}

TEST_F(Hud, ToolHintCoversTheToolsOpenOnTheLevel) {
    ASSERT_TRUE(open(6));  // chapter 1, level 6: the hammer alone
    layer->addDiamondHint();
    EXPECT_EQ(layer->getDiamondHintCount(), 1);
    layer->setIsChallenge(true);
    layer->addDiamondHint();
    // The count goes from 1 to 5 and not to 6, so a new hint replaces the one before. The
    // challenge mode opens all five tools, whatever the level.
    EXPECT_EQ(layer->getDiamondHintCount(), 5);
    layer->setIsChallenge(false);
    // The small level stays 6, so the chapter alone accounts for the five tools.
    layer->setBigLevel(2);
    layer->addDiamondHint();
    EXPECT_EQ(layer->getDiamondHintCount(), 5);
    layer->cleanDiamondHint();
    EXPECT_EQ(layer->getDiamondHintCount(), 0);
}

TEST_F(Hud, GoingToTheBackgroundPausesTheLevel) {
    ASSERT_TRUE(open(8));
    runIntro();
    // The pause is refused while the board is busy, so it has to be idle before the hook is
    // called.
    settle();
    ASSERT_TRUE(AppHooks::instance().pauseLevelInPlay);
    EXPECT_TRUE(AppHooks::instance().pauseLevelInPlay());
    EXPECT_TRUE(layer->getIsPaused());
    // Level 8 is timed, so pausing must also stop its countdown.
    EXPECT_FALSE(layer->getIsTimeCounting());
}

}  // namespace
}  // namespace lt
