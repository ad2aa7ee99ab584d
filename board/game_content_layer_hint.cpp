// The board at rest: the moving guards' turn, the kept hint list and the
// idle hint, and the shuffle sequence with its banner.
#include "app/win_resolution_util.h"
#include "board/game_content_layer.h"
#include "engine/action/actions.h"
#include "timeline/aa_object.h"

namespace {
constexpr const char* kBanner = "rearrange.png";
constexpr int kBannerZ = 12;
constexpr float kGuardMoveTime = 0.3f;
}  // namespace

void GameContentLayer::runSpecialGuard() {
    bool moved = map_->runSpecialGuard();
    // The guards' steps animate first; then the board is the player's again.
    after(moved ? kGuardMoveTime : 0.0f, [this] {
        cascade_.guardTurn = false;
        syncBodies();
        // A guard that stepped into a line lets it clear; the guards do not go again.
        continueCascade(map_->checkAndCleanMap(cascade_, true));
    });
}

void GameContentLayer::checkHintOrShuffle() {
    // Only a board at rest is looked at (a shuffle under way is not started twice).
    if (isVexaTime_ || level_->getIsVexaTime() || !isIdle()) return;
    hints_ = map_->getHintMoveNodeArray();
    if (!hints_.empty()) {
        addHintAction();
        return;
    }
    if (map_->isHasEnabeldSuper()) return;
    shuffle();
}

void GameContentLayer::shuffle() {
    runShuffleSequence(false);
}

void GameContentLayer::shuffleByItem() {
    runShuffleSequence(true);
}

void GameContentLayer::runShuffleSequence(bool byItem) {
    stopHintAction();
    hintArmed_ = false;
    setIsShuffleing(true);
    const float d = static_cast<float>(map_->getSize().height - 1) * 0.15f + 0.4f;
    playShuffleStartAni();
    if (vx::Node* banner = BoardPieces::pictureNamed(kBanner)) {
        vx::Node* level = levelLayer();
        vx::Vec2 world = WinResolutionUtil::getPositionFromWin({386, 512});
        banner->setPosition(level->convertToNodeSpace(world));
        banner->setOpacity(0);
        level->addChild(banner, kBannerZ);
        banner->runAction(vx::Sequence::create({vx::FadeIn::create(d / 4), vx::DelayTime::create(3 * d / 4),
                                                vx::FadeOut::create(d / 4), vx::RemoveSelf::create()}));
    }
    after(d, [this, d, byItem] {
        bool ok = byItem ? map_->shuffleByItem() : map_->shuffle();
        syncBodies();
        playShuffleOverAni();
        after(d, [this, ok] {
            setIsShuffleing(false);
            if (!ok)
                level_->runFail(false);
            else
                checkAndCleanMap(false);
        });
    });
}

// Every bird shrinks away before the rearrangement and grows back after it.
void GameContentLayer::playShuffleStartAni() {
    for (const auto& n : map_->getNodeArray())
        if (n && n->getBody() && (n->isBird() || n->getNodeType() == NodeType::SuperBird))
            n->getBody()->runAction(vx::ScaleTo::create(0.3, 0.6f));
}

void GameContentLayer::playShuffleOverAni() {
    for (const auto& n : map_->getNodeArray())
        if (n && n->getBody() && (n->isBird() || n->getNodeType() == NodeType::SuperBird)) {
            n->getBody()->setScale(0.6f);
            n->getBody()->runAction(vx::ScaleTo::create(0.3, 1.0f));
        }
}

void GameContentLayer::addHintAction() {
    hintArmed_ = !hints_.empty();
    idleSeconds_ = 0;
}

// One kept move wiggles its two birds until the next touch.
void GameContentLayer::runBirdHintAni() {
    if (hints_.empty()) return;
    GameNode* a = hints_.front().get();
    GameNode* b = a->getHintTargetNode();
    if (!b || !a->getBody() || !b->getBody()) return;
    hintShown_ = {a, b};
    vx::Vec2 dir = cellPosition(b->getMapPosition()) - cellPosition(a->getMapPosition());
    dir = dir * (4.0f / BoardPieces::kCellSize);
    for (const auto& n : hintShown_) {
        vx::Node* body = n->getBody();
        vx::Vec2 home = cellPosition(n->getMapPosition());
        vx::Vec2 step = n.get() == a ? dir : dir * -1.0f;
        auto* wiggle = vx::RepeatForever::create(
            vx::Sequence::create({vx::MoveTo::create(0.15, home + step), vx::MoveTo::create(0.15, home),
                                  vx::MoveTo::create(0.15, home + step), vx::MoveTo::create(0.15, home),
                                  vx::DelayTime::create(0.6)}));
        wiggle->setTag(kHintActionTag);
        body->runAction(wiggle);
    }
}

void GameContentLayer::stopHintAction() {
    for (const auto& n : hintShown_)
        if (vx::Node* body = n->getBody()) {
            body->stopActionByTag(kHintActionTag);
            body->setPosition(cellPosition(n->getMapPosition()));
        }
    hintShown_.clear();
    idleSeconds_ = 0;
}
