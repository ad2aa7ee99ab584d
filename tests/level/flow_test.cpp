// Whole levels: one played by touch to its win dialog with the result saved,
// the boosters at the start, and the way back to the level map from each button.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/app_hooks.h"
#include "app/navigation.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "level/fail_layer.h"
#include "level/hud_util.h"
#include "screens/level_screens.h"
#include "level/win_layer.h"
#include "level_helpers.h"
#include "progress/game_data.h"
#include "screens/level_request.h"
#include "screens/map_request.h"

namespace lt {
namespace {

// Adds nothing to LevelTest; the name groups these tests into a suite of their own.
class Flow : public LevelTest {};

TEST_F(Flow, LevelPlayedByTouchToItsWinAndSaved) {
    GameData::getInstance()->setBirdPosSmallLevel(2);
    ASSERT_TRUE(open(2, {}, false, 7));  // 15 green birds in 20 moves
    runIntro();
    int moves = 0;
    // The cap is twice the level's 20 moves, so the loop ends even if moves stop being counted
    // down.
    while (!layer->getIsWon() && !layer->getIsFailed() && moves < 40) {
        settle();
        // The board can be over before the layer is won or failed, because the end bonus plays in
        // between. No more touches are made then, and the wait below covers the rest.
        if (board()->getIsOver()) break;
        ASSERT_TRUE(dragMove(true));
        ++moves;
        // Lets the swap get under way; without these frames settle() could find the board still
        // idle and return at once.
        driver.frames(2);
    }
    ASSERT_TRUE(waitFor([this] { return layer->getIsWon() || layer->getIsFailed(); }, 120));
    ASSERT_TRUE(layer->getIsWon()) << "score " << map()->getCurScore() << " targets left "
                                   << map()->getCurTargetCountArray()[0];
    EXPECT_GE(moves, 2);
    EXPECT_LE(moves, 20);
    std::printf("won level 2 in %d moves, score %d\n", moves, map()->getCurScore());
    EXPECT_EQ(map()->getCurTargetCountArray()[0], 0);
    EXPECT_EQ(map()->getLine(), 0);  // the bonus spent what was left
    EXPECT_TRUE(static_cast<vx::Node*>(layer->getWinLayer())->isVisible());

    // Taken from the level in play before GameData is destroyed, so the saved stars are compared
    // with a value worked out apart from the file.
    int stars = layer->starsForScore(map()->getCurScore());
    GameData::destroyInstance();
    GameData* data = GameData::getInstance();
    data->loadMapData();
    EXPECT_GE(stars, 1);
    EXPECT_EQ(data->getSmallLevelStar(2), stars);
    EXPECT_EQ(data->getSmallLevelBestScore(2), map()->getCurScore());
    // The level was played at the frontier, so its win moves the frontier from 2 to 3 and unlocks
    // level 3.
    EXPECT_EQ(data->getBirdPosSmallLevel(), 3);
    EXPECT_FALSE(data->getSmallLevelIsLock(3));
}

TEST_F(Flow, FailDialogOpensOnALoss) {
    ASSERT_TRUE(open(2));
    runIntro();
    map()->setLine(0);
    ASSERT_TRUE(waitFor([this] { return layer->getIsFailed(); }, 10));
    EXPECT_TRUE(static_cast<vx::Node*>(layer->getFailLayer())->isVisible());
    EXPECT_FALSE(static_cast<vx::Node*>(layer->getWinLayer())->isVisible());
    // This is the sound of a button press, so the dialog came up by itself.
    EXPECT_EQ(played("small.mp3"), 0);
}

TEST_F(Flow, ALevelWithoutItsFileLeavesAnEmptySceneAndNoLevel) {
    EXPECT_EQ(open(55), nullptr);
    driver.frames(3);
    EXPECT_EQ(GameLayer::getInstance(), nullptr);
    // The hook may be unset or may answer that nothing was paused; either means there is no level.
    // The first operand keeps an unset hook from being called.
    EXPECT_FALSE(AppHooks::instance().pauseLevelInPlay && AppHooks::instance().pauseLevelInPlay());
}

TEST_F(Flow, ADeadBoardLosesTheLevel) {
    ASSERT_TRUE(open(2));
    runIntro();
    // What the board says after shuffles that found no move.
    layer->runFail(false);
    // No frame runs between the call and these checks, so runFail() must set the flag, the dialog,
    // the touch listener and the music before it returns. The level still has moves, so the loss
    // can't come from running out of them.
    EXPECT_TRUE(layer->getIsFailed());
    EXPECT_TRUE(static_cast<vx::Node*>(layer->getFailLayer())->isVisible());
    EXPECT_FALSE(board()->getTouchListener()->isEnabled());
    EXPECT_EQ(vx::AudioEngine::instance().recorder()->currentMusic(), "fail.mp3");
}

TEST_F(Flow, BoostersApplyAfterTheTargetPanelThenPlayStarts) {
    ASSERT_TRUE(open(2, {3}));  // three more moves
    EXPECT_EQ(layer->getItemIndexVector(), (std::vector<int>{3}));
    // Long enough for the target panel to pass and the boosters to be applied, which empties the
    // list.
    driver.seconds(4.1);
    EXPECT_TRUE(layer->getItemIndexVector().empty());
    // Play starts 1.64 s after the boosters.
    EXPECT_FALSE(board()->getTouchListener()->isEnabled());
    // Brings the total to 5.8 s. The boosters were applied by 4.1 s at the latest, so play must
    // have started by 5.74 s.
    driver.seconds(1.7);
    EXPECT_TRUE(board()->getTouchListener()->isEnabled());
    driver.seconds(0.5);
    // Level 2 has 20 moves, and the booster adds 3.
    EXPECT_EQ(map()->getLine(), 23);
    EXPECT_EQ(hud::text(layer->getMovesLabel()), "23");
}

TEST_F(Flow, ButtonsLeadBackToTheLevelMap) {
    struct Case {
        const char* name;
        int level;
        int frontier;  // the player's frontier when the level starts
        void (GameLayer::*button)(vx::Ref*);
        int chapter;
        bool walk;
        int dialogLevel;
        bool adFlag;  // "user_show_ad" written
    };
    // On the frontier, "next" asks the map to walk the player on and opens no dialog. With the
    // frontier at 9 it opens the dialog of level 4 + 1 = 5 instead. Replay and restart ask for
    // level 4 again, and 0 means no dialog.
    const Case cases[] = {
        {"next from the frontier", 4, 4, &GameLayer::itemWinNextCB, 1, true, 0, true},
        {"next from an earlier level", 4, 9, &GameLayer::itemWinNextCB, 1, false, 5, true},
        {"replay", 4, 9, &GameLayer::itemWinReplayCB, 1, false, 4, false},
        {"restart from the pause menu", 4, 9, &GameLayer::itemRestartCB, 1, false, 4, false},
        {"home", 4, 9, &GameLayer::itemWinBackHomeCB, 1, false, 0, false},
        {"exit from the pause menu", 4, 9, &GameLayer::itemExitCB, 1, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the 5 written by the second row would still be there in the third, which
        // expects nothing written.
        vx::Settings::instance().remove("user_show_ad");
        GameData::getInstance()->setBirdPosSmallLevel(c.frontier);
        // The buttons are called on a level that was neither won nor lost, so the map request
        // can't depend on an outcome.
        ASSERT_TRUE(open(c.level));
        (layer->*c.button)(nullptr);
        EXPECT_EQ(played("small.mp3"), 1);
        MapRequest r = takePendingMapRequest();
        EXPECT_EQ(r.chapter, c.chapter);
        EXPECT_EQ(r.isNeedMove, c.walk);
        EXPECT_EQ(r.nextLevel, c.dialogLevel);
        EXPECT_FALSE(r.flag4);
        EXPECT_EQ(vx::Settings::instance().getInt("user_show_ad", 0), c.adFlag ? 5 : 0);
        // The sound is expected exactly once in each row, so what was recorded must not carry
        // over.
        vx::AudioEngine::instance().recorder()->clear();
        // The map's scene has replaced the level's: the level goes with it.
        scene = nullptr;
        // The scene reference is dropped because it would keep the old level alive, and the plain
        // layer pointer would then point at a destroyed object. A null getInstance() after the
        // frames shows that the level is gone.
        layer = nullptr;
        driver.frames(2);
        EXPECT_EQ(GameLayer::getInstance(), nullptr);
    }
}

TEST_F(Flow, TheLoadingScreenComesFirstThenTheLevel) {
    vx::RefPtr<vx::Node> shown;
    std::function<void()> finish;
    // Stands in for the real loading screen and keeps the finish callback, so the test decides
    // when loading ends. It captures locals by reference and is set on the class, so it has to be
    // reset before the test returns.
    GameScene::setLoadingStarter([&](vx::Scene* s, int type, std::function<void()> done) {
        EXPECT_EQ(type, 1);
        shown = vx::Node::create();
        s->addChild(shown.get());
        finish = std::move(done);
        return shown.get();
    });
    scene = vx::RefPtr<GameScene>(GameScene::create(1, 3, {}, false));
    vx::Director::instance().runWithScene(scene.get());
    driver.frames(3);
    EXPECT_EQ(scene->getLoadingLayer(), shown.get());
    // The level must not be built until the loading screen reports that it is done.
    EXPECT_EQ(scene->getGameLayer(), nullptr);
    ASSERT_TRUE(finish);
    finish();
    driver.frames(2);
    GameScene::setLoadingStarter(nullptr);
    // The test's own reference keeps the node alive after the scene removes it, so its parent can
    // still be read.
    EXPECT_EQ(shown->getParent(), nullptr);
    ASSERT_TRUE(scene->getGameLayer());
    EXPECT_EQ(scene->getGameLayer()->getSmallLevel(), 3);
}

TEST_F(Flow, TheLevelScreenIsReachedByName) {
    registerLevelScreens();
    // The request has to be in place before the scene is replaced, since the name "level" carries
    // no chapter or level number.
    setPendingLevelRequest({1, 6, {}, false});
    ASSERT_TRUE(Navigation::replaceScene("level"));
    // The loading screen first; its pictures load on other threads, so wait in real time.
    driver.frames(2);
    auto* levelScene = dynamic_cast<GameScene*>(vx::Director::instance().getRunningScene());
    ASSERT_TRUE(levelScene);
    EXPECT_TRUE(levelScene->getLoadingLayer());
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The deadline keeps a load that doesn't finish from hanging the run; the ASSERT after the
    // loop then reports it. The short sleep leaves time to the loading threads.
    while (!GameLayer::getInstance() && std::chrono::steady_clock::now() < giveUp) {
        driver.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Reset ahead of the ASSERTs below, which would leave the function early and keep the starter
    // set for later tests.
    GameScene::setLoadingStarter(nullptr);
    ASSERT_TRUE(GameLayer::getInstance());
    EXPECT_EQ(levelScene->getLoadingLayer(), nullptr);
    EXPECT_EQ(GameLayer::getInstance()->getSmallLevel(), 6);
    EXPECT_EQ(GameLayer::getInstance()->getMap()->getMapType(), MapType::Prop);
    Navigation::unregisterScene("level");
}

}  // namespace
}  // namespace lt
