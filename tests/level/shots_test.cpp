// Pictures of a level in play, for looking at by eye:
//   test_level --gtest_also_run_disabled_tests --gtest_filter='*Shots*'
// writes level_*.png into the build folder.
#include <cstdio>

#include "engine/base/log.h"
#include "engine/platform/frame.h"
#include "level_helpers.h"

namespace lt {
namespace {

class Shots : public LevelTest {};

TEST_F(Shots, DISABLED_LevelInPlay) {
    vx::setLogQuiet(false);
    vx::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    for (int level : {1, 2, 6, 8}) {
        ASSERT_TRUE(open(level));
        driver.seconds(0.6);
        vx::FrameRenderer intro;
        EXPECT_TRUE(
            intro.saveShot(std::string(VEXA_BINARY_DIR) + "/level_" + std::to_string(level) + "_intro.png"));
        runIntro();
        dragMove();
        driver.seconds(0.3);
        vx::FrameRenderer play;
        EXPECT_TRUE(
            play.saveShot(std::string(VEXA_BINARY_DIR) + "/level_" + std::to_string(level) + "_play.png"));
        settle();
        layer->itemPauseCB(nullptr);
        vx::FrameRenderer paused;
        EXPECT_TRUE(
            paused.saveShot(std::string(VEXA_BINARY_DIR) + "/level_" + std::to_string(level) + "_pause.png"));
    }
    // The end of a level: the win dialog over the board.
    ASSERT_TRUE(open(2));
    runIntro();
    map()->setCurScore(2500);
    map()->setLine(2);
    map()->setCurTargetCountArray({0});
    waitFor([this] { return layer->getIsWon(); }, 60);
    driver.seconds(2.5);
    vx::FrameRenderer win;
    EXPECT_TRUE(win.saveShot(std::string(VEXA_BINARY_DIR) + "/level_2_win.png"));
}

}  // namespace
}  // namespace lt
