// The end of a won level: the banner, every special bird going off, and the
// moves left flying in as lights that turn birds into line birds, until no
// move and no special is left; then the level controller takes the win.
#include <algorithm>

#include "app/win_resolution_util.h"
#include "board/game_content_layer.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"

namespace {
constexpr const char* kCheckKey = "checkAndClearSchedule";
constexpr const char* kBonusSound = "vexatime.mp3";
constexpr const char* kLightDoc = "lightUp.json";
// Upper limit for one round of lights: with 8 moves left, moveLineLight takes min(6, 8) = 6.
constexpr int kMaxLights = 6;
constexpr int kLightZ = 6;
// Must stay below the 1.2 s wait in moveLineLight, which takes the lights off the layer when it
// ends.
constexpr float kLightFlight = 1.0f;
constexpr float kSpecialsClearDelay = 0.72f;

// A super bird counts whatever its effect type; a bird counts only with an effect. The piece must
// not be null, so callers test that first.
bool isSpecial(const GameNode* n) {
    return (n->isBird() && n->getEffectType() != NodeEffectType::None) ||
           n->getNodeType() == NodeType::SuperBird;
}
}  // namespace

// Sets isOver_ first, which makes isCanTouch refuse further touches. A boss level ends here
// without a bonus; on the other maps the check callback stays scheduled until finishBonus.
void GameContentLayer::gameWin() {
    isOver_ = true;
    stopHintAction();
    removeSelectFrame();
    if (map_->getMapType() == MapType::Boss) {
        unschedule(kCheckKey);
        level_->gameWin();
        return;
    }
    level_->pauseTimeCount();
    isVexaTime_ = true;
    if (map_->getMapType() == MapType::Score) {
        // A won score level skips the banner and goes off at once.
        boomLightBird();
        return;
    }
    vexaTime();
}

void GameContentLayer::gameFail() {
    isOver_ = true;
    stopHintAction();
    unschedule(kCheckKey);
    level_->gameFail();
}

// isBannerPlaying_ holds continueBonus back until boomLightBird lowers it. When runVexaTimeAni
// returns false, the first round starts here at once.
void GameContentLayer::vexaTime() {
    isBannerPlaying_ = true;
    vx::AudioEngine::instance().playEffect(kBonusSound);
    if (!level_->runVexaTimeAni()) boomLightBird();
}

void GameContentLayer::boomLightBird() {
    isBannerPlaying_ = false;
    map_->setIsDoubleScore(true);
    MapCoordinateList specials;
    // Positions are gathered before the first hit, so this loop over the node array is finished by
    // the time hitCell changes the board.
    for (const auto& n : map_->getNodeArray())
        if (n && isSpecial(n.get())) specials.push_back(n->getMapPosition());
    // Nothing to set off: a score level is done, while the others go on to spend the moves that
    // are left.
    if (specials.empty()) {
        if (map_->getMapType() == MapType::Score)
            finishBonus();
        else
            moveLineLight();
        return;
    }
    for (const auto& c : specials) map_->hitCell(c);
    map_->resetBoomMarks();
    // continueCascade waits this long between the clear and the fall of the pieces above.
    cascade_.clearDelay = kSpecialsClearDelay;
    aniOverCleanAndFixMap();
}

void GameContentLayer::aniOverCleanAndFixMap() {
    // The model commits the points (and the progress bar) and the board settles and cascades.
    continueCascade(map_->commitClear(cascade_));
}

void GameContentLayer::moveLineLight() {
    int line = map_->getLine();
    // With no moves left, specials made by the last cascade still have to go off. The test is the
    // same isSpecial that boomLightBird uses, so the two methods cannot call each other endlessly.
    if (line < 1) {
        bool anySpecial = std::any_of(map_->getNodeArray().begin(), map_->getNodeArray().end(),
                                      [](const auto& n) { return n && isSpecial(n.get()); });
        if (anySpecial)
            boomLightBird();
        else
            finishBonus();
        return;
    }
    // Keeps continueBonus from starting another round for the 1.2 + 0.4 s until
    // freeLightSpriteWin.
    isLightFlying_ = true;
    int count = std::min(kMaxLights, line);
    level_->delLine(count);
    GameNodeList targets = map_->pickBonusLightBirds(count);
    vx::Node* layer = levelLayer();
    vx::Vec2 start = WinResolutionUtil::getPositionFromWin({385, 965.75f});
    start.y = vx::Director::instance().getVisibleSize().height;
    const float centreX = vx::Director::instance().getVisibleSize().width / 2;
    for (const auto& t : targets) {
        AAObject* light = pieces_.makeObject(kLightDoc, nullptr);
        // Only the picture is lost: the bird stays in targets and still gets its effect.
        if (!light) continue;
        for (int tag : {10000, 10002})
            if (auto* sprite = dynamic_cast<vx::Sprite*>(light->getNodeByTag(tag)))
                sprite->setBlendMode(vx::BlendMode::Additive);
        vx::Node* root = light->getRootNode();
        vx::Vec2 to = layer->convertToNodeSpace(worldPositionOfCell(t->getMapPosition()));
        vx::Vec2 from = layer->convertToNodeSpace(start);
        // The control points lie at one and two thirds of the drop. From y 900 to y 300, h is 200
        // and they sit at 700 and 500, pushed about 47 units towards the side of the screen the
        // target is on.
        float h = (from.y - to.y) / 3;
        float side = worldPositionOfCell(t->getMapPosition()).x < centreX ? -100 / 2.133f : 100 / 2.133f;
        root->setPosition(from);
        layer->addChild(root, kLightZ);
        root->runAction(vx::BezierTo::create(kLightFlight,
                                             {{to.x + side, from.y - h}, {to.x + side, from.y - 2 * h}, to}));
        light->runDefaultAction();
        lights_.emplace_back(light);
    }
    after(1.2f, [this, targets] {
        disappearLightSpriteWin(targets);
        after(0.4f, [this] { freeLightSpriteWin(); });
    });
}

void GameContentLayer::disappearLightSpriteWin(const GameNodeList& targets) {
    for (auto& light : lights_) {
        light->stopDefaultAction();
        if (vx::Node* root = light->getRootNode()) root->removeFromParent();
    }
    lights_.clear();
    for (const auto& t : targets) {
        // Targets were picked before the flight, so each is tested again and an effect it already
        // has is not overwritten.
        if (!t->isBird() || t->getEffectType() != NodeEffectType::None) continue;
        map_->addLightBird(t.get(), 1 + vx::randomBelow(2));
        pieces_.refreshBody(t.get());
    }
}

void GameContentLayer::freeLightSpriteWin() {
    // Lowered before the call, because boomLightBird may go straight into moveLineLight, which
    // raises it again for the next lights.
    isLightFlying_ = false;
    boomLightBird();
}

// Ends the bonus state and the double score before the level controller is told of the win.
void GameContentLayer::finishBonus() {
    isVexaTime_ = false;
    map_->setIsDoubleScore(false);
    unschedule(kCheckKey);
    level_->gameWin();
}

// Called every frame while the bonus runs: the next round starts when the board is still.
void GameContentLayer::continueBonus() {
    // Banner, flying lights and a moving board each block the next round, so rounds never overlap.
    if (!isVexaTime_ || isBannerPlaying_ || isLightFlying_ || !isIdle()) return;
    if (map_->getMapType() == MapType::Score)
        boomLightBird();
    else
        moveLineLight();
}
