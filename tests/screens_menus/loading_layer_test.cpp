// The loading screen over the built asset tree: which textures each kind of
// scene asks for, the bar per arrived texture and the finish callback.
#include "screens/loading_layer.h"

#include <vector>

#include "app/win_resolution_util.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "level/game_scene.h"
#include "menus_env.h"

namespace {

// A scene that tells the loading layer which chapter and level it is for. The numbers are filled
// in after createAuto, which is called without arguments, so they are 1 and 1 until then.
class InfoScene : public vx::Scene, public LoadingSceneInfo {
  public:
    static InfoScene* create(int big, int small) {
        InfoScene* s = vx::createAuto<InfoScene>();
        if (s) {
            s->big = big;
            s->small = small;
        }
        return s;
    }
    int getBigLevel() const override { return big; }
    int getSmallLevel() const override { return small; }
    int big = 1, small = 1;
};

// Writes down the bar after every arrived texture.
class TracedLoadingLayer : public LoadingLayer {
  public:
    static TracedLoadingLayer* create() { return vx::createAuto<TracedLoadingLayer>(); }
    struct Step {
        int loaded;
        float progress, x;
        bool overDone;
    };
    void setProgressNow(float p) override {
        // The base class moves the bar first, so that the step records the position that belongs
        // to this progress value.
        LoadingLayer::setProgressNow(p);
        steps.push_back({getLoadedCount(), p, getProgressSprite()->getPositionX(), *overDone});
    }
    std::vector<Step> steps;
    // Read without a null check on every progress call, so it must point to a live flag before
    // loading starts.
    bool* overDone = nullptr;
};

}  // namespace

class LoadingTest : public MenusEnv {
  protected:
    InfoScene* run(int big, int small) {
        // The scene is made the running one and given a frame before a test adds its layer, so the
        // layer enters a scene that is already live.
        InfoScene* scene = InfoScene::create(big, small);
        vx::Director::instance().runWithScene(scene);
        driver.frames(1);
        return scene;
    }
    // Frames until the callback ran, at most `limit` seconds. Decoding takes
    // real time, so the worker is waited for first.
    void waitFor(const bool& flag, double limit = 5) {
        vx::TextureCache::instance().waitForWorker();
        // The flag is a reference, so the loop sees the callback's write as soon as a frame runs
        // it. Running out of time is not reported here; callers check the flag themselves.
        for (double t = 0; !flag && t < limit; t += driver.frameTime()) driver.frames(1);
    }
};

TEST_F(LoadingTest, MapLoadsTwentyNineBarFullAtTheTwentyEighthCallbackAfterTheDelay) {
    InfoScene* scene = run(2, 40);
    bool over = false;
    double overAt = -1, lastAt = -1;
    TracedLoadingLayer* layer = TracedLoadingLayer::create();
    ASSERT_TRUE(layer);
    layer->overDone = &over;
    scene->addChild(layer);
    layer->startLoading(LoadingTypeMap, [&] {
        over = true;
        overAt = vx::Director::instance().getTotalTime();
    });
    EXPECT_EQ(layer->getLoadingType(), LoadingTypeMap);
    EXPECT_EQ(layer->getCount(), 29);
    auto list = LoadingLayer::textureList(LoadingTypeMap, 2, false);
    ASSERT_EQ(list.size(), 29u);
    EXPECT_EQ(list[0], "level2/smallBg.png");
    EXPECT_EQ(list[2], "level2/smallBg3.png");
    EXPECT_EQ(list[28], "propItem.png");

    // With decoding finished, a single frame delivers all 29 textures. That makes the time read
    // just below the arrival time of the last one, from which the callback's delay is measured.
    vx::TextureCache::instance().waitForWorker();
    driver.frames(1);
    ASSERT_EQ(layer->getLoadedCount(), 29);
    lastAt = vx::Director::instance().getTotalTime();
    waitFor(over);
    ASSERT_TRUE(over);
    ASSERT_EQ(layer->steps.size(), 29u);

    float base = WinResolutionUtil::getPositionFromWin({383.75f, 158}).x;
    float width = layer->getProgressSprite()->getContentSize().width;
    ASSERT_GT(width, 0);
    for (size_t i = 0; i < 29; ++i) {
        EXPECT_EQ(layer->steps[i].loaded, int(i) + 1);
        // The divisor is 28 although 29 textures load: the first gives 1/28, the 28th exactly 1
        // and the 29th 29/28, about 1.036. Progress is not clamped, which is why the bar ends up
        // beyond its full position.
        EXPECT_FLOAT_EQ(layer->steps[i].progress, float(i + 1) / 28);
        EXPECT_FALSE(layer->steps[i].overDone) << "the callback waits 0.15 s";
    }
    // The bar is at its end after the 28th and one step past it after the 29th.
    EXPECT_FLOAT_EQ(layer->steps[27].x, base + width);
    EXPECT_FLOAT_EQ(layer->steps[28].x, base + width * 29 / 28);
    EXPECT_FLOAT_EQ(layer->getProgressSprite()->getPositionY(),
                    WinResolutionUtil::getPositionFromWin({0, 158}).y);
    // Time moves in whole frames, so the delay can be seen up to one frame short or two frames
    // long. At 60 frames a second that allows roughly 0.133 to 0.183 s.
    EXPECT_GE(overAt - lastAt, 0.15 - 1e-6 - driver.frameTime());
    EXPECT_LE(overAt - lastAt, 0.15 + 2 * driver.frameTime());

    // Runs once, even when the bar is set again.
    over = false;
    // The flag was cleared just above, so a second run of the callback within the next half second
    // would set it again and fail the test.
    layer->setProgressNow(1.0f);
    driver.seconds(0.5);
    EXPECT_FALSE(over);
}

