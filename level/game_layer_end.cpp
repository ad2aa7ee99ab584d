// The end of a level: the win with its rewards, the fail, the challenge
// report of a timed level, the saved result and the three-star purchase.
#include <json/json.h>

#include "app/analytics.h"
#include "app/game_util.h"
#include "app/host_bridge.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/settings.h"
#include "level/game_layer.h"
#include "level/guide_level.h"
#include "net/http_game_data.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"

namespace {
// A child the challenge answer takes away if it is there.
constexpr int kChallengeLeftoverTag = 58111;
}  // namespace

int GameLayer::starsForScore(int s) const {
    if (s >= map_->getScore3()) return 3;
    if (s >= map_->getScore2()) return 2;
    if (s >= map_->getScore1()) return 1;
    return 0;
}

void GameLayer::disableAllTouches() {
    pauseTimeCount();
    if (content_) content_->getTouchListener()->setEnabled(false);
    if (pauseMenu_) pauseMenu_->setEnabled(false);
    if (pausePanelMenu_) pausePanelMenu_->setEnabled(false);
    uiSetToolMenuEnabled(false);
    cleanDiamondHint();
}

// The board calls this when its end bonus is over (at once on a boss level);
// the three-star purchase calls it after a loss or a lesser win.
void GameLayer::gameWin() {
    if (isWon_) return;
    int score = map_->getCurScore();
    if (score < map_->getScore3() && score < map_->getScore2() && score < map_->getScore1()) {
        gameFail();
        return;
    }
    isWon_ = true;
    DCLevels::complete(Analytics::levelName(bigLevel_, smallLevel_));
    disableAllTouches();
    saveGame(true);

    GameData* data = GameData::getInstance();
    if (!isChallenge_) {
        int stars = data->getSmallLevelStar(smallLevel_);
        int given = data->getSmallLevelHeartCount(smallLevel_);
        if (given < stars - 1 && !data->getSmallLevelIsLock(smallLevel_) && stars > 1) {
            int total = 0;
            if (given == 0) {
                HeartSystemUtil::getInstance()->addHeart(1);
                total += 1;
                data->setSmallLevelHeartCount(smallLevel_, ++given);
            }
            if (stars == 3 && given <= 1) {
                HeartSystemUtil::getInstance()->addHeart(2);
                total += 2;
                data->setSmallLevelHeartCount(smallLevel_, ++given);
            }
            winHeartCount_ += total;
        }
        winCoinCount_ = static_cast<int>(2 * (score / 1000 + 1.5));
    }
    data->setCoinsCount(data->getCoinsCount() + winCoinCount_);
    data->saveMapData();

    auto showWin = [this] {
        auto& audio = vx::AudioEngine::instance();
        audio.stopMusic();
        audio.playMusic("win_beijing.mp3", false);
        uiShowWin();
    };
    // The first win of chapter 1's boss level plays the boss tutorial first;
    // the win dialog follows when it ends.
    bool bossGuide = bigLevel_ == 1 && GameUtil::isBossLevel(smallLevel_) &&
                     !vx::Settings::instance().getBool("isBossGuideOver", false) &&
                     LevelGuide::startBossGuide(this, showWin);
    if (!bossGuide) showWin();
    HostBridge::callVoid("show360Ad", "()V");
}

void GameLayer::gameFail() {
    if (isFailed_ || isWon_) {
        // Only the challenge answer comes back here, once the report is sent.
        if (!isChallengeReported_ || isWon_) return;
    }
    isFailed_ = true;
    DCLevels::fail(Analytics::levelName(bigLevel_, smallLevel_), "");
    disableAllTouches();
    bool timedScore = map_->getMapType() == MapType::Score && !isMoveScoreLevel_;
    if (!timedScore) {
        runFail();
        return;
    }
    if (isChallenge_ && !isChallengeReported_) {
        sendChallengeReport();
        return;
    }
    runFail();
    HostBridge::callVoid("show360Ad", "()V");
}

void GameLayer::sendChallengeReport() {
    addHttpLoading();
    vx::RefPtr<GameLayer> self(this);
    // Through the game's server envelope (user id, encoded body, checked answer).
    HttpGameData::getInstance()->reportTimeLevel(smallLevel_, 0, 0, [self](const HttpResult& r) {
        GameLayer* level = self.get();
        level->removeHttpLoading();
        if (level != GameLayer::getInstance()) return;
        if (r.status == 0) {
            level->openLevelMap(level->birdBigLevel_, false, 0);
            return;
        }
        level->isChallengeReported_ = true;
        if (r.status == 200) {
            const Json::Value& status = r.body.isObject() ? r.body["report_status"] : Json::Value::nullSingleton();
            if (!r.ok() || !status.isInt() || status.asInt() != 1) {
                level->openLevelMap(level->birdBigLevel_, false, 0);
                return;
            }
        }
        level->gameFail();
        level->removeChildByTag(kChallengeLeftoverTag);
    });
}

// The board lost the level itself (no move left after every shuffle): nothing
// else would end it, so the fail dialog always follows.
void GameLayer::runFail(bool) {
    if (isWon_ || isFailed_) return;
    runFail();
}

void GameLayer::runFail() {
    isFailed_ = true;
    disableAllTouches();
    auto& audio = vx::AudioEngine::instance();
    audio.stopMusic();
    audio.playMusic("fail.mp3", true);
    saveGame(false);
    uiShowFail();
}

void GameLayer::saveGame(bool isWin) {
    GameData* data = GameData::getInstance();
    int score = map_->getCurScore();
    int stars = starsForScore(score);
    int old = data->getSmallLevelStar(smallLevel_);
    if (isWin && old < stars) {
        data->setBigLevelStar(data->getBigLevelStar() + stars - old);
        data->setSmallLevelStar(smallLevel_, stars);
    }
    if (isWin && score > data->getSmallLevelBestScore(smallLevel_))
        data->setSmallLevelBestScore(smallLevel_, score);
    if (isWin && smallLevel_ == data->getBirdPosSmallLevel()) {
        if (GameUtil::isBossLevel(smallLevel_)) {
            vx::Settings::instance().setBool("isShowChallengeAddCount", true);
            vx::Settings::instance().flush();
        }
        data->setSmallLevelIsLock(smallLevel_ + 1, false);
        data->setBirdPosSmallLevel(smallLevel_ + 1);
    }
    data->saveMapData();
}

void GameLayer::threeStarGameWin(int price) {
    GameData* data = GameData::getInstance();
    data->setDiamondCount(data->getDiamondCount() - price);
    data->saveMapData();
    if (failNode_) {
        // The purchase may be answering from inside the dialog: it goes on the next frame.
        vx::RefPtr<vx::Node> fail(failNode_);
        fail->setVisible(false);
        failNode_ = nullptr;
        failLayer_ = nullptr;
        scheduleOnce([fail](float) { fail->removeFromParent(); }, "removeFailLayer", 0);
    }
    // The level is won again, now with every star.
    isFailed_ = false;
    isWon_ = false;
    winHeartCount_ = 0;
    winCoinCount_ = 0;
    map_->setCurScore(map_->getScore3());
    addScoreAni(false);
    gameWin();
}
