// The player's side of the board: selecting, tap-tap and drag swapping, the
// swap animation that spends a move, the swing back, and the diamond tools.
#include <cmath>

#include "board/game_content_layer.h"
#include "engine/action/actions.h"
#include "engine/runtime/audio.h"
#include "engine/scene/sprite.h"

namespace {
constexpr const char* kSelectSound = "select_enemy.mp3";
constexpr int kSelectFrameZ = 6;
// The pair's z-order while it swaps, above every other piece.
constexpr int kSwapZ = 5;

// Accepts null, so the result of getNode can be passed in directly for a touch outside the pieces.
bool isTouchable(const GameNode* n) {
    return n && n->isCanBeTouch() && !n->getIsMoving();
}
}  // namespace

// Guards the start of a touch: the board must be idle with no swap under way, no bonus running and
// the level not yet decided.
bool GameContentLayer::isCanTouch() const {
    if (isSwapping_ || isOver_ || !isIdle()) return false;
    if (isVexaTime_ || level_->getIsVexaTime()) return false;
    return !isGameWin() && !isGameFail();
}

bool GameContentLayer::isCanChanged(GameNode* a, GameNode* b) const {
    return map_->isCanChanged(a, b);
}

void GameContentLayer::addSelectFrame(GameNode* node) {
    // Only one frame exists at a time. A null piece or one without a body therefore just removes
    // the old frame.
    removeSelectFrame();
    if (!node || !node->getBody()) return;
    vx::Node* frame = BoardPieces::pictureNamed("ring_glow.png");
    if (!frame) {
        // Without the picture the piece still shows that it is picked.
        frame = vx::Node::create();
        frame->setContentSize({BoardPieces::kCellSize, BoardPieces::kCellSize});
        frame->setAnchorPoint({0.5f, 0.5f});
    }
    // The position is copied once and the frame does not follow the body, so touchOverClearNode
    // removes it before the pieces move.
    frame->setPosition(node->getBody()->getPosition());
    addChild(frame, kSelectFrameZ);
    selectFrame_ = frame;
}

void GameContentLayer::removeSelectFrame() {
    if (selectFrame_) selectFrame_->removeFromParent();
    selectFrame_ = nullptr;
}

// Returns true only when a piece has just been selected and a drag may follow. A tool touch or a
// second tap that completes a pair returns false.
bool GameContentLayer::onTouchBegan(vx::Touch* touch) {
    if (!isCanTouch()) return false;
    restartIdleTimer();
    MapCoordinate c = grid_->mapCoordinateFromLayerPosition(convertToNodeSpace(touch->getLocation()));
    GameNode* node = map_->getNode(c);

    // Under a guide only the permitted area can be picked. This branch returns before the tools
    // and the second tap, so a guided swap has to be dragged.
    if (level_->getGuideType() != 0) {
        if (level_->isCanGuideTouchBegin(touch->getLocation()) && isTouchable(node)) {
            selected_ = node;
            addSelectFrame(node);
            return true;
        }
        return false;
    }

    int tool = level_->getDiamondItemUseingType();
    // Tool 3 swaps two pieces and so goes through the normal selection below. The other tools act
    // at once on the touched cell, and toolApplied_ stops a second use before the board has
    // settled.
    if (tool != 0 && tool != 3) {
        stopHintAction();
        selected_ = nullptr;
        removeSelectFrame();
        if (!toolApplied_ && node) applyTool(tool, node);
        return false;
    }

    if (!isTouchable(node)) return false;
    vx::AudioEngine::instance().playEffect(kSelectSound);
    if (!selected_) {
        selected_ = node;
        addSelectFrame(node);
        return true;
    }
    // A second tap on a piece that can change places starts the swap; on any other piece it moves
    // the selection there.
    if (selected_.get() != node && isCanChanged(selected_.get(), node)) {
        second_ = node;
        touchOverClearNode();
        return false;
    }
    selected_ = node;
    addSelectFrame(node);
    return true;
}

