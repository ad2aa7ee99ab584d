// Pictures of tutorial steps, for looking at by eye:
//   test_guide --gtest_also_run_disabled_tests --gtest_filter='*Shots*'
// writes guide_*.png into the build folder.
#include "engine/platform/frame.h"
#include "guide_env.h"

namespace gt {
namespace {

class GuideShots : public GuideEnv {
  protected:
    void shot(const std::string& name) {
        vx::FrameRenderer r;
        EXPECT_TRUE(r.saveShot(std::string(VEXA_BINARY_DIR) + "/guide_" + name + ".png"));
    }
};

TEST_F(GuideShots, DISABLED_Steps) {
    ASSERT_TRUE(open(1));
    LevelGuide* g = waitForGuide();
    ASSERT_NE(g, nullptr);
    shot("level1_dialog");
    tapCentre(g->getDialog()->buttonRect());
    driver.seconds(0.7);
    shot("level1_swap");
    close();
    ASSERT_TRUE(open(6));
    g = waitForGuide();
    ASSERT_NE(g, nullptr);
    tapCentre(g->getDialog()->buttonRect());
    driver.seconds(0.7);
    shot("level6_tool");
}

}  // namespace
}  // namespace gt
