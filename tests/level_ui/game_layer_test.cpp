// The items and the end dialogs inside a real level: the tool bar the level
// builds, a tool armed and used through the level controller, boosters
// applied by the start sequence, and the dialogs the level opens at its end.
#include "level/game_layer.h"

#include <gtest/gtest.h>

#include "app/win_resolution_util.h"
#include "engine/base/random.h"
#include "engine/platform/frame.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "level/end_dialog.h"
#include "level/end_server.h"
#include "level/end_three_star.h"
#include "level/fail_layer.h"
#include "level/game_scene.h"
#include "level/items_level.h"
#include "level/win_layer.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "support/paths.h"

namespace {

// Runs the items and dialogs in a scene made by GameScene, with the level's own controller.
// `scene` holds the reference; `layer` and `items` are raw pointers into it, and each call of play
// replaces all three.
class InLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string root = std::string(VEXA_BINARY_DIR) + "/assets";
        // A skip here leaves the body out, but TearDown still runs.
        if (!vx::Files::fileExists(root + "/aniFile/winBack.json"))
            GTEST_SKIP() << "no asset tree in this build";
        auto& director = vx::Director::instance();
        director.reset();
        // The frame is twice the design size both ways (640/320 and 960/480), which matches the
        // content scale of 2, so no side is cropped or widened.
        director.setFrameSize({640, 960});
        director.setDesignResolution(320, 480, vx::ResolutionPolicy::FixedHeight);
        director.setContentScaleFactor(2.0f);
        WinResolutionUtil::winType = WinResolutionUtil::kTallScreen;
        WinResolutionUtil::pixDis = 0;
        std::string data = vt::makeTempDir("levelui_game") + "/";
        auto& files = vx::Files::instance();
        files.setAssetRoot(root);
        files.setWritableDir(data);
        files.setSearchPaths(WinResolutionUtil::searchPathList(data));
        // Settings and progress are renewed after the folder has changed, so that nothing carries
        // over from an earlier test.
        vx::Settings::instance().reload();
        GameData::destroyInstance();
        HeartSystemUtil::destroyInstance();
        vx::AudioEngine::instance().setBackend(std::make_unique<vx::RecordingAudioBackend>());
    }
    void TearDown() override {
        // The pointer into the scene goes first, then the reference, then the director's own
        // state. The shared instances are put back because later tests in the same process use
        // them too.
        layer = nullptr;
        scene = nullptr;
        vx::Director::instance().reset();
        vx::Director::instance().setContentScaleFactor(1.0f);
        vx::SpriteFrameCache::instance().removeAll();
        GameData::destroyInstance();
        HeartSystemUtil::destroyInstance();
        vx::Files::instance().setSearchPaths({});
        vx::Files::instance().setAssetRoot("");
        vx::AudioEngine::instance().setBackend(nullptr);
    }
    bool waitFor(const std::function<bool()>& done, double limit = 20) {
        // `t` is simulated time. The condition is tested before each frame and once after the
        // last, so one that already holds costs no frame.
        for (double t = 0; t < limit; t += driver.frameTime()) {
            if (done()) return true;
            driver.frames(1);
        }
        return done();
    }
    // Opens chapter 1's level and plays its start sequence.
    void play(int level, std::vector<int> boosters = {}) {
        // The fixed seed makes two plays of the same level start from the same random draws, which
        // lets a test compare them.
        vx::randomSeed(7);
        scene = vx::RefPtr<GameScene>(GameScene::create(1, level, boosters, false));
        ASSERT_TRUE(scene);
        vx::Director::instance().runWithScene(scene.get());
        ASSERT_TRUE(waitFor([this] { return scene->getGameLayer() != nullptr; }, 10));
        layer = scene->getGameLayer();
        items = LevelItems::of(layer);
        ASSERT_TRUE(items);
        // All three must hold: the target panel gone, the board taking touches and the tool menu
        // enabled. A tap made sooner could be lost to whichever is still closed.
        ASSERT_TRUE(waitFor([this] {
            return layer->getTargetPanel() == nullptr &&
                   layer->getContentLayer()->getTouchListener()->isEnabled() &&
                   items->getToolMenu()->isEnabled();
        }));
        driver.frames(1);
    }
    void shot(const std::string& name) {
        std::string dir = std::string(VEXA_BINARY_DIR) + "/shots";
        vx::Files::makeDirs(dir);
        vx::FrameRenderer().saveShot(dir + "/" + name + ".png");
    }

    vx::HeadlessDriver driver;
    vx::RefPtr<GameScene> scene;
    GameLayer* layer = nullptr;
    LevelItems* items = nullptr;
};

TEST_F(InLevel, AToolBoughtEarlierIsArmedAndUsedOnTheLevelsBoard) {
    // Set before the level is built, so the tool is already owned when play starts. Tool 2 stays
    // at 0, which its label shows as a plus sign.
    GameData::getInstance()->setDiamondItemCount(1, 1);
    play(10);
    // A failed ASSERT inside play returns from play alone, so each caller has to stop itself
    // before it uses pointers that may be null.
    if (HasFatalFailure()) return;
    items->refreshItemLabels();
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(1)), "1");
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(2)), "+");
    vx::MenuItemSprite* hammer = items->getItemButton(1);
    // The button's own origin in world coordinates, so the tap goes through the touch path as a
    // player's would.
    driver.tap(hammer->convertToWorldSpaceAR({0, 0}));
    EXPECT_EQ(layer->getDiamondItemUseingType(), 1);
    // Read after arming and before use: using the tool must leave the move count as it was.
    int moves = layer->getMap()->getLine();
    GameContentLayer* board = layer->getContentLayer();
    // The first tap only arms the tool. This one, on a cell, spends it: the type goes back to 0,
    // the stock from 1 to 0 and the label to a plus sign.
    driver.tap(board->worldPositionOfCell({3, 3}));
    waitFor([&] { return board->isCanTouch(); });
    EXPECT_EQ(layer->getDiamondItemUseingType(), 0);
    EXPECT_EQ(GameData::getInstance()->getDiamondItemCount(1), 0);
    EXPECT_EQ(EndDialog::textOf(items->getItemLabel(1)), "+");
    EXPECT_EQ(layer->getMap()->getLine(), moves);
    shot("level_tools");
}

