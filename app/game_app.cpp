#include "app/game_app.h"

#include "app/app_hooks.h"
#include "app/game_util.h"
#include "app/global_schedule.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"

namespace {
void call(const std::function<void()>& fn) {
    if (fn) fn();
}
// The audio player's volume is the game's only mute: a switch that is off means volume 0.
float volumeFor(bool on) {
    return on ? 1.0f : 0.0f;
}
}  // namespace

GameApp::GameApp() {
    auto& pd = AppHooks::instance().playerData;
    call(pd.load);
    call(pd.startHearts);
}

namespace {
// The settings store keeps values until a flush, and this flag is often the
// last thing written before the process goes away.
void setShowGift(bool on) {
    vx::Settings::instance().setBool("isShowGift", on);
    vx::Settings::instance().flush();
}
}  // namespace

GameApp::~GameApp() {
    setShowGift(true);
    auto& pd = AppHooks::instance().playerData;
    call(pd.saveHearts);
    call(pd.release);
    if (GameUtil::globalSchedule) GameUtil::globalSchedule->stop();
    GameUtil::globalSchedule = nullptr;
}

void GameApp::initGLContextAttrs() {
    contextAttrs_ = vx::GLContextAttrs{8, 8, 8, 8, 24, 8};
}

int GameApp::nationType(Language language) {
    switch (language) {
        case Language::English:
            return 0;
        case Language::Chinese:
            return 1;
        default:
            return 2;
    }
}

bool GameApp::applicationDidFinishLaunching() {
    auto& settings = vx::Settings::instance();
    auto& audio = vx::AudioEngine::instance();
    audio.setMusicVolume(volumeFor(settings.getBool("isMusicOpen", true)));
    audio.setEffectsVolume(volumeFor(settings.getBool("isSoundOpen", true)));

    settings.setInt("nationType", nationType(getCurrentLanguage()));
    settings.flush();

    auto& director = vx::Director::instance();
    if (!hasView()) {
        // A desktop build without a host: the view the game was laid out for.
        vx::log("view \"My Game\" 540 x 888");
        director.setFrameSize({540, 888});
        setHasView(true);
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    WinResolutionUtil::winResolution();
    GameUtil::initVexaProvider();
    GameUtil::setDeviceId();

    // A first screen that fails to set up leaves the engine without a scene.
    if (vx::Scene* scene = Navigation::createScene("mainMenu")) director.runWithScene(scene);

    GameUtil::globalSchedule = GlobalSchedule::create();
    GameUtil::globalSchedule->start();
    return true;
}

void GameApp::applicationDidEnterBackground() {
    setShowGift(true);
    auto& director = vx::Director::instance();
    director.pause();
    director.stopAnimation();
    call(AppHooks::instance().playerData.pauseHearts);
    vx::AudioEngine::instance().pauseMusic();
    auto& pauseLevel = AppHooks::instance().pauseLevelInPlay;
    if (pauseLevel) pauseLevel();
}

void GameApp::applicationWillEnterForeground() {
    auto& settings = vx::Settings::instance();
    setShowGift(false);
    auto& director = vx::Director::instance();
    director.resume();
    director.startAnimation();
    call(AppHooks::instance().playerData.resumeHearts);
    auto& audio = vx::AudioEngine::instance();
    audio.resumeMusic();
    // The host may have switched the sound while the game was away.
    audio.setEffectsVolume(volumeFor(settings.getBool("isSoundOpen", true)));
}
