// The end bonus's banner. The board runs the bonus itself (the specials going
// off, the moves left flying in as lights); the level shows the banner and
// hands the explosions back to the board when it has played.
#include "app/win_resolution_util.h"
#include "engine/scene/sprite.h"
#include "level/game_layer.h"

namespace {
void setAdditive(AAObject* object, std::initializer_list<int> tags) {
    for (int tag : tags)
        if (auto* sprite = dynamic_cast<vx::Sprite*>(object->getNodeByTag(tag)))
            sprite->setBlendMode(vx::BlendMode::Additive);
}
}  // namespace

bool GameLayer::getIsVexaTime() const {
    return content_ && content_->getIsVexaTime();
}

void GameLayer::addVexaTimeAni() {
    AAObject* banner = makeObject("time.json");
    if (!banner) return;
    vexaTimeAni_.reset(banner);
    setAdditive(banner, {10000, 10001, 10002, 10003, 10004, 10005});
    banner->getRootNode()->setVisible(false);
    banner->getRootNode()->setPosition(WinResolutionUtil::getPositionFromWin({384, 512}));
    addChild(banner->getRootNode(), kZDialog, kTagVexaTime);
}

bool GameLayer::runVexaTimeAni() {
    uiSetToolMenuEnabled(false);
    if (!vexaTimeAni_ || !content_) return false;
    vexaTimeAni_->getRootNode()->setVisible(true);
    vexaTimeAni_->finishHandler = [this](AAObject*) {
        // The banner goes once its own callback has returned.
        scheduleOnce(
            [this](float) {
                if (vexaTimeAni_) {
                    vexaTimeAni_->stopDefaultAction();
                    vexaTimeAni_->getRootNode()->removeFromParent();
                    vexaTimeAni_.reset();
                }
                content_->boomLightBird();
            },
            "vexaTimeOver", 0);
    };
    vexaTimeAni_->runDefaultAction();
    return true;
}
