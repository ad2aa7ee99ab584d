// The level's set-up and start: the HUD as the level file has it, the music,
// the instance, the board closed until the target panel has gone.
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "level/hud_util.h"
#include "level_helpers.h"

namespace lt {
namespace {

class Setup : public LevelTest {};

TEST_F(Setup, HudShowsTheLevelFileByKind) {
    struct Case {
        int level;
        std::string moves;    // what the moves label shows
        int targetLabels;     // count labels on the top bar
        std::string first;    // the first target label, or the prop label
        bool moveScoreLevel;  // a score level without seconds
        std::string caption;  // moves or clock picture shown
    };
    const Case cases[] = {
        {1, "15", 0, "", true, "bushu"},    {2, "20", 1, "15", false, "bushu"},
        {4, "25", 2, "15", false, "bushu"}, {6, "25", 0, "0/3", false, "bushu"},
        {8, "90", 0, "", false, "shijian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(open(c.level));
        EXPECT_EQ(GameLayer::getInstance(), layer);
        EXPECT_EQ(hud::text(layer->getMovesLabel()), c.moves);
        EXPECT_EQ(hud::text(layer->getScoreLabel()), "0");
        EXPECT_EQ(static_cast<int>(layer->getTargetLabels().size()), c.targetLabels);
        if (c.targetLabels > 0) {
            EXPECT_EQ(hud::text(layer->getTargetLabels()[0]), c.first);
        }
        if (c.level == 6) {
            EXPECT_EQ(hud::text(layer->getPropLabel()), c.first);
        }
        EXPECT_EQ(layer->getIsMoveScoreLevel(), c.moveScoreLevel);
        for (int star = 1; star <= 3; ++star) {
            ASSERT_TRUE(layer->getStarLit(star));
            EXPECT_FALSE(layer->getStarLit(star)->isVisible());
        }
        EXPECT_FALSE(layer->getPausePanelMenu()->isVisible());
        EXPECT_FALSE(layer->getDimLayer()->isVisible());
        EXPECT_EQ(vx::AudioEngine::instance().recorder()->currentMusic(), "BG01.mp3");
        scene = nullptr;
        layer = nullptr;
        vx::Director::instance().reset();
    }
    EXPECT_EQ(GameLayer::getInstance(), nullptr);
}

TEST_F(Setup, StarMarksSitAlongTheBarByThreshold) {
    ASSERT_TRUE(open(1));  // thresholds 800, 1600, 2600
    float x1 = layer->getStarPosition(1).x, x2 = layer->getStarPosition(2).x,
          x3 = layer->getStarPosition(3).x;
    EXPECT_LT(x1, x2);
    EXPECT_LT(x2, x3);
    // Star i sits at 273 × threshold i / threshold 3 along the bar.
    float start = x3 - (x3 - x1) / (1 - 800.0f / 2600);
    EXPECT_NEAR((x2 - start) / (x3 - start), 1600.0f / 2600, 1e-3);
}

TEST_F(Setup, BoardOpensWhenTheTargetPanelHasGone) {
    ASSERT_TRUE(open(2));
    ASSERT_TRUE(layer->getTargetPanel());
    EXPECT_FALSE(board()->getTouchListener()->isEnabled());
    driver.seconds(3.9);
    EXPECT_TRUE(layer->getTargetPanel());
    EXPECT_FALSE(board()->getTouchListener()->isEnabled());
    driver.seconds(0.2);
    EXPECT_EQ(layer->getTargetPanel(), nullptr);
    EXPECT_TRUE(board()->getTouchListener()->isEnabled());
}

TEST_F(Setup, ALevelsTutorialIsMarkedSeenWhenPlayStarts) {
    ASSERT_TRUE(open(3));
    Json::Value steps(Json::arrayValue);
    steps.append(Json::Value(Json::objectValue));
    layer->setGuideArray(steps);
    EXPECT_FALSE(vx::Settings::instance().getBool("levelGuideOverB1S3", false));
    runIntro();
    EXPECT_TRUE(vx::Settings::instance().getBool("levelGuideOverB1S3", false));
    EXPECT_TRUE(layer->getPauseMenu()->isEnabled());
    EXPECT_TRUE(board()->getTouchListener()->isEnabled());
    // Once seen it is not started again: the step index stays where it is.
    layer->setGuideIndex(0);
    layer->startGame();
    EXPECT_EQ(layer->getGuideIndex(), 0);
}

}  // namespace
}  // namespace lt
