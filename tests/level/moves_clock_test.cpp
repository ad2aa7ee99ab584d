// Moves spent by swaps and by the level, the five-moves warning, and the
// clock of a timed score level.
#include "level/hud_util.h"
#include "level_helpers.h"

namespace lt {
namespace {

class MovesClock : public LevelTest {};

TEST_F(MovesClock, ASwapSpendsOneMoveAndTheLabelFollows) {
    ASSERT_TRUE(open(2));
    runIntro();
    ASSERT_TRUE(dragMove());
    EXPECT_EQ(map()->getLine(), 19);
    settle();
    driver.seconds(0.5);
    EXPECT_EQ(hud::text(layer->getMovesLabel()), "19");
    EXPECT_FLOAT_EQ(layer->getMovesLabel()->getScale(), 1.0f);
}

TEST_F(MovesClock, FiveMovesLeftWarnsOnce) {
    ASSERT_TRUE(open(2));
    runIntro();
    map()->setLine(7);
    layer->delLine(1);
    driver.seconds(0.5);
    EXPECT_EQ(played("lessFive.mp3"), 0);
    layer->delLine(1);
    driver.seconds(0.5);
    EXPECT_EQ(hud::text(layer->getMovesLabel()), "5");
    EXPECT_EQ(played("lessFive.mp3"), 1);
    EXPECT_TRUE(layer->getIsLowLimitWarned());
    // Chapter 1, level 2: no tool is open yet, so the hint has nothing to show.
    EXPECT_EQ(layer->getDiamondHintCount(), 0);
    layer->delLine(-1);
    driver.seconds(0.5);
    layer->delLine(1);
    driver.seconds(0.5);
    EXPECT_EQ(played("lessFive.mp3"), 1);
}

TEST_F(MovesClock, TimedLevelCountsWholeSecondsWithoutCarrying) {
    ASSERT_TRUE(open(8));  // 90 seconds, chapter 1 level 8: tools 1 and 2 are open
    runIntro();
    EXPECT_TRUE(layer->getIsTimeCounting());
    layer->pauseTimeCount();
    // Swaps spend no moves on a timed level.
    layer->delLine(1);
    EXPECT_EQ(map()->getLine(), 0);
    map()->setTime(11);
    layer->timeSchedule(0.6f);
    layer->timeSchedule(0.6f);  // one second, the 0.2 beyond it is dropped
    EXPECT_EQ(map()->getTime(), 10);
    EXPECT_EQ(hud::text(layer->getMovesLabel()), "10");
    EXPECT_EQ(layer->getDiamondHintCount(), 2);
    layer->timeSchedule(0.6f);
    EXPECT_EQ(map()->getTime(), 10);
    layer->timeSchedule(0.5f);
    EXPECT_EQ(map()->getTime(), 9);
    EXPECT_EQ(layer->getDiamondHintCount(), 2);
    // Seconds never go below 0.
    map()->setTime(1);
    layer->timeSchedule(1.0f);
    EXPECT_EQ(map()->getTime(), 0);
    layer->timeSchedule(1.0f);
    EXPECT_EQ(map()->getTime(), 0);
}

TEST_F(MovesClock, TheClockRunsOnFramesAndStopsWhenPaused) {
    ASSERT_TRUE(open(8));
    runIntro();
    int before = map()->getTime();
    driver.seconds(2.05);
    EXPECT_EQ(map()->getTime(), before - 2);
    settle();
    layer->itemPauseCB(nullptr);
    ASSERT_TRUE(layer->getIsPaused());
    int paused = map()->getTime();
    driver.seconds(3);
    EXPECT_EQ(map()->getTime(), paused);
    layer->itemPauseCB(nullptr);
    driver.seconds(1.05);
    EXPECT_EQ(map()->getTime(), paused - 1);
}

}  // namespace
}  // namespace lt
