// The catalogue's one animated helper: how every dialog of the game pops in.
#include "app/game_util.h"
#include "engine/action/actions.h"
#include "engine/scene/node.h"

void GameUtil::runLayerScaleAction(vx::Node* layer, std::function<void()> done) {
    if (!layer) return;
    layer->setScale(0.1f);
    std::vector<vx::FiniteTimeAction*> steps = {
        vx::ScaleTo::create(0.2, 1.15f), vx::ScaleTo::create(0.1, 0.98f), vx::ScaleTo::create(0.1, 1.0f)};
    if (done) steps.push_back(vx::CallFunc::create(std::move(done)));
    layer->runAction(vx::Sequence::create(steps));
}
