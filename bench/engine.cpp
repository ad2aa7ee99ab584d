// Costs of the engine core per frame: stepping many running actions, visiting
// a large node tree for its world transforms, and one touch passing through
// many listeners.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/actions.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"

using namespace vx;

namespace {

const float kFrame = 1.0f / 60;

// A running scene for the benchmark's lifetime; everything goes with reset().
struct Stage {
    Stage() {
        Director::instance().reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    ~Stage() { Director::instance().reset(); }
    Scene* scene;
};

// The kinds of action a busy screen runs: endless loops of moves and turns,
// parallel scale and fade, and long single moves.
Action* someAction(int i) {
    switch (i % 4) {
        case 0:
            return RepeatForever::create(
                Sequence::create({MoveBy::create(0.5, Vec2(10, 0)), MoveBy::create(0.5, Vec2(-10, 0))}));
        case 1:
            return RepeatForever::create(RotateBy::create(1.0, 360));
        case 2:
            return RepeatForever::create(
                Sequence::create({Spawn::create({ScaleTo::create(0.3, 1.2f), FadeTo::create(0.3, 128)}),
                                  Spawn::create({ScaleTo::create(0.3, 1.0f), FadeTo::create(0.3, 255)}),
                                  DelayTime::create(0.2)}));
        default:
            return MoveTo::create(1e9, Vec2(1000, 1000));
    }
}

void BM_StepRunningActions(benchmark::State& state) {
    Stage stage;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        stage.scene->addChild(node);
        node->runAction(someAction(i));
    }
    ActionManager& actions = Director::instance().getActionManager();
    actions.update(kFrame);  // every action started
    for (auto _ : state) actions.update(kFrame);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["actions"] = double(actions.getNumberOfRunningActions());
}
BENCHMARK(BM_StepRunningActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 50 groups of 99 leaves under one layer: 5,000 nodes, all turned and scaled a little.
Node* buildTree(Node* parent) {
    Node* layer = Node::create();
    parent->addChild(layer);
    for (int g = 0; g < 50; ++g) {
        Node* group = Node::create();
        group->setPosition(float(g * 7), float(g * 3));
        group->setRotation(float(g));
        layer->addChild(group, g % 3);
        for (int l = 0; l < 99; ++l) {
            Node* leaf = Node::create();
            leaf->setContentSize(Size(20, 20));
            leaf->setAnchorPoint(Vec2(0.5f, 0.5f));
            leaf->setPosition(float(l * 2), float(l));
            leaf->setScale(1.0f + l * 0.001f);
            group->addChild(leaf, (l * 7) % 5 - 2);
        }
    }
    return layer;
}

// range(0): 0 = transforms cached since the last frame, 1 = every node moved this frame.
void BM_VisitNodeTree(benchmark::State& state) {
    Stage stage;
    Node* layer = buildTree(stage.scene);
    const bool moved = state.range(0) != 0;
    DrawList list;
    float wobble = 0;
    for (auto _ : state) {
        if (moved) {
            wobble += 0.01f;
            for (Node* group : layer->getChildren())
                for (Node* leaf : group->getChildren()) leaf->setRotation(wobble);
        }
        list.clear();
        Director::instance().render(list);
        // A deep leaf's world transform, so that the visit cannot be dropped.
        benchmark::DoNotOptimize(
            layer->getChildren().back()->getChildren().back()->getNodeToWorldTransform());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_VisitNodeTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every listener claims the touch without swallowing it, so began and ended
// both go through all of them.
void BM_TouchThroughListeners(benchmark::State& state) {
    Stage stage;
    const int n = int(state.range(0));
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    long heard = 0;
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(40, 40));
        node->setPosition(float(i % 20) * 16, float(i / 20) * 48);
        stage.scene->addChild(node, i % 7);
        TouchListener* l = TouchListener::create();
        l->onBegan = [&heard](Touch*) {
            ++heard;
            return true;
        };
        l->onEnded = [&heard](Touch*) { ++heard; };
        touches.addListener(l, node);
    }
    for (auto _ : state) {
        touches.touchBegan(Vec2(160, 240));
        touches.touchEnded(Vec2(161, 241));
    }
    if (heard != long(state.iterations()) * 2 * n) state.SkipWithError("a listener missed the touch");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TouchThroughListeners)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
