// What keeps moving on the map while the player looks: one fish always
// swimming, the beating heart of the top bar, and the challenge toast.
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "map_env.h"
#include "screens/small_level_layer.h"
#include "timeline/aa_object.h"

TEST_F(MapEnv, AFinishedFishIsFollowedByAnother) {
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    size_t count = map->getRunningAnimationCount();
    EXPECT_EQ(map->getFishSwims(), 1);
    // A fish crosses in eight seconds; half a minute sees three more, never two at once.
    for (int i = 0; i < 30; ++i) {
        driver.seconds(1);
        EXPECT_EQ(map->getRunningAnimationCount(), count);
        EXPECT_GE(map->getFishNumber(), 1);
        EXPECT_LE(map->getFishNumber(), 3);
    }
    EXPECT_EQ(map->getFishSwims(), 1 + 3);
}

TEST_F(MapEnv, ChallengeToastShowsOnceAndLeaves) {
    vx::Settings::instance().setBool("isShowChallengeAddCount", true);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    driver.frames(2);
    ASSERT_NE(map->getChildByName("challengeToast"), nullptr);
    EXPECT_FALSE(vx::Settings::instance().getBool("isShowChallengeAddCount"));
    driver.seconds(4.6);
    EXPECT_EQ(map->getChildByName("challengeToast"), nullptr);
    vx::Director::instance().reset();
    driver.frames(1);
    map = openMap(1);
    ASSERT_NE(map, nullptr);
    driver.frames(2);
    EXPECT_EQ(map->getChildByName("challengeToast"), nullptr);
}
