// The pause menu and its music and sound switches, and the level's own touch
// handler that closes the menu.
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "level/game_layer.h"
#include "level/level_ui.h"

namespace {
constexpr const char* kSmall = "small.mp3";
}  // namespace

// Opens or closes the menu. The busy checks guard only the opening, so an open menu isn't kept
// open by the state of the board.
void GameLayer::itemPauseCB(vx::Ref*) {
    if (!isPaused_) {
        // The board is busy (its listener is off, or pieces are still moving) or the level is ending.
        if (!content_ || !content_->getTouchListener()->isEnabled() || getIsVexaTime()) return;
        if (!content_->isIdle() || content_->getIsOver()) return;
    }
    // While guide steps remain, the button does nothing in either direction.
    if (guideArray_.isArray() && guideIndex_ < static_cast<int>(guideArray_.size())) return;
    vx::AudioEngine::instance().playEffect(kSmall);
    if (!isPaused_) stopDiamondHintAction();
    setPauseShown(!isPaused_);
}

// The one place that changes the pause state. Everything shown or enabled follows from `paused`,
// so opening and closing cannot drift apart.
void GameLayer::setPauseShown(bool paused) {
    isPaused_ = paused;
    if (dimLayer_) dimLayer_->setVisible(paused);
    if (pausePanel_) pausePanel_->setVisible(paused);
    if (pausePanelMenu_) {
        pausePanelMenu_->setVisible(paused);
        pausePanelMenu_->setEnabled(paused);
    }
    uiSetToolMenuEnabled(!paused);
    // Closing the menu doesn't turn board touches back on if getIsVexaTime holds.
    if (content_) content_->getTouchListener()->setEnabled(!paused && !getIsVexaTime());
    auto& settings = vx::Settings::instance();
    // A mark needs both an open menu and a setting that is off. A setting never stored counts as
    // on.
    if (musicOff_) musicOff_->setVisible(paused && !settings.getBool("isMusicOpen", true));
    if (soundOff_) soundOff_->setVisible(paused && !settings.getBool("isSoundOpen", true));
    if (paused)
        pauseTimeCount();
    else
        startTimeCount();
}

void GameLayer::addTouchListener() {
    touchListener_ = vx::RefPtr<vx::TouchListener>(vx::TouchListener::create());
    touchListener_->setSwallowTouches(false);
    touchListener_->onBegan = [this](vx::Touch* t) { return onTouchBegan(t); };
    vx::Director::instance().getTouchDispatcher().addListener(touchListener_.get(), this);
}

// Answers false on both paths, and the listener doesn't swallow, so other listeners can still take
// the touch.
bool GameLayer::onTouchBegan(vx::Touch* touch) {
    vx::AudioEngine::instance().playEffect(kSmall);
    if (isPaused_) {
        setPauseShown(false);
        return false;
    }
    // A touch on the charged special bird arms it; the touch still goes on.
    LevelUI::isUseSpecialBird(this, touch->getLocation());
    return false;
}

void GameLayer::itemMusicCB(vx::Ref*) {
    vx::AudioEngine::instance().playEffect(kSmall);
    auto& settings = vx::Settings::instance();
    // With nothing stored the setting reads true, so the first press stores false, sets the volume
    // to 0 and shows the mark.
    bool on = !settings.getBool("isMusicOpen", true);
    settings.setBool("isMusicOpen", on);
    settings.flush();
    vx::AudioEngine::instance().setMusicVolume(on ? 1.0f : 0.0f);
    if (musicOff_) musicOff_->setVisible(!on);
}

void GameLayer::itemSoundCB(vx::Ref*) {
    // The click is requested before the volume changes, so switching effects off still starts with
    // it.
    vx::AudioEngine::instance().playEffect(kSmall);
    auto& settings = vx::Settings::instance();
    bool on = !settings.getBool("isSoundOpen", true);
    settings.setBool("isSoundOpen", on);
    settings.flush();
    vx::AudioEngine::instance().setEffectsVolume(on ? 1.0f : 0.0f);
    if (soundOff_) soundOff_->setVisible(!on);
}
