/*
 * Plays an object's default action in fixed steps and returns what it reported. Recorder takes the
 * delegate's place and stamps each callback with `now`, which the frame loop sets before it steps
 * the director. The shared director is reset before and after the run, so a trace cannot run
 * beside another scene.
 */
#include "timeline/aa_trace.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"

namespace {

class Recorder : public AAObjectDelegate {
  public:
    std::vector<AATraceEvent> events;
    // Still 0 while runDefaultAction runs, so anything reported before the first step is stamped
    // 0.
    double now = 0;

    bool shouldPlaySound(const std::string& name) override {
        events.push_back({AATraceEvent::Kind::Sound, now, -1, name});
        return true;
    }
    void nodeWithTagWillStartAction(int tag, AAObject*) override {
        events.push_back({AATraceEvent::Kind::Start, now, tag, {}});
    }
    void nodeWithTagHasBeenCompleteAction(int tag, AAObject*) override {
        events.push_back({AATraceEvent::Kind::Complete, now, tag, {}});
    }
};

}  // namespace

std::string AATraceEvent::line() const {
    switch (kind) {
        case Kind::Start:
            // Time 0.5 and tag 7 give "0.500 start 7".
            return vx::format("%.3f start %d", time, tag);
        case Kind::Complete:
            return vx::format("%.3f complete %d", time, tag);
        case Kind::Sound:
            return vx::format("%.3f sound %s", time, name.c_str());
        case Kind::Finish:
            return vx::format("%.3f finish", time);
    }
    return {};
}

std::vector<AATraceEvent> aaTrace(AAObject& object, double fps, double seconds) {
    Recorder recorder;
    AAObjectDelegate* oldDelegate = object.getDelegate();
    object.setDelegate(&recorder);
    object.finishHandler = [&recorder](AAObject*) {
        recorder.events.push_back({AATraceEvent::Kind::Finish, recorder.now, -1, {}});
    };

    vx::Director& director = vx::Director::instance();
    director.reset();
    vx::Scene* scene = vx::Scene::create();
    director.runWithScene(scene);
    if (vx::Node* root = object.getRootNode()) scene->addChild(root);
    object.runDefaultAction();

    // Rounding matters because 0.29 * 100 comes out just under 29 in doubles; truncation would
    // lose a frame. fps must be above zero.
    long frames = std::lround(seconds * fps);
    const float dt = static_cast<float>(1.0 / fps);
    for (long k = 1; k <= frames; ++k) {
        // Computed from the frame number, not by adding up dt, so float error does not build up
        // over a long run.
        recorder.now = static_cast<double>(k) / fps;
        director.step(dt);
    }

    object.stopDefaultAction();
    if (vx::Node* root = object.getRootNode()) root->removeFromParent();
    director.reset();
    object.setDelegate(oldDelegate);
    // The handler set above refers to the local `recorder`, so it must not stay on the object
    // after the return.
    object.finishHandler = [](AAObject*) {};
    return recorder.events;
}