void GameContentLayer::onTouchMoved(vx::Touch* touch) {
    // Once a swap has begun, the remaining moves of the same drag do nothing.
    if (!selected_ || second_ || isSwapping_) return;
    MapCoordinate c = grid_->mapCoordinateFromLayerPosition(convertToNodeSpace(touch->getLocation()));
    GameNode* node = map_->getNode(c);
    if (isTouchable(node) && node != selected_.get() && isCanChanged(selected_.get(), node)) {
        // This guide goes away only when the drag reaches a permitted spot; elsewhere the pair is
        // not formed.
        if (level_->getGuideType() == 3) {
            if (!level_->isCanGuideTouchBegin(touch->getLocation())) return;
            level_->removeGuideLayerAndHand();
        }
        second_ = node;
    }
    // Reached on moves without a partner too; touchOverClearNode returns at once while second_ is
    // null.
    touchOverClearNode();
}

void GameContentLayer::touchOverClearNode() {
    // Local references keep both pieces alive after the members are cleared below and carry them
    // into the delayed callbacks.
    vx::RefPtr<GameNode> a = selected_, b = second_;
    if (!a || !b || !isCanChanged(a.get(), b.get())) return;
    stopHintAction();
    removeSelectFrame();
    selected_ = nullptr;
    second_ = nullptr;

    if (level_->getDiamondItemUseingType() == 3) {
        // The swap tool exchanges the pair whether or not it makes a line.
        runChangeNodeAction(
            a.get(), b.get(),
            [this, a, b] {
                // The model lowers the stock and disarms the tool.
                map_->useDiamondItemChange(a.get(), b.get());
                isSwapping_ = false;
                checkAndCleanMap(false);
            },
            false);
        return;
    }

    // The order of the tests matters: a combination needs no line, so it is recognised before
    // isSwapMakeLine could send the pair back.
    SwapKind kind = map_->getSwapKind(a.get(), b.get());
    if (kind == SwapKind::None) return;
    if (kind != SwapKind::Normal) {
        runChangeNodeAction(a.get(), b.get(), [this, kind, a, b] { comboClearCB(kind, a.get(), b.get()); });
        return;
    }
    if (!map_->isSwapMakeLine(a.get(), b.get())) {
        // No move is spent here, because delLine is called only from runChangeNodeAction.
        runChangeNodeAndRecoverAction(a.get(), b.get());
        return;
    }
    // The moving guards take their turn once the board has settled after this move.
    if (!map_->getSpecialGuardArray().empty()) cascade_.guardTurn = true;
    runChangeNodeAction(a.get(), b.get(), [this, a, b] { normalClearCB(a.get(), b.get(), false); });
}

void GameContentLayer::runChangeNodeAction(GameNode* a, GameNode* b, std::function<void()> continuation,
                                           bool spendMove) {
    // A timed score level counts seconds, not moves.
    bool timedScore = map_->getMapType() == MapType::Score && map_->getTime() > 0;
    if (spendMove && !timedScore) level_->delLine(1);
    // Stays set until the continuation lowers it, so each continuation passed in must do so, or
    // the board takes no more touches.
    isSwapping_ = true;
    vx::Node* bodyA = a->getBody();
    vx::Node* bodyB = b->getBody();
    // The model still has both pieces on their old cells here; it exchanges them only in the
    // continuation.
    vx::Vec2 posA = cellPosition(a->getMapPosition());
    vx::Vec2 posB = cellPosition(b->getMapPosition());
    float d = kSwapTime;
    if (bodyA && bodyB) {
        vx::Vec2 delta = bodyA->getPosition() - bodyB->getPosition();
        // Time grows with distance: bodies one cell apart take kSwapTime, two cells apart twice
        // that.
        d = std::sqrt(delta.x * delta.x + delta.y * delta.y) / BoardPieces::kCellSize * kSwapTime;
    }
    // Remembered before both bodies are raised, and put back before the continuation runs.
    int zA = bodyA ? bodyA->getLocalZOrder() : 0;
    int zB = bodyB ? bodyB->getLocalZOrder() : 0;
    if (bodyA) {
        bodyA->setLocalZOrder(kSwapZ);
        auto* action = vx::Spawn::create(
            {vx::MoveTo::create(d, posB),
             vx::Sequence::create({vx::ScaleTo::create(d / 2, 1.3f), vx::ScaleTo::create(d / 2, 1.0f)})});
        action->setTag(kSwapActionTag);
        bodyA->runAction(action);
    }
    if (bodyB) {
        bodyB->setLocalZOrder(kSwapZ);
        auto* action = vx::MoveTo::create(d, posA);
        action->setTag(kSwapActionTag);
        bodyB->runAction(action);
    }
    vx::RefPtr<GameNode> keepA = a, keepB = b;
    after(d, [keepA, keepB, zA, zB, continuation = std::move(continuation)] {
        // The bodies are asked for again, since a piece may have lost or changed its body during
        // the swap.
        if (vx::Node* body = keepA->getBody()) body->setLocalZOrder(zA);
        if (vx::Node* body = keepB->getBody()) body->setLocalZOrder(zB);
        continuation();
    });
}

