// Coin boosters at the start of a level: where their effects start, what
// each one gains, and that play starts once, 1.64 s after them.
#include "app/win_resolution_util.h"
#include "engine/runtime/settings.h"
#include "level/end_dialog.h"
#include "level_ui_env.h"

namespace lu {
namespace {

// Null entries are skipped because a board cell can be empty. Row and Col both count, so callers
// need not know which direction a booster picked.
int lineBirds(const GameMap& m) {
    int n = 0;
    for (const auto& node : m.getNodeArray())
        if (node &&
            (node->getEffectType() == NodeEffectType::Row || node->getEffectType() == NodeEffectType::Col))
            ++n;
    return n;
}

TEST(BoosterPlaces, OneStartsAtTheCentreMoreSpreadLeftToRight) {
    // winType and pixDis are static, and this test has no fixture to set them, so they are set
    // before the first position is computed.
    WinResolutionUtil::winType = WinResolutionUtil::kTallScreen;
    WinResolutionUtil::pixDis = 0;
    auto win = [](float x, float y) { return WinResolutionUtil::getPositionFromWin({x, y}); };
    EXPECT_TRUE(LevelItems::coinItemStartPositions(0).empty());
    EXPECT_EQ(LevelItems::coinItemStartPositions(1), (std::vector<vx::Vec2>{win(384, 512)}));
    EXPECT_EQ(LevelItems::coinItemStartPositions(2), (std::vector<vx::Vec2>{win(243, 511), win(519, 511)}));
    EXPECT_EQ(LevelItems::coinItemStartPositions(3),
              (std::vector<vx::Vec2>{win(208.75f, 511), win(383.25f, 511), win(579, 511)}));
    // For four boosters the test fixes just the count and a strictly rising x; the exact places
    // and the heights are left open.
    std::vector<vx::Vec2> four = LevelItems::coinItemStartPositions(4);
    ASSERT_EQ(four.size(), 4u);
    for (size_t i = 1; i < four.size(); ++i) EXPECT_GT(four[i].x, four[i - 1].x);
}

class Boosters : public LevelUITest {};

TEST_F(Boosters, NoBoosterStartsTheGameAtOnce) {
    open("target_7x7.json");
    items->useCoinItem();
    EXPECT_EQ(level.started, 1);
    // The start was already counted with no frame run. These two seconds would expose a second,
    // delayed start.
    driver.seconds(2);
    EXPECT_EQ(level.started, 1);
}

TEST_F(Boosters, ScoreAndStepsLandWhenTheirStreaksArriveThenPlayStarts) {
    open("target_7x7.json");
    level.boosters = {2, 3};
    int moves = map->getLine();
    items->useCoinItem();
    EXPECT_TRUE(level.boosters.empty());
    EXPECT_EQ(level.started, 0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"prize_score.mp3"}));
    // 1.5 s is just short of the 1.64 s landing, so score and moves must be untouched; another 0.3
    // s gives 1.8 s, past it.
    driver.seconds(1.5);
    EXPECT_EQ(map->getCurScore(), 0);
    EXPECT_EQ(map->getLine(), moves);
    driver.seconds(0.3);
    EXPECT_EQ(map->getCurScore(), 5000);
    EXPECT_EQ(level.keptCharge, 1);  // booster points do not charge the special bird
    // Had the points been added with keepCharge false, addScoreAni would have made this min(5000,
    // 0 + 5000) = 5000, a full charge.
    EXPECT_EQ(level.special, 0);
    EXPECT_EQ(map->getLine(), moves + 3);
    EXPECT_EQ(level.started, 1);
    driver.seconds(3);
    EXPECT_EQ(level.started, 1);
    EXPECT_EQ(items->getEffectCount(), 0u);  // the effects deleted themselves
}

TEST_F(Boosters, TimeAddsTwentySecondsAndTheLabelShowsThem) {
    open("timed_score_7x7.json");
    level.boosters = {4};
    int seconds = map->getTime();
    items->useCoinItem();
    driver.seconds(1.7);
    EXPECT_EQ(map->getTime(), seconds + 20);
    // The map gains the time at landing, while the label is checked half a second later, when its
    // scale must be back at 1.
    driver.seconds(0.5);
    EXPECT_EQ(EndDialog::textOf(level.movesLabel), std::to_string(seconds + 20));
    EXPECT_FLOAT_EQ(level.movesLabel->getScale(), 1.0f);
}

TEST_F(Boosters, StepsStreakGoesToTheBossMovesCounterOnABossLevel) {
    struct Case {
        const char* level;
        vx::Vec2 target;
    };
    for (const Case& c : {Case{"target_7x7.json", {385, 965.75f}}, Case{"boss_7x7.json", {84, 965.25f}}}) {
        SCOPED_TRACE(c.level);
        open(c.level);
        EXPECT_EQ(items->movesTarget(),
                  WinResolutionUtil::getPositionWithRelative(WinResolutionUtil::getPositionFromWin(c.target),
                                                             WinResolutionUtil::kEdgeTop));
        // open adds a new board and items to the same layer, so the old pair has to leave first.
        // The items pointer is not used again until open replaces it.
        items->removeFromParent();
        board->removeFromParent();
    }
}

TEST_F(Boosters, RowAndColumnMakesThreeDifferentLineBirds) {
    open("target_7x7.json", 3);
    // Starting from zero means that the three counted later all come from the booster.
    ASSERT_EQ(lineBirds(*map), 0);
    level.boosters = {1};
    items->useCoinItem();
    driver.seconds(1.7);
    // A bird picked twice would count once and leave fewer than 3, so this also proves that the
    // picks differ.
    EXPECT_EQ(lineBirds(*map), 3);
    EXPECT_EQ(level.started, 1);
}

TEST_F(Boosters, RowAndColumnPicksTheTutorialBirdsInChapterOneLevelFive) {
    // The level numbers go in before open, replacing the default chapter 2, level 35.
    level.bigLevel = 1;
    level.smallLevel = 5;
    for (bool guideDone : {false, true}) {
        SCOPED_TRACE(guideDone);
        vx::Settings::instance().setBool("levelGuideOverB1S5", guideDone);
        open("target_7x7.json", 3);
        level.boosters = {1};
        items->useCoinItem();
        driver.seconds(1.7);
        int onTutorialCells = 0;
        for (MapCoordinate c : {MapCoordinate{2, 3}, MapCoordinate{3, 3}, MapCoordinate{1, 2}}) {
            NodeEffectType e = map->getNode(c)->getEffectType();
            // The comparison adds 0 or 1, so 3 means that all the listed cells hold a line bird.
            onTutorialCells += e == NodeEffectType::Row || e == NodeEffectType::Col;
        }
        EXPECT_EQ(lineBirds(*map), 3);
        // With the guide done the picks are not tied to these cells, so just the total is checked.
        if (!guideDone) {
            EXPECT_EQ(onTutorialCells, 3);
        }
        items->removeFromParent();
        board->removeFromParent();
    }
}

}  // namespace
}  // namespace lu
