// The start of a level: the target panel, the boosters, the tutorial if one
// is due, then play.
#include "engine/base/log.h"
#include "engine/runtime/settings.h"
#include "level/game_layer.h"

void GameLayer::onEnterTransitionDidFinish() {
    vx::Layer::onEnterTransitionDidFinish();
    if (introStarted_) return;
    introStarted_ = true;
    runTargetShow();
}

void GameLayer::startGame() {
    addGuide();
}

void GameLayer::addGuide() {
    if (content_ && !getIsVexaTime()) content_->getTouchListener()->setEnabled(true);
    std::string key = "levelGuideOverB" + std::to_string(bigLevel_) + "S" + std::to_string(smallLevel_);
    auto& settings = vx::Settings::instance();
    if (guideArray_.isArray() && guideArray_.size() > 0 && !settings.getBool(key, false)) {
        // The tutorial is shown once, even if the level is left half way.
        settings.setBool(key, true);
        settings.flush();
        if (pauseMenu_) pauseMenu_->setEnabled(false);
        // The steps have no runner of their own in this game yet: they count as
        // done at once and play starts as after the last one.
        guideIndex_ = static_cast<int>(guideArray_.size());
        allGuideOver();
        return;
    }
    playStarts();
}

void GameLayer::allGuideOver() {
    if (pauseMenu_) pauseMenu_->setEnabled(true);
    playStarts();
}

void GameLayer::playStarts() {
    uiSetToolMenuEnabled(true);
    if (map_->getMapType() == MapType::Score && map_->getTime() > 0) startTimeCount();
    if (content_) content_->checkHintOrShuffle();
}