TEST_F(LoadingTest, LevelLoadsThirtyThreeOnlyWhenBothGuidesAreDone) {
    struct Case {
        bool levelGuide, bossGuide;
        int count;
    };
    for (Case c :
         {Case{false, false, 34}, Case{true, false, 34}, Case{false, true, 34}, Case{true, true, 33}}) {
        SCOPED_TRACE(testing::Message() << "level guide " << c.levelGuide << " boss guide " << c.bossGuide);
        auto& settings = vx::Settings::instance();
        // Settings outlive a round, so both keys are removed first; otherwise a guide marked as
        // done in one case would count in the next.
        settings.remove("levelGuideOverB3S65");
        settings.remove("isBossGuideOver");
        if (c.levelGuide) settings.setBool("levelGuideOverB3S65", true);
        if (c.bossGuide) settings.setBool("isBossGuideOver", true);
        // Another level's guide says nothing about this one.
        settings.setBool("levelGuideOverB3S64", true);
        InfoScene* scene = run(3, 65);
        LoadingLayer* layer = LoadingLayer::create();
        ASSERT_TRUE(layer);
        scene->addChild(layer);
        bool over = false;
        layer->startLoading(LoadingTypeLevel, [&] { over = true; });
        EXPECT_EQ(layer->getCount(), c.count);
        auto list = LoadingLayer::textureList(LoadingTypeLevel, 3, c.count == 34);
        ASSERT_EQ(int(list.size()), c.count);
        EXPECT_EQ(list[0], "specialEffect.png");
        EXPECT_EQ(list[26], "shell.png");
        // guide.png is put in at index 27 and moves everything after it by one. The entries that
        // follow are therefore counted from the end: size minus 6 is index 28 in the list of 34
        // and 27 in the list of 33.
        EXPECT_EQ(list[27] == "guide.png", c.count == 34);
        EXPECT_EQ(list[list.size() - 6], "level3/C_background_layer1.png");
        EXPECT_EQ(list[list.size() - 5], "level3/level3.png");
        EXPECT_EQ(list.back(), "beiban3.png");
        waitFor(over);
        EXPECT_TRUE(over);
        EXPECT_EQ(layer->getLoadedCount(), c.count);
        // Drops this round's scene and its layer, so the next case starts without a running scene.
        vx::Director::instance().reset();
    }
}

