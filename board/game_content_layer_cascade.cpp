// The timed cascade: each scan of the model is followed by the clear delay,
// the model settles the board while this layer queues every fall step, and
// the next scan starts when the last piece has landed. The model's reports
// become animations here.
#include <algorithm>
#include <cstdlib>

#include "board/game_content_layer.h"
#include "engine/action/actions.h"
#include "engine/runtime/audio.h"
#include "engine/scene/label.h"
#include "timeline/aa_object.h"

namespace {
// A soft tap while pieces land.
constexpr const char* kDropSound = "drop.mp3";
constexpr const char* kScoreFont = "xiaofen.fnt";
constexpr int kScoreZ = 15;
constexpr int kEffectZ = 8;
constexpr float kClearedFadeTime = 0.25f;

// Takes every timeline object a cleared piece carried, so that they go with
// its fading body and not with whatever the piece object becomes later.
std::vector<AAObject*> takeObjects(GameNode* n) {
    // Each pointer is handed to the list and then cleared on the piece, in that order. The fade in
    // nodeCleared deletes these objects, so a pointer left on the piece would dangle.
    std::vector<AAObject*> out;
    auto take = [&](AAObject* o) {
        if (o) out.push_back(o);
    };
    take(n->getAaBody()), n->setAaBody(nullptr);
    take(n->getAaRowArrow()), n->setAaRowArrow(nullptr);
    take(n->getAaRowArrow2()), n->setAaRowArrow2(nullptr);
    take(n->getAaColArrow()), n->setAaColArrow(nullptr);
    take(n->getAaColArrow2()), n->setAaColArrow2(nullptr);
    take(n->getAaNineBack()), n->setAaNineBack(nullptr);
    take(n->getAaNineBack2()), n->setAaNineBack2(nullptr);
    take(n->getAaNineFront()), n->setAaNineFront(nullptr);
    take(n->getAaAni()), n->setAaAni(nullptr);
    take(n->getAaGuardObject()), n->setAaGuardObject(nullptr);
    return out;
}

// Diagonal steps count as neighbours: (3,4) to (2,3) is a plain move, while (3,4) to (3,1) is
// taken as a passage through a portal.
bool isNeighbourStep(const MapCoordinate& from, const MapCoordinate& to) {
    return std::abs(from.x - to.x) <= 1 && std::abs(from.y - to.y) <= 1;
}
}  // namespace

void GameContentLayer::checkAndCleanMap(bool flag) {
    continueCascade(map_->checkAndCleanMap(cascade_, flag));
}

// Decides what follows a scan or a committed clear. After a clear the path runs through
// cleanNodeOverCB, birdDownOver and checkAndCleanMap back to here, round after round, until the
// outcome is a guard turn or rest.
void GameContentLayer::continueCascade(ScanOutcome outcome) {
    switch (outcome) {
        case ScanOutcome::Cleared: {
            isClearing_ = true;
            // The reference keeps the newest pending record alive until the delayed call has run,
            // even if the model drops it from the list earlier.
            vx::RefPtr<CheckData> record = cascade_.pending.empty() ? nullptr : cascade_.pending.back();
            after(cascade_.clearDelay, [this, record] { cleanNodeOverCB(record.get()); });
            break;
        }
        case ScanOutcome::GuardTurn:
            // No scan is started here: runSpecialGuard waits for the guards' steps and then comes
            // back with the outcome of its own scan.
            isClearing_ = false;
            runSpecialGuard();
            break;
        case ScanOutcome::Rest:
            isClearing_ = false;
            // Lets onTouchBegan apply a tool again; until the board rests, further tool touches
            // are ignored.
            toolApplied_ = false;
            syncBodies();
            // Hints and shuffles are worked out from a settled board, so neither starts while
            // pieces fall or a shuffle is running.
            if (!isFixingMap_ && !isShuffleing_) checkHintOrShuffle();
            break;
    }
}

