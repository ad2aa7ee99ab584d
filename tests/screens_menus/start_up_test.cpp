// The game's start-up opens on the real main menu once the menu screens are registered.
#include "app/game_app.h"
#include "app/game_util.h"
#include "app/global_schedule.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "menus_env.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "progress/progress_hooks.h"
#include "screens/main_layer.h"
#include "screens/main_scene.h"

class StartUpTest : public MenusEnv {
  protected:
    void SetUp() override {
        MenusEnv::SetUp();
        // The base's skip returns only from the base's SetUp, so it has to be asked for here.
        if (IsSkipped()) return;
        installProgressHooks();
        HeartSystemUtil::destroyInstance();
    }
    void TearDown() override {
        // Undone in reverse order: what this class added goes first, then the base's world.
        GameUtil::globalSchedule = nullptr;
        HeartSystemUtil::destroyInstance();
        MenusEnv::TearDown();
    }
};

TEST_F(StartUpTest, MusicSwitchedOffPlaysTheMenuTrackSilently) {
    // Stored before the launch, so the app has to start up with the switch already off.
    vx::Settings::instance().setBool("isMusicOpen", false);
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    driver.frames(2);
    MainScene* scene = mainScene();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->getMainLayer());
    ASSERT_EQ(countAudio(vx::AudioEvent::Kind::PlayMusic, "MainBG.mp3"), 1);
    for (const auto& e : audio().events()) {
        if (e.kind == vx::AudioEvent::Kind::PlayMusic) {
            // Switched off means silent, not stopped: the track is started all the same, at volume
            // zero.
            EXPECT_EQ(e.volume, 0.0f);
        }
    }
    // Back from the background the track goes on where it was.
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    driver.frames(2);
    // The log was not cleared, so one is the total since launch: coming back to the foreground
    // must not start the track a second time.
    EXPECT_EQ(countAudio(vx::AudioEvent::Kind::PlayMusic), 1);
    EXPECT_TRUE(vx::AudioEngine::instance().isMusicPlaying());
}
