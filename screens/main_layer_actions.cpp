// The main menu's buttons: the settings column and its switches, the
// customer-service panel, leaving the game and starting it.
#include "app/game_util.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "progress/game_data.h"
#include "screens/main_layer.h"
#include "screens/map_request.h"

namespace {

const char* const kSoundKey = "isSoundOpen";
const char* const kMusicKey = "isMusicOpen";
const char* const kClick = "small.mp3";
// Node names looked up inside the setting animations; the same strings name the pictures of the
// layer's own marks.
const char* const kSoundOffName = "MainMenu_Sound_Effect3.png";
const char* const kMusicOffName = "MainMenu_Sound3.png";

bool isOn(const char* key) {
    return vx::Settings::instance().getBool(key, true);
}

// Inverts a switch, stores it and answers the new value.
bool toggle(const char* key) {
    // A key not stored yet counts as on, so its first toggle stores false.
    bool on = !isOn(key);
    vx::Settings::instance().setBool(key, on);
    vx::Settings::instance().flush();
    return on;
}

void click() {
    vx::AudioEngine::instance().playEffect(kClick);
}

}  // namespace

// Puts the column into its resting state, folded or open, and drops both setting animations, whose
// place the real buttons now take. A mark shows only in the open column and only if its switch is
// off.
void MainLayer::setIsSettingState(bool state) {
    isSettingState_ = state;
    if (settingItem_) settingItem_->setVisible(true);
    for (vx::MenuItemSprite* item : {soundItem_, musicItem_, kefuItem_, leaveItem_})
        if (item) item->setVisible(state);
    if (soundOff_) soundOff_->setVisible(state && !isOn(kSoundKey));
    if (musicOff_) musicOff_->setVisible(state && !isOn(kMusicKey));
    dropMenuAnimation(settingOpen_);
    dropMenuAnimation(settingClose_);
}

// The new animation is on screen before the old one is dropped, so there is no gap between them.
// If it cannot be read, both slots end up empty and the timer in settingItemCB still settles the
// column.
void MainLayer::playSettingAnimation(bool open) {
    auto at = WinResolutionUtil::getPositionWithRelative(WinResolutionUtil::getPositionFromWin({682.25f, 73}),
                                                         WinResolutionUtil::kEdgeBottom);
    std::unique_ptr<AAObject> object =
        playMenuAnimation(open ? "settingOpen.json" : "settingClose.json", this, at, 3, this);
    // The animation has off marks of its own, which must agree with the stored switches while it
    // plays.
    if (object) {
        if (vx::Node* mark = object->getNodeByName(kSoundOffName)) mark->setVisible(!isOn(kSoundKey));
        if (vx::Node* mark = object->getNodeByName(kMusicOffName)) mark->setVisible(!isOn(kMusicKey));
    }
    dropMenuAnimation(open ? settingClose_ : settingOpen_);
    dropMenuAnimation(open ? settingOpen_ : settingClose_);
    (open ? settingOpen_ : settingClose_) = std::move(object);
}

// isSettingState_ changes only when the timer fires after 0.68 s. Until then the settings button
// is hidden and the animation stands in for the column: when folding, the real buttons go at once;
// when opening, they appear at the end.
void MainLayer::settingItemCB(vx::Ref*) {
    click();
    bool open = !isSettingState_;
    if (settingItem_) settingItem_->setVisible(false);
    if (!open) {
        for (vx::Node* n : std::initializer_list<vx::Node*>{soundItem_, musicItem_, kefuItem_, leaveItem_,
                                                            soundOff_, musicOff_})
            if (n) n->setVisible(false);
    }
    playSettingAnimation(open);
    scheduleOnce([this, open](float) { setIsSettingState(open); }, "settingState", kSettingAnimationTime);
}

// Mutes by volume. The click is started before the switch changes, so under the old setting.
void MainLayer::soundItemCB(vx::Ref*) {
    click();
    bool on = toggle(kSoundKey);
    vx::AudioEngine::instance().setEffectsVolume(on ? 1.0f : 0.0f);
    if (soundOff_) soundOff_->setVisible(!on);
}

// Only the volume changes; the track itself is not stopped here.
void MainLayer::musicItemCB(vx::Ref*) {
    click();
    bool on = toggle(kMusicKey);
    vx::AudioEngine::instance().setMusicVolume(on ? 1.0f : 0.0f);
    if (musicOff_) musicOff_->setVisible(!on);
}

// Does nothing while the panel is already open. The menu stays disabled until closeKefuPanel
// enables it again.
void MainLayer::kefuItemCB(vx::Ref*) {
    click();
    if (!kefuPanel_ || kefuPanel_->isVisible()) return;
    if (menu_) menu_->setEnabled(false);
    kefuPanel_->setVisible(true);
    // Zeroed before the action runs, which has to bring the panel up to size.
    kefuPanel_->setScale(0);
    GameUtil::runLayerScaleAction(kefuPanel_);
    if (kefuDark_) kefuDark_->setVisible(true);
}

void MainLayer::leaveGameItemCB(vx::Ref*) {
    click();
    // "()V" is the JNI signature of a method without arguments or result.
    HostBridge::callVoid("leaveGame", "()V");
}

// The listener and the menu are switched off first, so that a second touch cannot ask for the map
// again.
void MainLayer::startItemCB(vx::Ref*) {
    if (startListener_) startListener_->setEnabled(false);
    if (menu_) menu_->setEnabled(false);
    vx::AudioEngine::instance().playEffect("start.mp3");
    int chapter = GameUtil::getBigLevelBySmallLevel(GameData::getInstance()->getBirdPosSmallLevel());
    // Must be stored before the scene is replaced, because the "levelMap" factory takes it when it
    // builds the map. The map opens at the chapter of the bird's level, without a walk.
    setPendingMapRequest(MapRequest{chapter, false, 0, false});
    Navigation::replaceScene("levelMap");
}
