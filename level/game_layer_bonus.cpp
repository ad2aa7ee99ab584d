// The end bonus of a won level: the banner, the specials going off, and the
// moves left flying down as lights that turn birds into line birds.
#include <algorithm>

#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/audio.h"
#include "engine/scene/sprite.h"
#include "level/game_layer.h"

namespace {
constexpr const char* kBonusKey = "bonusCheck";
constexpr const char* kLightDoc = "lightUp.json";

void setAdditive(AAObject* object, std::initializer_list<int> tags) {
    for (int tag : tags)
        if (auto* sprite = dynamic_cast<vx::Sprite*>(object->getNodeByTag(tag)))
            sprite->setBlendMode(vx::BlendMode::Additive);
}

bool isSpecial(const GameNode* n) {
    return (n->isBird() && n->getEffectType() != NodeEffectType::None) || n->getNodeType() == NodeType::SuperBird;
}
}  // namespace

void GameLayer::addVexaTimeAni() {
    AAObject* banner = makeObject("time.json");
    if (!banner) return;
    vexaTimeAni_.reset(banner);
    setAdditive(banner, {10000, 10001, 10002, 10003, 10004, 10005});
    banner->getRootNode()->setVisible(false);
    banner->getRootNode()->setPosition(WinResolutionUtil::getPositionFromWin({384, 512}));
    addChild(banner->getRootNode(), kZDialog, kTagVexaTime);
}

void GameLayer::vexaTime() {
    pauseTimeCount();
    isVexaTime_ = true;
    isBannerPlaying_ = true;
    vx::AudioEngine::instance().playEffect("vexatime.mp3");
    if (!runVexaTimeAni()) boomLightBird();
}

bool GameLayer::runVexaTimeAni() {
    uiSetToolMenuEnabled(false);
    if (!isScheduled(kBonusKey)) schedule([this](float dt) { bonusCheck(dt); }, kBonusKey);
    if (!vexaTimeAni_) return false;
    vexaTimeAni_->getRootNode()->setVisible(true);
    vexaTimeAni_->finishHandler = [this](AAObject*) {
        // The banner goes once this callback has returned.
        scheduleOnce(
            [this](float) {
                if (vexaTimeAni_) {
                    vexaTimeAni_->stopDefaultAction();
                    vexaTimeAni_->getRootNode()->removeFromParent();
                    vexaTimeAni_.reset();
                }
                boomLightBird();
            },
            "vexaTimeOver", 0);
    };
    vexaTimeAni_->runDefaultAction();
    return true;
}

void GameLayer::boomLightBird() {
    isBannerPlaying_ = false;
    if (!isScheduled(kBonusKey)) schedule([this](float dt) { bonusCheck(dt); }, kBonusKey);
    isVexaTime_ = true;
    map_->setIsDoubleScore(true);
    MapCoordinateList specials;
    for (const auto& n : map_->getNodeArray())
        if (isSpecial(n.get())) specials.push_back(n->getMapPosition());
    if (specials.empty()) {
        if (map_->getMapType() == MapType::Score)
            gameWin();
        else
            moveLineLight();
        return;
    }
    isBonusBusy_ = true;
    for (const auto& c : specials) map_->hitCell(c);
    map_->resetBoomMarks();
    // The board clears, settles and refills after the explosions; the bonus
    // check goes on once it rests. The board keeps its cascade to itself, so
    // the clear is committed into the board's own state.
    auto& cascade = const_cast<CascadeState&>(content_->getCascade());
    cascade.clearDelay = kBoomSettleTime;
    ScanOutcome outcome = map_->commitClear(cascade);
    content_->continueCascade(outcome);
    isBonusBusy_ = false;
}

void GameLayer::bonusCheck(float) {
    if (!isVexaTime_ || isWon_ || isFailed_ || isBannerPlaying_ || isLightFlying_ || isBonusBusy_) return;
    if (!content_ || !content_->isIdle()) return;
    if (map_->getMapType() == MapType::Score)
        boomLightBird();
    else
        moveLineLight();
}

GameNode* GameLayer::pickLightTarget() {
    MapSize size = map_->getSize();
    auto fits = [&](const MapCoordinate& c) {
        GameNode* n = map_->getNode(c);
        if (!n || !n->isBird() || n->getEffectType() != NodeEffectType::None) return false;
        for (const auto& o : map_->getNodeArray()) {
            MapCoordinate q = o->getMapPosition();
            if ((q.x == c.x || q.y == c.y) && isSpecial(o.get())) return false;
        }
        return true;
    };
    // Random cells first, as the game draws them; a board with no fitting
    // bird must not keep drawing, so the search ends with a sweep.
    for (int tries = 0; tries < 64 * size.width * size.height; ++tries) {
        MapCoordinate c{vx::randomBelow(size.width), vx::randomBelow(size.height)};
        if (fits(c)) return map_->getNode(c);
    }
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (fits({x, y})) return map_->getNode({x, y});
    return nullptr;
}

void GameLayer::moveLineLight() {
    if (map_->getLine() < 1) {
        bool anySpecial = std::any_of(map_->getNodeArray().begin(), map_->getNodeArray().end(),
                                      [](const vx::RefPtr<GameNode>& n) { return isSpecial(n.get()); });
        if (anySpecial) {
            boomLightBird();
        } else {
            unschedule(kBonusKey);
            gameWin();
        }
        return;
    }
    isLightFlying_ = true;
    int count = std::min(kMaxLights, map_->getLine());
    vx::Vec2 start = WinResolutionUtil::getPositionWithRelative(WinResolutionUtil::getPositionFromWin({385, 965.75f}),
                                                                WinResolutionUtil::kEdgeTop);
    delLine(count);
    float centreX = getContentSize().width / 2;
    for (int i = 0; i < count; ++i) {
        GameNode* target = pickLightTarget();
        if (!target) break;
        lightTargets_.emplace_back(target);
        vx::Vec2 end = convertToNodeSpace(content_->worldPositionOfCell(target->getMapPosition()));
        AAObject* light = content_->getPieces().makeObject(kLightDoc, this);
        if (!light) continue;
        lights_.emplace_back(light);
        setAdditive(light, {10000, 10002});
        vx::Node* root = light->getRootNode();
        root->setPosition(start);
        addChild(root, kZLight);
        light->runDefaultAction();
        float h = (start.y - end.y) / 3;
        float cx = end.x < centreX ? end.x - 100 / 2.133f : end.x + 100 / 2.133f;
        vx::BezierConfig path{{cx, start.y - h}, {cx, start.y - 2 * h}, end};
        root->runAction(vx::BezierTo::create(kLightFlyTime, path));
    }
    scheduleOnce([this](float) { disappearLightSpriteWin(); }, "disappearLightSpriteWin", kLightLandTime);
}

void GameLayer::disappearLightSpriteWin() {
    for (auto& light : lights_) {
        light->stopDefaultAction();
        light->getRootNode()->removeFromParent();
    }
    lights_.clear();
    for (auto& bird : lightTargets_) {
        if (bird->isBird() && bird->getEffectType() == NodeEffectType::None &&
            map_->getNode(bird->getMapPosition()) == bird.get())
            map_->addLightBird(bird.get(), 1 + vx::randomBelow(2));
    }
    lightTargets_.clear();
    content_->syncBodies();
    scheduleOnce([this](float) { freeLightSpriteWin(); }, "freeLightSpriteWin", kLightFreeTime);
}

void GameLayer::freeLightSpriteWin() {
    lights_.clear();
    isLightFlying_ = false;
    boomLightBird();
}