TEST_F(LoadingTest, ChapterBackgroundsAndAnOutOfRangeChapterStillFillsTheCount) {
    // Chapters 0 and 7 have to give 33 entries as well. The layer finishes by counting arrivals,
    // so a shorter list would leave it waiting.
    for (int chapter : {1, 2, 3, 0, 7}) {
        auto list = LoadingLayer::textureList(LoadingTypeLevel, chapter, false);
        ASSERT_EQ(list.size(), 33u) << chapter;
    }
    // Without guide.png the chapter's own pictures start at index 27, with the background layer
    // first and the level sheet right after it.
    EXPECT_EQ(LoadingLayer::textureList(LoadingTypeLevel, 1, false)[27], "level1/A_background_layer1.png");
    EXPECT_EQ(LoadingLayer::textureList(LoadingTypeLevel, 2, false)[28], "level2/level2.png");
}

TEST_F(LoadingTest, RemovedBeforeTheTexturesArriveNothingRunsAndItsPicturesGo) {
    InfoScene* scene = run(1, 1);
    // Loaded up front so that its absence at the end proves the layer's removal dropped it, and
    // not that it was never there.
    ASSERT_TRUE(vx::TextureCache::instance().addImage("Loading.png"));
    bool over = false;
    {
        // The pointer is kept inside this block because the layer is released at the end of the
        // frame and must not be used after that.
        LoadingLayer* layer = LoadingLayer::create();
        ASSERT_TRUE(layer);
        scene->addChild(layer);
        layer->startLoading(LoadingTypeMap, [&] { over = true; });
        layer->removeFromParent();
    }
    driver.frames(1);  // the layer is released at the end of the frame
    vx::TextureCache::instance().waitForWorker();
    driver.seconds(0.5);
    EXPECT_FALSE(over);
    EXPECT_FALSE(vx::TextureCache::instance().get("Loading.png"));
}

TEST_F(LoadingTest, ShowsItsBarBackgroundAndAnimations) {
    InfoScene* scene = run(1, 1);
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_TRUE(layer);
    scene->addChild(layer);
    vx::Sprite* bar = layer->getProgressSprite();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->getSpriteFrame());
    EXPECT_EQ(bar->getSpriteFrame()->name(), "LoadingProgress_3.png");
    EXPECT_EQ(vx::HeadlessDriver::worldPosition(bar).x,
              WinResolutionUtil::getPositionFromWin({383.75f, 158}).x);
    // Background, bar, the bar's animation, the title animation and the clipped animals.
    EXPECT_GE(layer->getChildrenCount(), 5u);
}

TEST_F(LoadingTest, StartedOnASceneThatTellsNothingUsesTheLevelGiven) {
    vx::Scene* scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene);
    driver.frames(1);
    // With both keys set for chapter 2, level 40, a count of 33 shows that the level passed in was
    // used for the lookup; a different level's key would be missing and give 34.
    vx::Settings::instance().setBool("levelGuideOverB2S40", true);
    vx::Settings::instance().setBool("isBossGuideOver", true);
    bool over = false;
    LoadingLayer* layer = LoadingLayer::startOn(scene, LoadingTypeLevel, 2, 40, [&] { over = true; });
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->getCount(), 33);
    waitFor(over);
    EXPECT_TRUE(over);
    // The same layer under a scene that knows its level: the level given still wins.
    InfoScene* other = run(1, 1);
    // The scene reports chapter 1, level 1, whose guide key this test never sets, so going by the
    // scene would give 34 here. No callback is passed, and the test ends without waiting for the
    // textures.
    LoadingLayer* again = LoadingLayer::startOn(other, LoadingTypeLevel, 2, 40, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getCount(), 33);
}

TEST_F(LoadingTest, TheLevelSceneLoadsBehindThisScreen) {
    vx::Settings::instance().setBool("levelGuideOverB2S31", true);
    vx::Settings::instance().setBool("isBossGuideOver", true);
    GameScene* scene = GameScene::create(2, 31, {}, false);
    ASSERT_TRUE(scene);
    vx::Director::instance().runWithScene(scene);
    driver.frames(1);
    auto* loading = dynamic_cast<LoadingLayer*>(scene->getLoadingLayer());
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->getLoadingType(), LoadingTypeLevel);
    EXPECT_EQ(loading->getCount(), 33);
}
