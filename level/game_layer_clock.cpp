// Moves and seconds: spending moves, the level clock and what the moves label shows.
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "level/game_layer.h"

namespace {
constexpr const char* kClockKey = "timeSchedule";
constexpr int kMoveTag = 7101;

void setText(vx::Node* node, const std::string& text) {
    if (auto* holder = dynamic_cast<vx::TextHolder*>(node)) holder->setString(text);
}
}  // namespace

// A score level shows its seconds while at least 1 is left and turns to moves only once the time
// is gone and moves remain. With both at 0 it shows the time, so the label reads 0.
bool GameLayer::showsMoves() const {
    return map_->getMapType() != MapType::Score || (map_->getTime() < 1 && map_->getLine() > 0);
}

std::string GameLayer::shownLimit() const {
    return std::to_string(showsMoves() ? map_->getLine() : map_->getTime());
}

// On a score level without isMoveScoreLevel_ the count stays as it is, yet the label still
// bounces. With no label, setLine runs at once, so the check for five moves is still made.
void GameLayer::delLine(int n) {
    bool timedScore = map_->getMapType() == MapType::Score && !isMoveScoreLevel_;
    if (!timedScore) map_->setLine(map_->getLine() - n);
    if (!movesLabel_) {
        setLine();
        return;
    }
    // The label shrinks, then shows the new count as it grows back.
    movesLabel_->stopActionByTag(kMoveTag);
    // The count has already changed by now; only its display waits for the shrink. A second call
    // during the bounce stops the first by its tag, and the new bounce reads the latest count.
    auto* bounce =
        vx::Sequence::create({vx::ScaleTo::create(0.2, 0.1f), vx::CallFunc::create([this] { setLine(); })});
    bounce->setTag(kMoveTag);
    movesLabel_->runAction(bounce);
}

void GameLayer::setLine() {
    if (movesLabel_) {
        setText(movesLabel_, shownLimit());
        movesLabel_->runAction(vx::ScaleTo::create(0.2, 1.0f));
    }
    // No hint at five moves during the end bonus or once the level's goal is met.
    if (showsMoves() && map_->getLine() == 5 && !getIsVexaTime() && !isLowLimitWarned_ && !map_->checkIsWin())
        addLessFiveAni();
}

void GameLayer::timeSchedule(float dt) {
    timeAccumulator_ += dt;
    if (timeAccumulator_ < 1.0f) return;
    // A long frame counts one second; the rest is not carried over.
    timeAccumulator_ = 0;
    // Stops at 0: 2 becomes 1, 1 becomes 0 and 0 stays 0.
    map_->setTime(map_->getTime() > 1 ? map_->getTime() - 1 : 0);
    refreshTime();
}

void GameLayer::refreshTime() {
    if (movesLabel_) setText(movesLabel_, shownLimit());
    if (!isLowLimitWarned_ && map_->getMapType() == MapType::Score && map_->getTime() == 10) {
        isLowLimitWarned_ = true;
        addDiamondHint();
    }
}

// The flag keeps a second call from scheduling the clock again. pauseTimeCount leaves
// timeAccumulator_ alone, so a part second already counted still counts after a restart.
void GameLayer::startTimeCount() {
    if (isTimeCounting_) return;
    isTimeCounting_ = true;
    schedule([this](float dt) { timeSchedule(dt); }, kClockKey);
}

void GameLayer::pauseTimeCount() {
    if (!isTimeCounting_) return;
    isTimeCounting_ = false;
    unschedule(kClockKey);
}