TEST_F(InLevel, BoostersChosenBeforeTheLevelLandBeforePlayStarts) {
    // This first play, without boosters, gives the number of moves to compare with.
    play(10);
    if (HasFatalFailure()) return;
    int moves = layer->getMap()->getLine();
    play(10, {2, 3});
    if (HasFatalFailure()) return;
    // Fetched after the second play, since the first level's map is gone by then. The boosters are
    // used up by the start sequence: the list is empty, three moves are added and the score is at
    // least 5000 before the first swap.
    GameMap* map = layer->getMap();
    EXPECT_EQ(map->getLine(), moves + 3);
    EXPECT_TRUE(layer->getItemIndexVector().empty());
    EXPECT_GE(map->getCurScore(), 5000);
    // Booster points leave the special bird uncharged.
    EXPECT_LT(layer->getCurSpecialScore(), map->getCurScore());
}

TEST_F(InLevel, TheLevelOpensItsWinAndFailDialogs) {
    play(10);
    if (HasFatalFailure()) return;
    GameMap* map = layer->getMap();
    // Exactly the third threshold, which is inclusive: the win has three stars and makes no offer.
    map->setCurScore(map->getScore3());
    layer->gameWin();
    WinLayer* win = layer->getWinLayer();
    ASSERT_TRUE(win);
    ASSERT_TRUE(waitFor([&] { return win->isVisible() && win->getLitStarCount() == 3; }, 20));
    // The counters take 1.2 s to run up, so 1.5 s brings them to their final values before they
    // are read.
    driver.seconds(1.5);
    EXPECT_EQ(win->getStarCount(), 3);
    EXPECT_FALSE(win->isThreeStarOffered());
    EXPECT_EQ(EndDialog::textOf(win->getCounter(WinLayer::kScore).label), std::to_string(map->getScore3()));
    EXPECT_EQ(EndDialog::textOf(win->getCounter(WinLayer::kCoins).label),
              std::to_string(layer->getWinCoinCount()));
    shot("level_win");

    // Replaces the scene, so `map` and `win` from level 10 must not be used beyond this point.
    play(9);
    if (HasFatalFailure()) return;
    layer->gameFail();
    FailLayer* fail = layer->getFailLayer();
    ASSERT_TRUE(fail);
    ASSERT_TRUE(waitFor([&] { return fail->isVisible(); }, 5));
    driver.seconds(1.5);
    EXPECT_EQ(fail->getLevelText(), "9");
    EXPECT_FALSE(fail->getReasonText().empty());
    shot("level_fail");
}

TEST_F(InLevel, AOneStarWinBoughtUpToThreeStarsReopensAsAThreeStarWin) {
    std::vector<std::pair<std::string, EndServer::Done>> asked;
    // Requests are kept with their callbacks and not answered, so the test decides when each
    // answer comes and can look at the state in between. The transport refers to the local list
    // and is therefore removed before the test ends.
    EndServer::setTransport([&](const std::string& url, const Json::Value&, bool, EndServer::Done done) {
        asked.emplace_back(url, std::move(done));
    });
    GameData::getInstance()->setDiamondCount(100);
    play(10);
    if (HasFatalFailure()) return;
    GameMap* map = layer->getMap();
    // The lowest score for one star, which leaves the offer open. That star is saved with the win,
    // before anything is bought.
    map->setCurScore(map->getScore1());
    layer->gameWin();
    WinLayer* win = layer->getWinLayer();
    ASSERT_TRUE(waitFor([&] { return win->isVisible() && win->getLitStarCount() == 1; }, 20));
    EXPECT_TRUE(win->isThreeStarOffered());
    EXPECT_EQ(GameData::getInstance()->getSmallLevelStar(10), 1);

    auto reply = [&](int status, const Json::Value& body) {
        ASSERT_FALSE(asked.empty());
        EndServer::Answer a;
        a.responded = true;
        a.status = status;
        a.body = body;
        // The callback is moved out and its entry erased before the call, because a callback may
        // send another request, which would grow the list while it is in use.
        auto done = std::move(asked.front().second);
        asked.erase(asked.begin());
        done(a);
        driver.frames(1);
    };
    win->threeStarCB();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "item_game.php");
    Json::Value price;
    price["price"] = 30;
    reply(200, price);
    auto* confirm = dynamic_cast<ThreeStarConfirmLayer*>(layer->getChildByName("threeStarConfirm"));
    ASSERT_TRUE(confirm);
    confirm->buyCB();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "item_game_buy.php");
    // The purchase is on its way but unanswered, so the 100 diamonds are still whole; the reply
    // below takes the 30.
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 100);
    reply(200, Json::Value(Json::objectValue));
    EndServer::setTransport(nullptr);

    // The same dialog object is watched: it is opened again with three stars, and the saved result
    // rises from 1 to 3.
    ASSERT_TRUE(waitFor([&] { return win->isVisible() && win->getLitStarCount() == 3; }, 20));
    EXPECT_EQ(win->getStarCount(), 3);
    EXPECT_FALSE(win->isThreeStarOffered());
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 70);
    EXPECT_EQ(GameData::getInstance()->getSmallLevelStar(10), 3);
}

}  // namespace
