/*
 * Turns a sound layer into one action that runs on a borrowed node. Loading takes the file name
 * and loop count, initActionNode adopts the node it is attached to, and initAction spawns the
 * repeated plays beside the start and completion reports. The callbacks capture `this`, so the
 * action must not outlive the object.
 */
#include "timeline/aa_timeline_sound.h"

#include <algorithm>

#include "timeline/aa_actions.h"
#include "timeline/json_fields.h"

namespace {
constexpr unsigned kEndlessPlays = 10000;
}

AATimeLineSound::~AATimeLineSound() {
    // Has to come before actionNode_ is cleared, because stopOwnAction needs that node to stop the
    // action whose callbacks point here.
    AATimeLineSound::stopOwnAction();
    // The node is borrowed: the base must not stop what else runs on it.
    actionNode_ = nullptr;
}

bool AATimeLineSound::initWithJsonValue(const Json::Value& layer) {
    if (!AATimeLine::initWithJsonValue(layer)) return false;
    if (const Json::Value* name = aa::member(layer, "filename"); name && name->isString())
        soundName_ = name->asString();
    for (const std::string& c : aa::commentStrings(layer)) {
        if (aa::startsWith(c, "loop")) {
            // "loop,-1" gives -1. A "loop" comment without a number gives 0, which means no plays
            // at all.
            loopCount_ = aa::leadingInt(c, 5);
            break;
        }
    }
    return true;
}

void AATimeLineSound::initActionNode(vx::Node*, vx::Node* attachTo) {
    setActionNode(attachTo);
    wireChildren();
}

void AATimeLineSound::initAction(vx::Node* rootNode, float duration, float) {
    using namespace aa::act;
    float in = std::max(0.0f, inPoint_);
    float out = std::max(0.0f, outPoint_);
    bool endless = loopCount_ == -1;
    // Counts of 0 or below -1 become zero plays, yet the start and completion reports are still
    // built.
    unsigned plays = endless ? kEndlessPlays : static_cast<unsigned>(std::max(0, loopCount_));
    // Plays that take no time would all sound in the same frame: one is enough.
    if (std::max(in, out) <= 0) plays = std::min(plays, 1u);

    std::vector<Finite*> parts;
    if (plays > 0) {
        // With in 0.5, out 2 and 3 plays, a pass lasts 2 seconds: the sound comes at 0.5, 2.5 and
        // 4.5, and completion is reported at 3 * 2 = 6.
        Finite* once = sequence({delay(in), call([this] {
                                     if (delegate_) delegate_->shouldPlaySoundWithName(soundName_);
                                 }),
                                 delay(std::max(0.0f, out - in))});
        parts.push_back(repeat(once, plays));
    }
    parts.push_back(sequence({delay(in), call([this] {
                                  if (delegate_) delegate_->nodeActionWillStart(tag_);
                              })}));
    if (!endless) {
        float completeAt = static_cast<float>(std::max(0, loopCount_)) * out;
        parts.push_back(sequence({delay(completeAt), call([this] {
                                      if (delegate_) delegate_->nodeActionHasBeenComplete(tag_);
                                  })}));
    }
    setAction(spawn(parts));
    AATimeLine::initAction(rootNode, duration, 1.0f);
}

void AATimeLineSound::stopOwnAction() {
    // Stops this one action by pointer, which leaves the node's other actions alone. Clearing
    // running_ afterwards makes a second call harmless.
    if (running_ && actionNode_) actionNode_->stopAction(running_.get());
    running_ = nullptr;
}

void AATimeLineSound::restartOwnAction() {
    stopOwnAction();
    startOwnAction();
}

std::string AATimeLineSound::debugOutPut(const std::string& prefix) const {
    return prefix + "AATimeLineSound: {soundName: " + soundName_ + "}\r\n" +
           AATimeLine::debugOutPut(prefix + "-->");
}
