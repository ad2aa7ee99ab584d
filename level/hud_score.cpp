// The HUD's running updates: score, stars and bar; target, prop and bar
// counters; the praise pop-up; the low-limit warning and the tool hint; the
// waiting indicator.
#include <algorithm>

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/sprite.h"
#include "level/game_layer.h"
#include "level/hud_util.h"

namespace {
// These repeat the values in hud.cpp that place the bars and labels; a change in only one file
// would move the head away from its bar.
constexpr float kBarStart = 439.75f;
constexpr float kBarLength = 273;
constexpr float kSmallBarLength = 123;
constexpr float kTargetLabelScale = 0.76f;
}  // namespace

// Moves the waiting addScore_ into the map's score and brings the display along. The stars are
// judged against the old score, so that loop must come before setCurScore. `fromBooster` keeps the
// gain out of the special charge.
void GameLayer::addScoreAni(bool fromBooster) {
    int s = map_->getCurScore();
    int g = addScore_;
    const int thresholds[3] = {map_->getScore1(), map_->getScore2(), map_->getScore3()};
    for (int i = 0; i < 3; ++i) {
        int t = thresholds[i];
        // True only for the gain that crosses the threshold. With s 900, g 200 and t 1000 the star
        // plays; the next call starts at 1100 and skips it. One large gain can cross several
        // thresholds.
        if (!(s < t && t <= s + g)) continue;
        if (AAObject* star = playOnce("starLight.json", starPos_[i], kZDialog)) {
            star->finishHandler = [this](AAObject* o) {
                // The star is released from a scheduled call, not inside its own finish handler.
                // The object's address in the key keeps two stars that finish together apart.
                scheduleOnce([this, o](float) { clearStar(o); },
                             "clearStar" + std::to_string(reinterpret_cast<uintptr_t>(o)), 0);
            };
        } else if (starLit_[i]) {
            // Without the animation there is no finish handler to light the star, so it is lit at
            // once.
            starLit_[i]->setVisible(true);
        }
        if (i == 2) vx::AudioEngine::instance().playEffect("getStar.mp3");
    }
    map_->setCurScore(s + g);
    std::string shown = std::to_string(s + g);
    // A gain of 0 leaves the text the same, so the label doesn't bounce.
    if (scoreLabel_ && hud::text(scoreLabel_) != shown) {
        hud::bounce(scoreLabel_, 1.0f);
        hud::setText(scoreLabel_, shown);
    }
    if (vx::Node* head = getProgressHead()) {
        // The place comes from the total, not from the gain: 9000 of 12000 is 0.75, so x is 439.75
        // + 204.75 = 644.5. Scores past the third threshold stay at the bar's end.
        float part = map_->getScore3() > 0 ? std::min(1.0f, float(s + g) / map_->getScore3()) : 1.0f;
        vx::Vec2 to = WinResolutionUtil::getPositionWithRelative(
            WinResolutionUtil::getPositionFromWin({kBarStart + kBarLength * part, 973.5f}),
            WinResolutionUtil::kEdgeTop);
        // Drops a move still under way, so quick gains send the head to the newest place.
        head->stopAllActions();
        head->runAction(vx::MoveTo::create(0.3, to));
    }
    // Charges only below full, and the minimum stops the charge at kSpecialScoreFull, so the
    // percentage never passes 1.
    if (!getIsVexaTime() && !fromBooster && curSpecialScore_ <= kSpecialScoreFull - 1) {
        curSpecialScore_ = std::min(kSpecialScoreFull, curSpecialScore_ + g);
        uiSetSpecialPercent(float(curSpecialScore_) / kSpecialScoreFull);
    }
    // Cleared last because the gain is now counted; otherwise the next call would add it again.
    addScore_ = 0;
}

// Finds which star ended by its position, since the object carries no star number. The position
// must be read before the object is released.
void GameLayer::clearStar(AAObject* star) {
    if (!star) return;
    vx::Vec2 at = star->getRootNode()->getPosition();
    for (int i = 0; i < 3; ++i)
        if (starLit_[i] && starPos_[i] == at) starLit_[i]->setVisible(true);
    releaseObject(star);
}

void GameLayer::progressAni() {
    auto moveBar = [this](float part) {
        // The offset runs from -123 when empty to 0 when full; a quarter gives -123 + 30.75 =
        // -92.25.
        float dx = -kSmallBarLength + kSmallBarLength * std::min(1.0f, part);
        vx::Vec2 to = smallBarStart_ + WinResolutionUtil::getPositionScaled({dx, 0});
        // The fill's centre and the head at its right end move together.
        vx::Vec2 headOffset = WinResolutionUtil::getPositionScaled({kSmallBarLength / 2, 0});
        for (vx::Node* n : {smallBarHead_, smallBarFill_}) {
            if (!n) continue;
            // Stops only the earlier progress move by its tag and leaves the node's other actions
            // running.
            n->stopActionByTag(kActionProgress);
            auto* move = vx::MoveTo::create(0.3, n == smallBarHead_ ? to + headOffset : to);
            move->setTag(kActionProgress);
            n->runAction(move);
        }
    };
    switch (map_->getMapType()) {
        case MapType::Score:
            // The small bar measures against the first star's score, the same number the target
            // panel shows. A goal of 0 counts as reached.
            moveBar(map_->getScore1() > 0 ? float(map_->getCurScore()) / map_->getScore1() : 1.0f);
            break;
        case MapType::Prop: {
            moveBar(map_->getPropCount() > 0 ? float(map_->getCurPropCount()) / map_->getPropCount() : 1.0f);
            std::string shown =
                std::to_string(map_->getCurPropCount()) + "/" + std::to_string(map_->getPropCount());
            if (propLabel_ && hud::text(propLabel_) != shown) {
                hud::bounce(propLabel_, 1.0f);
                hud::setText(propLabel_, shown);
            }
            break;
        }
        case MapType::Boss:
            break;
        default: {
            const auto& counts = map_->getCurTargetCountArray();
            // Stops at the shorter of the two lists, so either one may be shorter.
            for (size_t i = 0; i < targetLabels_.size() && i < counts.size(); ++i) {
                vx::Node* l = targetLabels_[i];
                // Collecting more than asked can't show a negative number.
                int count = std::max(0, counts[i]);
                if (!l || hud::text(l) == std::to_string(count)) continue;
                hud::setText(l, std::to_string(count));
                if (count > 0) {
                    hud::bounce(l, kTargetLabelScale);
                } else if (l->isVisible()) {
                    // At zero the label gives way to a tick in the same place. The visibility test
                    // above lets this happen once per label.
                    l->setVisible(false);
                    if (vx::Sprite* tick = hud::frame("success.png")) {
                        tick->setPosition(l->getPosition());
                        addChild(tick, kZBar);
                        targetTicks_[i] = tick;
                    }
                }
            }
        }
    }
}

