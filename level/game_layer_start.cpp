// The start of a level: the target panel, the boosters, the tutorial if one
// is due, then play.
#include "engine/base/log.h"
#include "engine/runtime/settings.h"
#include "level/game_layer.h"
#include "level/guide_creater.h"
#include "level/guide_level.h"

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
    // The story levels' tutorials; the challenge replays none.
    bool empty = !guideArray_.isArray() || guideArray_.size() == 0;
    if (empty && !isChallenge_ && !settings.getBool(key, false))
        guideArray_ = NewGuideCreater::arrayWithLevel(bigLevel_, smallLevel_);
    if (guideArray_.isArray() && guideArray_.size() > 0 && !settings.getBool(key, false)) {
        // The tutorial is shown once, even if the level is left half way.
        settings.setBool(key, true);
        settings.flush();
        if (pauseMenu_) pauseMenu_->setEnabled(false);
        guideIndex_ = 0;
        if (!LevelGuide::start(this, [this] { allGuideOver(); })) {
            guideIndex_ = static_cast<int>(guideArray_.size());
            allGuideOver();
        }
        return;
    }
    playStarts();
}

// --- the tutorial's answers to the board (the steps run in guide_level.cpp) ---

void GameLayer::guideChangeOver() {
    if (LevelGuide* guide = LevelGuide::of(this)) guide->showCurrent();
}

int GameLayer::getGuideType() const {
    LevelGuide* guide = LevelGuide::of(this);
    return guide ? guide->getBoardKind() : 0;
}

bool GameLayer::isCanGuideTouchBegin(const vx::Vec2& point) const {
    LevelGuide* guide = LevelGuide::of(this);
    return guide && guide->isCanGuideTouchBegin(point);
}

void GameLayer::removeGuideLayerAndHand() {
    if (LevelGuide* guide = LevelGuide::of(this)) guide->removeGuideLayerAndHand();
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