void GameContentLayer::cleanNodeOverCB(CheckData* record) {
    (void)record;  // the model drops the oldest pending clear itself
    isFixingMap_ = true;
    // The steps belong to one settling only. Clearing before and after the model's call keeps
    // leftovers from being replayed in the next one.
    falls_.clear();
    float longest = map_->cleanNodeOverCB(cascade_);
    falls_.clear();
    if (longest > 0) playDropSound();
    // The model returns the time of the longest fall, so the next scan waits for the last piece to
    // land. If nothing falls the wait is zero.
    after(longest, [this] { birdDownOver(); });
}

void GameContentLayer::birdDownOver() {
    isFixingMap_ = false;
    stopDropSound();
    checkAndCleanMap(false);
}

void GameContentLayer::playDropSound() {
    // One tap for a whole settling, however many pieces land; birdDownOver lowers the flag for the
    // next.
    if (dropSoundOn_) return;
    dropSoundOn_ = true;
    vx::AudioEngine::instance().playEffect(kDropSound);
}

void GameContentLayer::stopDropSound() {
    // Only re-arms playDropSound; a sound that is already playing runs to its end.
    dropSoundOn_ = false;
}

// --- settling ---

void GameContentLayer::nodeSpawned(GameNode* node, const MapCoordinate& cell) {
    // A piece that already has a body keeps it, so none is given two.
    if (!node || node->getBody()) return;
    // New pieces wait above their column, hidden, until their first step.
    vx::Node* body = pieces_.createBody(node, cellPosition({cell.x, map_->getSize().height}), this);
    if (body) body->setVisible(false);
}

// Records one step of a fall. The piece must already stand on its new cell in the model, because
// the end of the step is read from its map position. Steps are kept in call order and played that
// way by runFixMapAction.
void GameContentLayer::pushFixMapAction(GameNode* node, const MapCoordinate& from, float delay) {
    if (!node) return;
    if (!node->getBody()) {
        vx::Node* body = pieces_.createBody(node, cellPosition(from), this);
        if (body) body->setVisible(false);
    }
    falls_[node].push_back({from, node->getMapPosition(), delay});
}

// Joins the queued steps of one piece into a single sequence and returns its length in seconds, or
// 0 without steps or a body. Two steps with delays of 0.1 and 0 take 0.1 + 2 * kFallStepTime.
float GameContentLayer::runFixMapAction(GameNode* node, int cellIndex) {
    (void)cellIndex;
    auto it = falls_.find(node);
    if (it == falls_.end() || !node->getBody()) return 0;
    // Taken out of the map before playing, so a second call for the same piece finds nothing and
    // returns 0.
    std::vector<FallStep> steps = std::move(it->second);
    falls_.erase(it);
    vx::Node* body = node->getBody();
    std::vector<vx::FiniteTimeAction*> actions;
    float total = 0;
    bool crossed = false;
    // The body may stand elsewhere, so it is put on the first cell before it moves.
    actions.push_back(vx::Place::create(cellPosition(steps.front().from)));
    for (const FallStep& s : steps) {
        if (s.delay > 0) actions.push_back(vx::DelayTime::create(s.delay));
        // Comes after the delay, so a new, hidden piece appears only when it starts to move.
        actions.push_back(vx::Show::create());
        if (isNeighbourStep(s.from, s.to)) {
            actions.push_back(vx::MoveTo::create(kFallStepTime, cellPosition(s.to)));
        } else {
            // Through a portal: a copy sinks into the entrance while the piece
            // comes out of the exit from above.
            const float half = BoardPieces::kCellSize / 2;
            // Held by the callback, since the copy is made when the step is played and the piece
            // must still exist then.
            vx::RefPtr<GameNode> keep = node;
            const vx::Vec2 enter = cellPosition(s.from);
            actions.push_back(vx::CallFunc::create([this, keep, enter, half] {
                vx::Node* copy = BoardPieces::crossGameNodeClone(keep.get(), enter);
                copy->setCascadeOpacityEnabled(true);
                addChild(copy, BoardPieces::bodyZOrder(keep.get()));
                copy->runAction(
                    vx::Sequence::create({vx::Spawn::create({vx::MoveBy::create(kFallStepTime, {0, -half}),
                                                             vx::FadeOut::create(kFallStepTime)}),
                                          vx::RemoveSelf::create()}));
            }));
            // The piece jumps to half a cell above the exit and sinks into place in the same time
            // the copy sinks half a cell into the entrance. Jump and callback take no time, so
            // this step counts as long as a plain one.
            actions.push_back(vx::Place::create(cellPosition(s.to) + vx::Vec2(0, half)));
            actions.push_back(vx::MoveTo::create(kFallStepTime, cellPosition(s.to)));
            crossed = true;
        }
        total += s.delay + kFallStepTime;
    }
    if (crossed) {
        vx::RefPtr<GameNode> keep = node;
        actions.push_back(vx::CallFunc::create([this, keep] { pieces_.afterCrossAniPlay(keep.get()); }));
    }
    // An older fall or a hint wiggle would pull the body to other positions at the same time. The
    // scale is reset too, in case a stopped or unfinished animation left it changed.
    body->stopActionByTag(kFallActionTag);
    body->stopActionByTag(kHintActionTag);
    body->setScale(1.0f);
    auto* fall = vx::Sequence::create(actions);
    fall->setTag(kFallActionTag);
    body->runAction(fall);
    return total;
}