void GameLayer::playLevelCount(int n) {
    // An empty name means this count earns no praise, so neither sound nor picture follows.
    std::string picture = GameUtil::getPlayLevelStr(n);
    if (picture.empty()) return;
    vx::AudioEngine::instance().playEffect(GameUtil::getPlayLevelMusic(n));
    vx::Sprite* praise = hud::frame(picture);
    if (!praise) return;
    praise->setPosition(WinResolutionUtil::getPositionFromWin({384, 512}));
    praise->setScale(0.2f);
    addChild(praise, kZPopup);
    // Grows for 0.3 s, then fades and rises for 0.8 s. The sprite removes itself at the end, so no
    // pointer to it is kept.
    praise->runAction(vx::Sequence::create(
        {vx::ScaleTo::create(0.3, 1.0f),
         vx::Spawn::create({vx::FadeOut::create(0.8),
                            vx::MoveBy::create(0.8, WinResolutionUtil::getPositionScaled({0, 40}))}),
         vx::RemoveSelf::create()}));
}

void GameLayer::addLessFiveAni() {
    vx::AudioEngine::instance().playEffect("lessFive.mp3");
    isLowLimitWarned_ = true;
    playOnce("lessFive.json",
             WinResolutionUtil::getPositionWithRelative(WinResolutionUtil::getPositionFromWin({44, 325}),
                                                        WinResolutionUtil::kEdgeLeft),
             kZDialog);
    addDiamondHint();
}

void GameLayer::addDiamondHint() {
    // Old hints go first, so repeated calls don't stack glows.
    cleanDiamondHint();
    for (int type = 1, i = 0; type <= 5; ++type) {
        // `i` advances only for available types, so the hints close up without gaps: if only 2 and
        // 4 are available, they stand at x 94.25 and 211.75.
        if (!isDiamondItemAvailable(type)) continue;
        vx::Vec2 at = hud::bottom(94.25f + 117.5f * i, 34);
        if (AAObject* flash = playOnce("xiaoXX2.json", at, kZDialog)) {
            if (auto* sprite = dynamic_cast<vx::Sprite*>(flash->getNodeByTag(2)))
                sprite->setSpriteFrame("game_item_" + std::to_string(i + 1) + ".png");
        }
        if (AAObject* glow = makeObject("xiaoXX.json")) {
            glow->getRootNode()->setPosition(at);
            addChild(glow->getRootNode(), kZDialog);
            glow->finishHandler = [](AAObject* o) { o->runDefaultAction(); };
            glow->runDefaultAction();
            // The glow loops without end, so it is kept here for cleanDiamondHint to stop; the
            // flash plays once and isn't kept.
            hintObjects_.emplace_back(glow);
        }
        ++i;
    }
}

void GameLayer::cleanDiamondHint() {
    stopDiamondHintAction();
    for (auto& o : hintObjects_) {
        // The action is stopped and the node detached before the list is cleared and lets go of
        // the objects.
        o->stopDefaultAction();
        o->getRootNode()->removeFromParent();
    }
    hintObjects_.clear();
}

// Stops the tagged action only. Glows already on screen stay, which is all itemPauseCB needs.
void GameLayer::stopDiamondHintAction() {
    stopActionByTag(kActionDiamondHint);
}

void GameLayer::addHttpLoading() {
    // Calls aren't counted: a second one while the layer is up does nothing, and a single
    // removeHttpLoading ends the wait.
    if (httpLoading_) return;
    // Modal while a request runs: it swallows every touch.
    auto* wait = vx::ColorLayer::create({0, 0, 0, 100}, getContentSize().width, getContentSize().height);
    auto listener = vx::RefPtr<vx::TouchListener>(vx::TouchListener::create());
    listener->setSwallowTouches(true);
    listener->onBegan = [](vx::Touch*) { return true; };
    vx::Director::instance().getTouchDispatcher().addListener(listener.get(), wait);
    wait->setUserObject(listener.get());
    addChild(wait, kZWaiting, kTagWaiting);
    httpLoading_ = wait;
}

void GameLayer::removeHttpLoading() {
    if (!httpLoading_) return;
    // The listener is taken off while the node still exists; clearing the pointer then allows the
    // next wait.
    vx::Director::instance().getTouchDispatcher().removeListenersForNode(httpLoading_);
    httpLoading_->removeFromParent();
    httpLoading_ = nullptr;
}
