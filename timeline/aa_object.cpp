/*
 * Loads an animation document into top-level layers under one root node, plays and stops them, and
 * passes their events on to the screen's delegate. The load methods narrow a file to text, text to
 * JSON and JSON to layers; the last step does the building. The layers are made with this object
 * as their delegate, so sprite requests, sounds, starts and completions come back here.
 * Completions are counted against the number of top-level layers, and the last one expected calls
 * finishHandler.
 */
#include "timeline/aa_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/files.h"
#include "timeline/aa_timeline_maker.h"
#include "timeline/json_fields.h"

AAObject::~AAObject() {
    clear();
}

void AAObject::clear() {
    for (auto& t : timeLines_) {
        t->stopAction();
        // A layer kept alive elsewhere must not call back into a deleted object.
        t->forEachTimeLine([](AATimeLine* l) { l->setDelegate(nullptr); });
    }
    timeLines_.clear();
    root_ = nullptr;
    completeCount_ = 0;
    duration_ = 0;
}

bool AAObject::initWithContentsOfFileAndSheetFileSoundFolderDelegate(const std::string& file,
                                                                     const std::string& folder,
                                                                     AAObjectDelegate* delegate,
                                                                     float timeScale) {
    std::string text = vx::Files::instance().readText(file);
    if (text.empty()) {
        vx::log("timeline: cannot read \"%s\"", file.c_str());
        return false;
    }
    return initWithStrAndSheetFileSoundFolderDelegate(text, folder, delegate, timeScale);
}

bool AAObject::initWithStrAndSheetFileSoundFolderDelegate(const std::string& json, const std::string& folder,
                                                          AAObjectDelegate* delegate, float timeScale) {
    Json::Value root;
    if (!aa::parseDocument(json, root)) return false;
    return initWithRootAndSheetFileSoundFolderDelegate(root, folder, delegate, timeScale);
}

bool AAObject::initWithRootAndSheetFileSoundFolderDelegate(const Json::Value& root, const std::string& folder,
                                                           AAObjectDelegate* delegate, float timeScale) {
    if (!root.isArray()) {
        vx::log("timeline: an animation document is an array of layers");
        return false;
    }
    // The old document is dropped only after the array check, so a non-array leaves a loaded
    // animation as it was. An empty array loads successfully with no layers and a duration of 0.
    clear();
    folder_ = folder.empty() ? std::string() : vx::Files::instance().fullPath(folder);
    delegate_ = delegate;
    root_ = vx::Node::create();
    if (!root_) return false;

    for (const Json::Value& layer : root) {
        AATimeLine* t = AATimeLineMaker::timeWithJsonValueAndDelegate(layer, this);
        // A layer the maker turns down is left out; the rest of the document still loads.
        if (!t) continue;
        timeLines_.emplace_back(t);
        t->buildNodeTree();
        // The first layer sets the duration outright instead of competing with the starting 0, so
        // a lone out point of -2 gives -2. Out points 3, 5 and 4 give 5.
        duration_ = timeLines_.size() == 1 ? t->getOutPoint() : std::max(duration_, t->getOutPoint());
    }
    // Wiring needs a second pass: a layer may hang under a sibling listed later, whose node must
    // already exist, and initAction needs the final duration_.
    for (size_t i = timeLines_.size(); i-- > 0;) {
        AATimeLine* t = timeLines_[i].get();
        t->initActionNode(root_.get(), AATimeLine::siblingNode(timeLines_, t, root_.get()));
        t->initAction(root_.get(), duration_, timeScale);
    }
    return true;
}

void AAObject::runDefaultAction() {
    // Completions left over from an interrupted run must not carry over, or finishHandler would
    // fire early.
    completeCount_ = 0;
    // Every layer first, then the sounds that borrow layer nodes (see AATimeLine::runAction).
    for (auto& t : timeLines_)
        t->forEachTimeLine([](AATimeLine* l) {
            if (l->ownNode()) l->restartOwnAction();
        });
    for (auto& t : timeLines_)
        t->forEachTimeLine([](AATimeLine* l) {
            if (!l->ownNode()) l->restartOwnAction();
        });
}

void AAObject::stopDefaultAction() {
    for (auto& t : timeLines_) t->stopAction();
}

AATimeLine* AAObject::getTimeLineByTag(int tag) const {
    for (auto& t : timeLines_)
        if (AATimeLine* found = t->getTimeLineByTag(tag)) return found;
    return nullptr;
}

AATimeLine* AAObject::getTimeLineByName(const std::string& name) const {
    for (auto& t : timeLines_)
        if (AATimeLine* found = t->getTimeLineByName(name)) return found;
    return nullptr;
}

vx::Node* AAObject::getNodeByTag(int tag) const {
    AATimeLine* t = getTimeLineByTag(tag);
    return t ? t->getActionNode() : nullptr;
}

vx::Node* AAObject::getNodeByName(const std::string& name) const {
    AATimeLine* t = getTimeLineByName(name);
    return t ? t->getActionNode() : nullptr;
}

const AATimeLineDic* AAObject::getDicByTag(int tag) const {
    AATimeLine* t = getTimeLineByTag(tag);
    return t ? t->getDic() : nullptr;
}

std::vector<int> AAObject::getAllTag() const {
    std::vector<int> tags;
    // Nested layers are not listed, and a layer whose tag was never set contributes -1.
    for (auto& t : timeLines_) tags.push_back(t->getTag());
    return tags;
}

std::string AAObject::debugOutPut() const {
    std::string s;
    for (auto& t : timeLines_) s += t->debugOutPut("") + "\r\n";
    return s;
}

vx::Sprite* AAObject::getMeSpriteWithName(const std::string& name) {
    return delegate_ ? delegate_->createSpriteWithName(name) : nullptr;
}

void AAObject::shouldPlaySoundWithName(const std::string& name) {
    if (delegate_ && !delegate_->shouldPlaySound(name)) return;
    vx::AudioEngine::instance().playEffect(name, false);
}

void AAObject::nodeActionWillStart(int tag) {
    if (delegate_) delegate_->nodeWithTagWillStartAction(tag, this);
}

void AAObject::nodeActionHasBeenComplete(int tag) {
    if (delegate_) delegate_->nodeWithTagHasBeenCompleteAction(tag, this);
    // With 3 top-level layers, the third call brings the count to 3 and fires the handler. Members
    // are still used after the delegate call above, so that callback must not delete this object.
    if (++completeCount_ == getAAtimeLineCount()) {
        completeCount_ = 0;
        // Last thing done here: the handler may delete this object.
        if (finishHandler) finishHandler(this);
    }
}
