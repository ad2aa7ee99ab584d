// Animation documents on hostile input: parse, build the layer tree and its
// nodes, dump it, and play a few frames of it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"

namespace {
struct Silent : AAObjectDelegate {
    // Answers no to each sound a document wants to play.
    bool shouldPlaySound(const std::string&) override { return false; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Silent silent;
    // Built once and shared by all inputs. The extra retain keeps the scene alive through the pool
    // drain that ends each run.
    static vx::Scene* scene = [] {
        vx::setLogQuiet(true);
        vx::Scene* s = vx::Scene::create();
        s->retain();
        vx::Director::instance().runWithScene(s);
        return s;
    }();
    if (size > 64 * 1024) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    {
        AAObject object;
        if (object.initWithStrAndSheetFileSoundFolderDelegate(text, "", &silent, 0.5f)) {
            (void)object.debugOutPut();
            (void)object.getAllTag();
            scene->addChild(object.getRootNode());
            object.runDefaultAction();
            // Five steps of 0.25 move the running scene on by 1.25 seconds in all.
            for (int i = 0; i < 5; ++i) vx::Director::instance().step(0.25f);
            object.stopDefaultAction();
            // The scene outlives this input, so the tree is taken off it before the object goes
            // out of scope and the pool is drained.
            object.getRootNode()->removeFromParent();
        }
    }
    vx::AutoreleasePool::current().drain();
    return 0;
}
