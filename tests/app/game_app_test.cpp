/*
 * Drives the application object through launch, background, foreground and destruction, and checks
 * the effects on sound, hearts, saved flags and scenes. The fixture starts with no main menu
 * registered, so a test decides by registering one whether the first scene comes from there. Heart
 * recovery is checked by moving the fixed clock, not by waiting.
 */
#include "app/game_app.h"

#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "app_env.h"
#include "engine/runtime/audio.h"
#include "engine/scene/scene.h"

namespace {

class GameAppTest : public AppEnv {
  protected:
    void SetUp() override {
        AppEnv::SetUp();
        vx::AudioEngine::instance().setBackend(nullptr);
        // Half volume differs from both 0 and 1, so either value seen later must have been set
        // after this point.
        vx::AudioEngine::instance().setMusicVolume(0.5f);
        vx::AudioEngine::instance().setEffectsVolume(0.5f);
        Navigation::unregisterScene("mainMenu");
    }
    void TearDown() override {
        Navigation::unregisterScene("mainMenu");
        AppEnv::TearDown();
    }
    float music() const { return vx::AudioEngine::instance().getMusicVolume(); }
    float effects() const { return vx::AudioEngine::instance().getEffectsVolume(); }
};

TEST_F(GameAppTest, LaunchWithBothSwitchesOff) {
    GameData::getInstance()->setHeartsCount(7);
    // The save is 600 seconds old with a heart time of 100, and one heart is expected to be caught
    // up: 7 becomes 8.
    GameData::getInstance()->setLastTime(1700000000 - 600);
    GameData::getInstance()->setHeartTime(100);
    GameData::getInstance()->saveMapData();
    // Dropped from memory so the application has to load the saved data.
    GameData::destroyInstance();
    auto& s = vx::Settings::instance();
    s.setBool("isMusicOpen", false);
    s.setBool("isSoundOpen", false);
    DesktopHost::install();
    {
        GameApp app;
        // The save is loaded and the hearts caught up before the first frame.
        EXPECT_EQ(HeartSystemUtil::m_instance->getCurHearts(), 8);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        EXPECT_EQ(music(), 0.0f);
        EXPECT_EQ(effects(), 0.0f);
        EXPECT_TRUE(s.has("nationType"));
        EXPECT_EQ(vx::Director::instance().getFrameSize(), vx::Size(540, 888));
        EXPECT_EQ(WinResolutionUtil::winType, 8);
        EXPECT_EQ(GameData::getInstance()->getDeviceId().size(), 32u);
        ASSERT_TRUE(GameUtil::globalSchedule);
        frames(2);
        ASSERT_NE(vx::Director::instance().getRunningScene(), nullptr);  // the placeholder
    }
    // Destroyed: hearts saved, flag set (and kept), singletons and pump released.
    s.reload();
    // Read after a reload, so the flag must have reached the disk and not just memory.
    EXPECT_TRUE(s.getBool("isShowGift", false));
    EXPECT_EQ(HeartSystemUtil::m_instance, nullptr);
    EXPECT_EQ(GameData::s_SharedGameData, nullptr);
    EXPECT_FALSE(GameUtil::globalSchedule);
}

TEST_F(GameAppTest, BackgroundAndForeground) {
    GameApp app;
    app.applicationDidFinishLaunching();
    EXPECT_EQ(music(), 1.0f);
    int pausedLevels = 0;
    // Counts its calls and reports true from the first one on; going to the background must ask
    // exactly once.
    AppHooks::instance().pauseLevelInPlay = [&] { return ++pausedLevels > 0; };
    HeartSystemUtil::getInstance()->useHeart();  // 12 hearts, counting down
    auto& audio = vx::AudioEngine::instance();
    audio.playMusic("bg.mp3");

    app.applicationDidEnterBackground();
    auto& s = vx::Settings::instance();
    EXPECT_TRUE(s.getBool("isShowGift", false));
    EXPECT_TRUE(vx::Director::instance().isPaused());
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(pausedLevels, 1);

    HostCallbacks::closeSound();  // the host switches sound off while away
    // 1300 seconds away are worth two hearts here, from 12 to 14.
    vx::Clock::advance(1300);
    app.applicationWillEnterForeground();
    EXPECT_FALSE(s.getBool("isShowGift", true));
    EXPECT_FALSE(vx::Director::instance().isPaused());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(effects(), 0.0f);
    EXPECT_EQ(music(), 1.0f);  // music volume waits for the next launch
    EXPECT_EQ(HeartSystemUtil::getInstance()->getCurHearts(), 14);
}

TEST_F(GameAppTest, FirstSceneComesFromTheMainMenu) {
    int made = 0;
    Navigation::registerScene("mainMenu", [&]() -> vx::Scene* {
        ++made;
        // A null scene does not fail the launch: after one frame the factory has been called once
        // and no scene is running, not even a placeholder.
        return nullptr;  // fails to set itself up
    });
    GameApp app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    frames(1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(vx::Director::instance().getRunningScene(), nullptr);
}

}  // namespace