// Shows only the effects at both ends; the movement of the piece itself is built in
// runFixMapAction.
void GameContentLayer::pushCrossAction(GameNode* node, const MapCoordinate& enter,
                                       const MapCoordinate& exit) {
    (void)node;
    playEffect("crossEnter2.json", enter, kEffectZ);
    playEffect("crossExit2.json", exit, kEffectZ);
}

void GameContentLayer::addNodeToCrossLayer(GameNode* node) {
    (void)node;  // the body's own fall passes through the portal's clipping
}

// --- clearing ---

void GameContentLayer::nodeCleared(GameNode* node, const MapCoordinate& at, ClearType how,
                                   NodeEffectType effect) {
    (void)how, (void)effect;
    if (!node) return;
    if (node->isBird() || node->getNodeType() == NodeType::SuperBird)
        playEffect("birdclear.json", at, kEffectZ);
    if (node->isGuard()) {
        // Picks the number in the document name: a fish guard plays guardOver2.json, a hat guard
        // guardOver3.json and any other guard guardOver1.json.
        int k = node->getNodeType() == NodeType::GuardFish  ? 2
                : node->getNodeType() == NodeType::GuardHat ? 3
                                                            : 1;
        playEffect("guardOver" + std::to_string(k) + ".json", at, kEffectZ);
    }
    // Keeps the body alive after the piece lets go of it below.
    vx::RefPtr<vx::Node> body = node->getBody();
    if (!body) return;
    // The body fades out on its own; the model forgets it now.
    node->setBody(nullptr);
    auto objects = std::make_shared<std::vector<AAObject*>>(takeObjects(node));
    // Falls, swaps and wiggles end here, so that nothing but the fade moves the body from now on.
    // Its children fade along through the cascading opacity.
    body->stopAllActions();
    body->unscheduleAllCallbacks();
    body->setCascadeOpacityEnabled(true);
    vx::Node* raw = body.get();
    raw->runAction(vx::Sequence::create({vx::Spawn::create({vx::ScaleTo::create(kClearedFadeTime, 0.3f),
                                                            vx::FadeOut::create(kClearedFadeTime)}),
                                         vx::CallFunc::create([raw, objects] {
                                             // Runs once the fade is over: each object is stopped,
                                             // then deleted, and the body leaves the scene last.
                                             // The list is shared with the callback, which is the
                                             // one place that frees these objects.
                                             for (AAObject* o : *objects) {
                                                 o->stopDefaultAction();
                                                 delete o;
                                             }
                                             objects->clear();
                                             raw->removeFromParent();
                                         })}));
}

