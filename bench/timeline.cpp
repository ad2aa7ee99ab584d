// Animation documents: loading and building a 50-layer document, and one frame
// of 200 running documents. Baselines in the same run: parsing the same text
// alone, and one frame of 200 nodes with a single move each.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <vector>

#include "engine/action/interval_actions.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"
#include "timeline/json_fields.h"

namespace {

Json::Value point(double x, double y) {
    Json::Value p;
    p["x"] = x;
    p["y"] = y;
    return p;
}

// A layer with position, scale, rotation and opacity tracks of `keys` keyframes.
Json::Value animatedLayer(int index, int kind, int keys) {
    Json::Value l;
    l["index"] = index;
    l["parent"] = -1;
    // Start times cycle through 0 to 0.4, so the layers do not all begin together.
    l["inpoint"] = 0.1 * (index % 5);
    l["outpoint"] = 3.0;
    l["filename"] = "piece" + std::to_string(index) + ".png";
    l["comment"].append("type:" + std::to_string(kind));
    l["comment"].append("tag:" + std::to_string(index));
    Json::Value& p = l["propertyInit"];
    p["Position"]["startpos"] = point(index, index);
    p["AnchorPoint"].append(0.5);
    p["AnchorPoint"].append(0.5);
    p["Scale"].append(100);
    p["Scale"].append(100);
    p["Rotate"] = 0;
    p["Camerax"] = 0;
    p["Cameraz"] = 0;
    p["Opacity"] = 100;
    l["width"] = 32;
    l["height"] = 32;
    for (int k = 0; k < keys; ++k) {
        Json::Value pos;
        // The first keyframe takes no time and each later one 0.25, so 8 keys last 1.75. Even from
        // the latest start of 0.4 that ends at 2.15, before the outpoint of 3.0.
        pos["duration"] = k == 0 ? 0.0 : 0.25;
        pos["value"]["startpos"] = point(index + 10 * k, index);
        // The control points lie 5 to either side of the keyframe, and odd keys raise the first by
        // 8, so the path is not a straight line.
        pos["value"]["cp1"] = point(index + 10 * k - 5, index + (k % 2) * 8);
        pos["value"]["cp2"] = point(index + 10 * k + 5, index);
        l["position"].append(pos);
        Json::Value sc;
        sc["duration"] = k == 0 ? 0.0 : 0.25;
        sc["value"].append(100 + 10 * k);
        sc["value"].append(100 + 10 * k);
        l["scale"].append(sc);
        Json::Value r;
        r["duration"] = k == 0 ? 0.0 : 0.25;
        r["value"] = 15 * k;
        l["rotate"].append(r);
        Json::Value o;
        o["duration"] = k == 0 ? 0.0 : 0.25;
        // Falls by 5 per key, to 65 at the eighth. More than 21 keys would make the opacity
        // negative.
        o["value"] = 100 - 5 * k;
        l["opacity"].append(o);
    }
    return l;
}

std::string fiftyLayerText() {
    Json::Value doc(Json::arrayValue);
    for (int i = 1; i <= 50; ++i) {
        Json::Value l = animatedLayer(i, i % 3 == 0 ? 2 : 1, 8);
        // Layers 10, 20, 30, 40 and 50 each carry a child with 4 keyframes, so the text really
        // describes 55 layers.
        if (i % 10 == 0) l["children"].append(animatedLayer(1, 1, 4));
        doc.append(l);
    }
    return Json::FastWriter().write(doc);
}

void quiet() {
    vx::setLogQuiet(true);
}

void BM_ParseOnly_Baseline(benchmark::State& state) {
    quiet();
    std::string text = fiftyLayerText();
    for (auto _ : state) {
        Json::Value v;
        benchmark::DoNotOptimize(aa::parseDocument(text, v));
    }
}
BENCHMARK(BM_ParseOnly_Baseline);

void BM_LoadAndBuild50Layers(benchmark::State& state) {
    quiet();
    std::string text = fiftyLayerText();
    for (auto _ : state) {
        // The object is made and destroyed within the iteration, so its teardown is timed along
        // with loading.
        AAObject o;
        benchmark::DoNotOptimize(o.initWithStrAndSheetFileSoundFolderDelegate(text, "", nullptr));
        // Empties the autorelease pool each time. Without it, autoreleased objects would pile up
        // over the iterations and distort the timing.
        vx::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_LoadAndBuild50Layers);

struct Stage {
    vx::RefPtr<vx::Scene> scene;
    Stage() {
        vx::Director::instance().reset();
        scene = vx::Scene::create();
        vx::Director::instance().runWithScene(scene.get());
    }
    // The body runs before the `scene` member is released, so the scene outlives the director's
    // reset.
    ~Stage() { vx::Director::instance().reset(); }
};

void BM_OneFrameOf200PlainMoves_Baseline(benchmark::State& state) {
    quiet();
    Stage stage;
    for (int i = 0; i < 200; ++i) {
        vx::Node* n = vx::Node::create();
        stage.scene->addChild(n);
        // At 1/60 per step a move of 1e6 needs 60 million frames, so it is still running when the
        // measurement ends.
        n->runAction(vx::MoveTo::create(1e6, vx::Vec2(100, 100)));
    }
    for (auto _ : state) vx::Director::instance().step(1.0f / 60);
}
BENCHMARK(BM_OneFrameOf200PlainMoves_Baseline);

void BM_OneFrameOf200Documents(benchmark::State& state) {
    quiet();
    Stage stage;
    Json::Value doc(Json::arrayValue);
    // Four layers in each of 200 objects make 800 animated layers per frame, against 200 single
    // moves in the baseline.
    for (int i = 1; i <= 4; ++i) {
        Json::Value l = animatedLayer(i, 1, 6);
        l["comment"].append("loop:-1,0");  // keeps them running for the whole benchmark
        doc.append(l);
    }
    std::vector<std::unique_ptr<AAObject>> objects;
    for (int i = 0; i < 200; ++i) {
        auto o = std::make_unique<AAObject>();
        // All objects are built from the one parsed document before the loop, so neither parsing
        // nor building is timed.
        o->initWithRootAndSheetFileSoundFolderDelegate(doc, "", nullptr, 1.0f);
        stage.scene->addChild(o->getRootNode());
        o->runDefaultAction();
        objects.push_back(std::move(o));
    }
    for (auto _ : state) vx::Director::instance().step(1.0f / 60);
    // Locals are destroyed in reverse order, so the objects would go while the stage still holds
    // their root nodes. Stopping the actions first means none is still running at that point.
    for (auto& o : objects) o->stopDefaultAction();
}
BENCHMARK(BM_OneFrameOf200Documents);

}  // namespace