// Moves only the bodies there and back; the model is left alone, so nothing has to be undone.
void GameContentLayer::runChangeNodeAndRecoverAction(GameNode* a, GameNode* b) {
    isSwapping_ = true;
    vx::Vec2 posA = cellPosition(a->getMapPosition());
    vx::Vec2 posB = cellPosition(b->getMapPosition());
    auto swing = [](vx::Node* body, const vx::Vec2& there, const vx::Vec2& home) {
        if (!body) return;
        auto* action =
            vx::Sequence::create({vx::MoveTo::create(kSwapTime, there), vx::MoveTo::create(0.25, home)});
        action->setTag(kSwapActionTag);
        body->runAction(action);
    };
    swing(a->getBody(), posB, posA);
    swing(b->getBody(), posA, posB);
    // Equals the length of the swing, kSwapTime out and 0.25 s home. If either part changes, this
    // wait must change with it.
    after(kSwapTime + 0.25f, [this] { isSwapping_ = false; });
}

void GameContentLayer::normalClearCB(GameNode* a, GameNode* b, bool byTool) {
    // The model has to take the exchange before the scan, which would otherwise look at the old
    // board.
    map_->normalClear(a, b);
    isSwapping_ = false;
    checkAndCleanMap(false);
    if (byTool) level_->cancelUseDiamondItem();
}

void GameContentLayer::comboClearCB(SwapKind kind, GameNode* a, GameNode* b) {
    isSwapping_ = false;
    map_->applySwap(kind, a, b);
    // A combination has cleared already: the board settles before the next scan.
    continueCascade(map_->commitClear(cascade_));
}

// The model applies the tool, lowers its stock and disarms it; the board
// plays its effect and carries on as after a move.
void GameContentLayer::applyTool(int type, GameNode* node) {
    if (!node || node->getNodeType() == NodeType::Empty) return;
    // Raised before the tool acts and lowered again by hand on the paths that change nothing,
    // because those never reach the rest that would lower it.
    toolApplied_ = true;
    const MapCoordinate at = node->getMapPosition();
    ScanOutcome next = ScanOutcome::Rest;
    switch (type) {
        case 1:
            map_->useDiamondItemHammer(node);
            playEffect("hammer.json", at, 8);
            // Hammer and nine have already hit cells, so their clear is committed; tool 4 only
            // changes a piece and needs a fresh scan instead.
            next = map_->commitClear(cascade_);
            break;
        case 2:
            map_->useDiamondItemNine(node);
            playEffect("nineBoom.json", at, 8);
            next = map_->commitClear(cascade_);
            break;
        case 4:
            if (!map_->useDiamondItemSuper(node)) {
                toolApplied_ = false;
                return;
            }
            playEffect("superBirdChange.json", at, 8);
            next = map_->checkAndCleanMap(cascade_, false);
            break;
        default:
            toolApplied_ = false;
            return;
    }
    continueCascade(next);
}

// A touch that is let in puts the wait for a hint back to zero and returns a wiggling pair to its
// cells.
void GameContentLayer::restartIdleTimer() {
    idleSeconds_ = 0;
    stopHintAction();
}