void GameContentLayer::specialBirdMade(GameNode* node, NodeEffectType effect) {
    (void)effect;
    if (!node) return;
    // A piece without a body gets a new one on its cell; otherwise the existing body is redrawn
    // where it is.
    if (!node->getBody())
        pieces_.createBody(node, cellPosition(node->getMapPosition()), this);
    else
        pieces_.refreshBody(node);
    playEffect("combine.json", node->getMapPosition(), kEffectZ);
}

void GameContentLayer::specialFired(GameNode* node, NodeEffectType kind, const MapCoordinate& centre) {
    (void)node;
    switch (kind) {
        case NodeEffectType::Row:
            playEffect("Strip.json", centre, kEffectZ, 90);
            break;
        case NodeEffectType::Col:
            playEffect("Strip.json", centre, kEffectZ);
            break;
        case NodeEffectType::Nine:
            playEffect("nineBoom.json", centre, kEffectZ);
            break;
        // Any kind other than row, column and nine shares this effect.
        default:
            playEffect("superBirdAll.json", centre, kEffectZ);
            break;
    }
}

void GameContentLayer::comboFired(SwapKind kind, GameNode* a, GameNode* b) {
    (void)kind, (void)b;
    if (a) playEffect("Center.json", a->getMapPosition(), kEffectZ);
}

void GameContentLayer::obstacleHit(GameNode* node, const MapCoordinate& at, int layersLeft) {
    if (!node) return;
    if (node->isMus() || node->getNodeType() == NodeType::Empty)
        playEffect("wood.json", at, kEffectZ);
    else
        playEffect("Congelation" + std::to_string(std::clamp(layersLeft + 1, 1, 3)) + ".json", at, kEffectZ);
    pieces_.refreshBody(node);
}

void GameContentLayer::tileHit(const MapCoordinate& at, TilesType before, TilesType after) {
    // Chosen by what the tile was before the hit, since the stone may be gone afterwards.
    if (before == TilesType::Stone) playEffect("stone.json", at, kEffectZ);
    if (tiles_) tiles_->showTileChange(at, before, after);
}

void GameContentLayer::propCollected(GameNode* node, const MapCoordinate& at) {
    if (!node) return;
    const char* doc = node->getNodeType() == NodeType::Shell     ? "getBeiKe.json"
                      : node->getNodeType() == NodeType::Bullion ? "getGold.json"
                                                                 : "egypt.json";
    playEffect(doc, at, kEffectZ);
}

void GameContentLayer::cannonFired(GameNode* cannon, const MapCoordinateList& targets) {
    if (cannon && cannon->getAaCannon()) cannon->getAaCannon()->runDefaultAction();
    // The targets light up even when the cannon has no object of its own to play.
    for (const auto& c : targets) playEffect("lightDown.json", c, kEffectZ);
}

void GameContentLayer::guardMoved(GameNode* guard, const MapCoordinate& from, const MapCoordinate& to) {
    (void)guard;
    // Looks up whichever piece the model now has on each cell and slides it there, so the guard
    // and the piece it changed places with both move. The 0.3 s equals the wait in
    // runSpecialGuard, after which the bodies are synced; change the two together.
    for (const MapCoordinate& c : {from, to}) {
        GameNode* n = map_->getNode(c);
        if (!n || !n->getBody()) continue;
        n->getBody()->runAction(vx::MoveTo::create(0.3, cellPosition(c)));
    }
}

void GameContentLayer::scoreAdded(int points, const MapCoordinate& at) {
    vx::LabelBMFont* label = vx::LabelBMFont::create(std::to_string(points), kScoreFont);
    // Without a label only the floating number is missing. Otherwise it rises 40 units while
    // fading for 0.6 s and then removes itself.
    if (!label) return;
    label->setPosition(cellPosition(at));
    addChild(label, kScoreZ);
    label->runAction(
        vx::Sequence::create({vx::Spawn::create({vx::FadeOut::create(0.6), vx::MoveBy::create(0.6, {0, 40})}),
                              vx::RemoveSelf::create()}));
}
